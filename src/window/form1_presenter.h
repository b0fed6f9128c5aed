#pragma once
// Everything the window decides, whatever toolkit draws it: what a drive pick opens, the fall-back
// to the last good drive, the folder each drive remembers, what a folder or file pick writes into
// the path boxes, the run button, the status line, the check and the dictionary report. The view
// only shows and forwards.
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "run/run_host.h"
#include "run/run_report.h"
#include "run/session.h"
#include "window/form1_view.h"

namespace koris {

class Form1Presenter : private RunHost {
 public:
  Form1Presenter(Session& session, Form1View& view);

  // The load event: centres the window, fills the pickers and both path boxes from startFolder
  // (drive form), which becomes the current folder of its drive, and shows the window.
  void Load(const Text& startFolder);

  // The user's actions, as the view reports them. Rows and entries count from 0 in what the
  // presenter last showed in that control.
  void DrivePicked(Side side, std::size_t index);
  void FolderOpened(Side side, std::size_t row);
  void File1Click(std::size_t row);
  // File1's rows the user chose, with Ctrl and Shift: several become the chosen sources, shown in
  // Text1 in double quotes; one is a click on it.
  void File1Chosen(const std::vector<std::size_t>& rows);
  // Files and folders dropped on the window, or named on its command line, as native paths: the
  // data files among them (a folder: every "*.jdf" in it) become the chosen sources. What is
  // neither is named in one message and left out.
  void SourcesDropped(const std::vector<std::filesystem::path>& paths);
  // Files and folders the program was opened with, as native paths: at start-up from its command
  // line, later handed over by another start of the program. Taken as a drop, except that what
  // arrives within kOpenedTogether of the previous arrival joins the sources chosen then, in name
  // order whatever order they came in: the system starts the program once per file of a selection.
  // A later arrival replaces them, as does one after the user chose something else.
  void SourcesOpened(const std::vector<std::filesystem::path>& paths,
                     std::chrono::steady_clock::time_point at);
  static constexpr std::chrono::milliseconds kOpenedTogether{2000};
  // A run of Text1 into Text2, or, while Text1 shows several chosen sources, each of them into
  // Text2\<its name> as the command line's several-file call converts them, with the progress
  // shown and a report at the end. While several files convert, a press asks to stop after the
  // file in hand.
  void Command1Click();
  // Unloads the window; while several files convert, once the file in hand is done.
  void Command2Click();
  // The pointer moved over the bare background, not over a control. It clears the completion
  // text but not the registered line, which the pointer crosses the background to reach.
  void Picture1MouseMove();
  // The registered line was clicked: the list of the names the last run registered.
  void RegisteredClick();
  // "変換前の確認…" from File1's context menu on row: what a run of that file would do, in a
  // report; nothing is written.
  void File1CheckClick(std::size_t row);
  // "柱状図を表示…" from File1's context menu on row: the drawing of that file, read as the check
  // reads it; nothing is written until the user saves it. A log a run could not read shows the
  // message the run would.
  void File1DrawingClick(std::size_t row);
  // "選んだ柱状図を保存…" from File1's context menu on the chosen rows: each log's sheet into a
  // folder the user picks, named and drawn as the command line's --draw SOURCE... FOLDER does
  // (PDF where this build writes it, else SVG), the status line following, and a report at the
  // end. A log that cannot be drawn costs only its own sheet.
  void File1SaveSheetsClick(const std::vector<std::size_t>& rows);
  // "土質名辞書の報告…" from File1's context menu: what the data folder's soil-name dictionary
  // holds and what is wrong in it, in a report; nothing is written.
  void File1DictionaryClick();

 private:
  struct Picker {
    Text folder;
    std::vector<Text> rowPaths;
  };

  // Several sources: Text1 shows them, and a run converts each while Text1 still does.
  void Choose(std::vector<Text> sources);
  // The data files among dropped or opened paths; what is none is named in one message.
  std::vector<Text> DataFilesOf(const std::vector<std::filesystem::path>& paths);
  // One source as Text1's path, several as the chosen sources.
  void ShowSources(std::vector<Text> sources);
  void RunSeveral(const std::vector<Text>& sources);
  void ShowDrawingOf(const Text& source);
  void DriveChange(Side side, char16_t drive);
  // Shows folder in the side's folder list; when it differs from the shown one, that side's
  // folder change follows, as a picked folder's would.
  void OpenFolder(Side side, const Text& folder);
  void Dir1Change();
  void Dir2Change();
  // The folder a drive's folder list opens on: the last current folder of that drive, else its
  // root.
  Text DriveFolder(char16_t drive) const;
  void MakeCurrentFolder(const Text& folder);
  std::size_t DriveIndex(char16_t drive) const;
  Picker& PickerOf(Side side) { return pickers_[static_cast<std::size_t>(side)]; }

  // RunHost: what a run reads from and shows in the window.
  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override;
  Text SourceText() override;
  Text DestinationText() override;
  void SetStatus(TextView text) override;
  void SetBusyPointer(bool busy) override;
  void ProcessPendingEvents() override;
  void FocusDestination() override;

  Session& session_;
  Form1View& view_;
  std::vector<char16_t> drives_;
  std::optional<char16_t> lastGoodDrive_;
  std::map<char16_t, Text> currentFolders_;
  std::array<Picker, 2> pickers_;
  std::vector<Text> files_;
  std::vector<RegisteredName> registered_;  // by the last run
  std::optional<Text> lastSource_;          // of the last run, when it converted one file
  std::optional<long long> codesLeft_;      // after the last run, when few
  // Label3 shows the completion text of the last run, which the bare background clears.
  bool completionShown_ = false;
  bool running_ = false;
  // Several chosen sources, and Text1's text that shows them.
  std::vector<Text> chosen_;
  Text chosenText_;
  // While several files convert: their runs' own status texts give way to the progress, and a
  // stop or the window's end waits for the file in hand.
  bool several_ = false;
  bool stopAsked_ = false;
  bool closeAsked_ = false;
  // The sources the program was last opened with, when, and Text1's text that showed them.
  std::vector<Text> opened_;
  std::optional<std::chrono::steady_clock::time_point> openedAt_;
  Text openedText_;
};

}  // namespace koris
