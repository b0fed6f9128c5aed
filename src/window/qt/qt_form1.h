#pragma once
// Form1 drawn with Qt widgets: it shows what the presenter asks and forwards the user's actions.
// Only the user's own actions are forwarded (activated, clicked), never a change made by code.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "window/form1_presenter.h"
#include "window/form1_view.h"
#include "window/qt/background.h"

namespace koris {

class QtForm1 : public QWidget, public Form1View {
 public:
  // boxes shows every message of the window and of its runs.
  explicit QtForm1(MessageBoxes& boxes);

  // The user's actions go to presenter from now on.
  void Attach(Form1Presenter& presenter) { presenter_ = &presenter; }

  // Form1View
  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override;
  void CentreOnScreen() override;
  void Show() override { show(); }
  void Close() override { close(); }
  void ShowDrives(const std::vector<Text>& names) override;
  void SelectDrive(Side side, std::size_t index) override;
  void ShowFolders(Side side, const std::vector<Text>& rows, std::size_t open) override;
  void ShowFiles(const std::vector<Text>& names) override;
  void SetPathText(Side side, TextView text) override;
  Text PathText(Side side) override;
  void FocusDestination() override;
  void SetStatus(TextView text) override;
  void SetRegisteredLine(TextView text) override;
  void ShowReport(TextView title, const std::vector<Text>& lines) override;
  bool ShowReportOfferingDrawing(TextView title, const std::vector<Text>& lines) override;
  void ShowDrawing(TextView title, const LogDrawing& drawing, const std::filesystem::path& proposed,
                   const std::function<void(const std::filesystem::path&)>& save,
                   const SheetPages& pages) override;
  void SetBusyPointer(bool busy) override;
  void ProcessPendingEvents() override;
  void ShowProgress(std::size_t done, std::size_t total) override;
  void ProcessUserEvents() override;
  std::optional<std::filesystem::path> ChooseFolder(TextView title) override;

 protected:
  // Files and folders dragged from the desktop or a file manager become the chosen sources.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  void SetTabOrder();
  // File1's context menu at pos (in its viewport): the check and the drawing of the file there,
  // else of the selected one, and the dictionary report.
  void ShowFile1Menu(const QPoint& pos);
  // Hands a user's action to the presenter, once one is attached.
  template <typename Event>
  void Forward(Event event) {
    if (presenter_ != nullptr) event(*presenter_);
  }
  QComboBox* DriveList(Side side) const { return side == Side::Source ? Drive1 : Drive2; }
  QListWidget* FolderList(Side side) const { return side == Side::Source ? Dir1 : Dir2; }
  QLineEdit* PathBox(Side side) const { return side == Side::Source ? Text1 : Text2; }

  MessageBoxes& boxes_;
  Form1Presenter* presenter_ = nullptr;
  bool busy_ = false;

  Background* Picture1;
  QLabel* Label1;
  QLineEdit* Text1;
  QLabel* Label2;
  QLineEdit* Text2;
  QGroupBox* Frame1;
  QListWidget* File1;
  QListWidget* Dir1;
  QComboBox* Drive1;
  QGroupBox* Frame2;
  QListWidget* Dir2;
  QComboBox* Drive2;
  QGroupBox* Frame3;
  QLabel* Label3;
  QPushButton* Registered;
  QProgressBar* Progress;
  QPushButton* Command1;
  QPushButton* Command2;
};

}  // namespace koris
