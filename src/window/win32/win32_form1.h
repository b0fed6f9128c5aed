#pragma once
// Form1 as a native dialog: it shows what the presenter asks and forwards the user's actions.
// A control set by code sends no notification (CB_SETCURSEL raises no CBN_SELCHANGE), and the
// presenter never waits for one.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "window/form1_presenter.h"
#include "window/form1_view.h"
#include "window/win32/dpi_scale.h"
#include "window/win32/print_dialog.h"
#include "window/win32/save_dialog.h"

namespace koris {

class Win32Form1 : public Form1View {
 public:
  // Creates the dialog, hidden until the presenter shows it.
  explicit Win32Form1(HINSTANCE instance);
  ~Win32Form1() override;
  Win32Form1(const Win32Form1&) = delete;
  Win32Form1& operator=(const Win32Form1&) = delete;

  // The user's actions go to presenter from now on.
  void Attach(Form1Presenter& presenter) { presenter_ = &presenter; }
  // Runs the window until it is closed; the program's exit code.
  int Run();
  HWND Window() const { return dialog_; }
  // Where the drawing window's save button asks for a file; the system's save dialog unless
  // replaced.
  void UseSaveDialog(SvgFileChooser choose) { chooseSvgFile_ = std::move(choose); }
  // Where its print button asks for a printer; the system's print dialog unless replaced.
  void UsePrintDialog(PrinterChooser choose) { choosePrinter_ = std::move(choose); }

  // Form1View
  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override;
  void CentreOnScreen() override;
  void Show() override;
  void Close() override;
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

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void PlaceControls();
  void Command(int id, int code);
  // Enter in a list: opens the folder or picks the file of its selected row.
  void EnterPressed();
  void MouseMoved(LPARAM at);
  // Files and folders dropped from the shell become the chosen sources.
  void FilesDropped(HDROP drop);
  // Files another start of the program hands over; TRUE when taken.
  LRESULT FilesHandedOver(const COPYDATASTRUCT& data);
  // File1's chosen rows, in the list's order.
  std::vector<std::size_t> ChosenFiles() const;
  // File1's context menu, at the pointer (or under the selected row when the keyboard asked):
  // the check and the drawing of the file under the pointer, else of the selected one, and the
  // dictionary report.
  void ShowFile1Menu(LPARAM at);
  HWND Control(int id) const { return GetDlgItem(dialog_, id); }
  // The selected row of a list or combo box, when there is one.
  std::optional<std::size_t> Selected(int id, UINT message) const;
  template <typename Event>
  void Forward(Event event) {
    if (presenter_ != nullptr) event(*presenter_);
  }

  HINSTANCE instance_;
  HWND dialog_ = nullptr;
  HBRUSH grey_ = nullptr;
  DpiScale scale_;
  Form1Presenter* presenter_ = nullptr;
  bool busy_ = false;
  std::optional<std::size_t> menuRow_;  // the row File1's context menu was opened on
  std::vector<std::size_t> menuRows_;   // the rows whose sheets its entry saves
  SvgFileChooser chooseSvgFile_ = ChooseSvgFile;
  PrinterChooser choosePrinter_ = ChoosePrinter;
};

}  // namespace koris
