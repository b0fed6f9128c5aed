#pragma once
// A window that only records: what the presenter showed in each control, every call in order,
// and message boxes answered by the test. It never reports anything back on its own.
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_boxes.h"
#include "window/form1_view.h"

namespace koris::test {

class FakeForm1 : public Form1View {
 public:
  ScriptedBoxes boxes;
  std::vector<std::string> calls;
  std::vector<Text> drives;
  std::array<std::size_t, 2> selectedDrive = {};
  std::array<std::vector<Text>, 2> folderRows;
  std::array<std::size_t, 2> openRow = {};
  std::vector<Text> files;
  std::array<Text, 2> paths;
  Text status;
  Text registeredLine;
  struct Report {
    Text title;
    std::vector<Text> lines;
    bool offersDrawing = false;
  };
  std::vector<Report> reports;
  // Whether the user leaves a report that offers the drawing by its button.
  bool takesDrawing = false;
  struct Drawing {
    Text title;
    LogDrawing drawing;
    std::filesystem::path proposed;  // where the save dialog opens
  };
  std::vector<Drawing> drawings;
  // Where the drawing window's save button saves, when the test presses it.
  std::optional<std::filesystem::path> saveDrawingAs;
  // The page setup the drawing window prints with, when the test prints, what happens first, and
  // how many pages each sheet it got has (nothing where it got no sheet).
  std::optional<PageSetup> printDrawingAt;
  std::function<void()> beforePrinting;
  std::vector<std::optional<std::size_t>> printed;
  std::vector<bool> pointers;
  bool shown = false;
  bool closed = false;
  int focusCalls = 0;
  // Runs where a toolkit would paint and let waiting input through.
  std::function<void()> onPendingEvents;
  // Runs where a toolkit lets the user's input through between two files of several.
  std::function<void()> onUserEvents;
  // Each progress shown, as "done/total".
  std::vector<std::string> progress;
  // The folders the folder dialog answers with, in turn; cancelled once they run out.
  std::deque<std::filesystem::path> chosenFolders;

  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override {
    calls.push_back("ShowMessage");
    return boxes.ShowMessage(text, kind, title);
  }
  void CentreOnScreen() override { calls.push_back("CentreOnScreen"); }
  void Show() override {
    calls.push_back("Show");
    shown = true;
  }
  void Close() override {
    calls.push_back("Close");
    closed = true;
  }
  void ShowDrives(const std::vector<Text>& names) override {
    calls.push_back("ShowDrives");
    drives = names;
  }
  void SelectDrive(Side side, std::size_t index) override {
    calls.push_back("SelectDrive " + Name(side));
    selectedDrive[Index(side)] = index;
  }
  void ShowFolders(Side side, const std::vector<Text>& rows, std::size_t open) override {
    calls.push_back("ShowFolders " + Name(side));
    folderRows[Index(side)] = rows;
    openRow[Index(side)] = open;
  }
  void ShowFiles(const std::vector<Text>& names) override {
    calls.push_back("ShowFiles");
    files = names;
  }
  void SetPathText(Side side, TextView text) override {
    calls.push_back("SetPathText " + Name(side));
    paths[Index(side)] = Text(text);
  }
  Text PathText(Side side) override { return paths[Index(side)]; }
  void FocusDestination() override { ++focusCalls; }
  void SetStatus(TextView text) override {
    calls.push_back("SetStatus");
    status = Text(text);
  }
  void SetRegisteredLine(TextView text) override {
    calls.push_back("SetRegisteredLine");
    registeredLine = Text(text);
  }
  void ShowReport(TextView title, const std::vector<Text>& lines) override {
    calls.push_back("ShowReport");
    reports.push_back({Text(title), lines});
  }
  bool ShowReportOfferingDrawing(TextView title, const std::vector<Text>& lines) override {
    calls.push_back("ShowReportOfferingDrawing");
    reports.push_back({Text(title), lines, true});
    return takesDrawing;
  }
  void ShowDrawing(TextView title, const LogDrawing& drawing, const std::filesystem::path& proposed,
                   const std::function<void(const std::filesystem::path&)>& save,
                   const SheetPages& pages) override {
    calls.push_back("ShowDrawing");
    drawings.push_back({Text(title), drawing, proposed});
    if (saveDrawingAs) save(*saveDrawingAs);
    if (!printDrawingAt) return;
    if (beforePrinting) beforePrinting();
    const std::optional<PagedSheet> sheet = pages(*printDrawingAt);
    printed.push_back(sheet ? std::optional(sheet->Count()) : std::nullopt);
  }
  void SetBusyPointer(bool busy) override { pointers.push_back(busy); }
  void ProcessPendingEvents() override {
    if (onPendingEvents) onPendingEvents();
  }
  void ShowProgress(std::size_t done, std::size_t total) override {
    progress.push_back(std::to_string(done) + "/" + std::to_string(total));
  }
  void ProcessUserEvents() override {
    if (onUserEvents) onUserEvents();
  }
  std::optional<std::filesystem::path> ChooseFolder(TextView) override {
    calls.push_back("ChooseFolder");
    if (chosenFolders.empty()) return std::nullopt;
    std::filesystem::path folder = chosenFolders.front();
    chosenFolders.pop_front();
    return folder;
  }

  Text& Text1() { return paths[0]; }
  Text& Text2() { return paths[1]; }
  Text Drive(Side side) const { return drives.at(selectedDrive[Index(side)]); }

 private:
  static std::size_t Index(Side side) { return side == Side::Source ? 0 : 1; }
  static std::string Name(Side side) { return side == Side::Source ? "1" : "2"; }
};

}  // namespace koris::test
