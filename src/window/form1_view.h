#pragma once
// What the window's presenter asks of a toolkit: each call shows one thing in one control of
// Form1, and nothing it shows is reported back as if the user had done it. The user's own
// actions reach the presenter through its event handlers. A new thing to show is a new call
// here, so the calls that exist keep their meaning.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "drawing/log_drawing.h"
#include "drawing/sheet_pages.h"
#include "platform/text.h"
#include "run/run_host.h"

namespace koris {

// The sheet on show laid out on pages for a page setup, each page made when asked; nothing where
// the log can no longer be read (the presenter has said why).
using SheetPages = std::function<std::optional<PagedSheet>(const PageSetup&)>;

// The source side (Drive1, Dir1, Text1) and the destination side (Drive2, Dir2, Text2).
enum class Side { Source, Destination };

class Form1View : public MessageBoxes {
 public:
  // Centred on the screen, not shown yet.
  virtual void CentreOnScreen() = 0;
  virtual void Show() = 0;
  // Unloads the window; the program ends with it.
  virtual void Close() = 0;

  // Both drive lists offer these entries.
  virtual void ShowDrives(const std::vector<Text>& names) = 0;
  // Drive1 or Drive2 shows the entry at index.
  virtual void SelectDrive(Side side, std::size_t index) = 0;
  // Dir1 or Dir2 shows rows with the row at open marked as the open folder.
  virtual void ShowFolders(Side side, const std::vector<Text>& rows, std::size_t open) = 0;
  // File1 shows these names; the user may choose several (Ctrl and Shift).
  virtual void ShowFiles(const std::vector<Text>& names) = 0;

  // Text1 or Text2.
  virtual void SetPathText(Side side, TextView text) = 0;
  virtual Text PathText(Side side) = 0;
  // Focus into Text2 with its whole text selected.
  virtual void FocusDestination() = 0;

  // Label3, the status line in the message frame.
  virtual void SetStatus(TextView text) = 0;
  // The line in the message frame beside Label3 that says how many soil names the last run
  // registered; the user opens their list from it. Empty text hides it.
  virtual void SetRegisteredLine(TextView text) = 0;
  // A modal dialog titled title that shows lines read-only; returns when the user closes it.
  virtual void ShowReport(TextView title, const std::vector<Text>& lines) = 0;
  // The same with a button window_texts::kDrawingEntry beside its close button; true when the
  // user left it by that button.
  virtual bool ShowReportOfferingDrawing(TextView title, const std::vector<Text>& lines) = 0;
  // A modal window titled title that shows drawing: scrollable, zoomable (Ctrl and the wheel, and
  // buttons), painting only the part on view. Its button window_texts::kSaveSvg asks the system's
  // save dialog for a file (the SVG type offered, opening on proposed: the log's folder and its
  // name with ".svg", or the name alone) and hands the chosen path to save, which shows its own
  // message when the file cannot be written. A window that prints (window_texts::kPrint, the
  // system's print dialog) prints the sheet pages lays out for the paper chosen, a page at a time.
  virtual void ShowDrawing(TextView title, const LogDrawing& drawing,
                           const std::filesystem::path& proposed,
                           const std::function<void(const std::filesystem::path&)>& save,
                           const SheetPages& pages) = 0;
  // The hourglass while a run converts, the default pointer otherwise.
  virtual void SetBusyPointer(bool busy) = 0;
  // Paints what changed (the status line) before a run keeps the only thread; the user's input
  // waits meanwhile.
  virtual void ProcessPendingEvents() = 0;

  // While several files convert: the progress bar at done of total, and Command1 offering to stop
  // after the file in hand (window_texts::kStopCaption). A total of 0 hides the bar and gives
  // Command1 its caption back.
  virtual void ShowProgress(std::size_t done, std::size_t total) = 0;
  // Lets the user's input through between two files of several, so the window answers and a stop
  // is heard.
  virtual void ProcessUserEvents() = 0;
  // A folder the user picks in the system's folder dialog titled title; nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseFolder(TextView title) = 0;
};

}  // namespace koris
