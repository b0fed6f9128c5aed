#pragma once
// The program's only window: source and destination pickers, the run and quit buttons, and the
// status line. It is the run's host: the run reads the two paths and reports through it.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <optional>

#include "run/run_host.h"
#include "run/session.h"
#include "window/background.h"
#include "window/drive_list.h"
#include "window/file_list.h"
#include "window/folder_list.h"

namespace koris {

class Form1 : public QWidget, public RunHost {
 public:
  // boxes shows every message of the window and of its runs.
  Form1(Session& session, MessageBoxes& boxes);

  // The load event: centres the window, then fills the pickers and both path boxes from
  // startFolder (drive form), which becomes the current folder of its drive.
  void Load(const Text& startFolder);

  // Event handlers, run by the controls and callable directly.
  void Drive1Change();
  void Drive2Change();
  void Dir1Change();
  void Dir2Change();
  void File1Click(const Text& fileName);
  void Command1Click();
  void Command2Click();
  void Picture1MouseMove();

  // RunHost
  int ShowMessage(TextView text, int code, const std::optional<Text>& title) override;
  Text SourceText() override;
  Text DestinationText() override;
  void SetStatus(TextView text) override;
  void SetBusyPointer(bool busy) override;
  void ProcessPendingEvents() override;
  void FocusDestination() override;

 private:
  void BuildControls();
  void SetTabOrder();
  void DriveChange(DriveList& driveList, FolderList& dirList);
  // The folder a drive's folder list opens on: the last current folder of that drive, else
  // its root.
  Text DriveFolder(char16_t drive) const;
  void MakeCurrentFolder(const Text& folder);

  Session& session_;
  MessageBoxes& boxes_;
  std::optional<char16_t> lastGoodDrive_;
  std::map<char16_t, Text> currentFolders_;
  bool busy_ = false;

  Background* Picture1;
  QLabel* Label1;
  QLineEdit* Text1;
  QLabel* Label2;
  QLineEdit* Text2;
  QGroupBox* Frame1;
  FileList* File1;
  FolderList* Dir1;
  DriveList* Drive1;
  QGroupBox* Frame2;
  FolderList* Dir2;
  DriveList* Drive2;
  QGroupBox* Frame3;
  QLabel* Label3;
  QPushButton* Command1;
  QPushButton* Command2;
};

}  // namespace koris
