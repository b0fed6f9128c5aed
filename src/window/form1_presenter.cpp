#include "window/form1_presenter.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "conversion/batch_run.h"
#include "conversion/batch_text.h"
#include "conversion/conversion_run.h"
#include "conversion/source_files.h"
#include "drawing/delivery_text.h"
#include "drawing/drawing_run.h"
#include "pdf/sheet_writing.h"
#include "platform/ascii.h"
#include "platform/file_error.h"
#include "platform/name_match.h"
#include "platform/path_text.h"
#include "run/messages.h"
#include "text/drive_path.h"
#include "window/folder_rows.h"
#include "window/window_texts.h"

namespace koris {

namespace {

// The window is running for the scope's life: a press meanwhile does not start another run.
class RunningScope {
 public:
  explicit RunningScope(bool& running) : running_(running) { running_ = true; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
  ~RunningScope() { running_ = false; }

 private:
  bool& running_;
};

// A drive as the drive lists name it: "c:".
Text DriveName(char16_t letter) { return Text{AsciiLower(letter), u':'}; }

// A file a run takes as its source, by its name as a folder listing would offer it.
bool IsSourceFile(TextView path) {
  return MatchesPattern(drive_path::Name(path), kSourceFilePattern);
}

}  // namespace

Form1Presenter::Form1Presenter(Session& session, Form1View& view)
    : session_(session), view_(view), drives_(session.files.Drives().Letters()) {}

void Form1Presenter::Load(const Text& startFolder) {
  view_.CentreOnScreen();
  completionShown_ = false;
  std::vector<Text> names;
  for (const char16_t letter : drives_) names.push_back(DriveName(letter));
  view_.ShowDrives(names);
  if (drives_.empty()) return;

  // Both drive lists start on the drive of the start folder; their change handlers run once each.
  const char16_t startDrive = startFolder.empty() ? drives_.front() : startFolder.front();
  currentFolders_[startDrive] = startFolder;
  const std::size_t index = DriveIndex(startDrive);
  view_.SelectDrive(Side::Source, index);
  view_.SelectDrive(Side::Destination, index);
  DriveChange(Side::Source, drives_[index]);
  DriveChange(Side::Destination, drives_[index]);
  view_.SetPathText(Side::Source, PickerOf(Side::Source).folder);
  view_.SetPathText(Side::Destination, PickerOf(Side::Destination).folder);
  Dir1Change();
  view_.Show();
}

void Form1Presenter::DrivePicked(Side side, std::size_t index) {
  if (index < drives_.size()) DriveChange(side, drives_[index]);
}

void Form1Presenter::FolderOpened(Side side, std::size_t row) {
  const std::vector<Text>& paths = PickerOf(side).rowPaths;
  if (row < paths.size()) OpenFolder(side, Text(paths[row]));
}

void Form1Presenter::File1Click(std::size_t row) {
  if (row < files_.size()) {
    view_.SetPathText(Side::Source, drive_path::Joined(PickerOf(Side::Source).folder, files_[row]));
  }
}

void Form1Presenter::File1Chosen(const std::vector<std::size_t>& rows) {
  if (rows.size() == 1) {
    File1Click(rows.front());
    return;
  }
  // In the list's order, as the system's file dialogs give them.
  std::vector<std::size_t> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Text> sources;
  for (const std::size_t row : sorted) {
    if (row < files_.size())
      sources.push_back(drive_path::Joined(PickerOf(Side::Source).folder, files_[row]));
  }
  if (sources.size() > 1) Choose(std::move(sources));
}

void Form1Presenter::SourcesDropped(const std::vector<std::filesystem::path>& paths) {
  ShowSources(DataFilesOf(paths));
}

void Form1Presenter::SourcesOpened(const std::vector<std::filesystem::path>& paths,
                                   std::chrono::steady_clock::time_point at) {
  std::vector<Text> sources = DataFilesOf(paths);
  const bool together = openedAt_ && at - *openedAt_ <= kOpenedTogether &&
                        view_.PathText(Side::Source) == openedText_;
  openedAt_ = at;
  if (together) {
    // Each start of a selection hands over its own files, in whatever order the starts won.
    for (Text& source : opened_) {
      const auto same = [&](const Text& other) {
        return std::ranges::equal(source, other, {}, AsciiUpper<char16_t>, AsciiUpper<char16_t>);
      };
      if (std::ranges::none_of(sources, same)) sources.push_back(std::move(source));
    }
    std::ranges::sort(sources, ListsBefore);
  }
  if (sources.empty()) return;
  opened_ = std::move(sources);
  ShowSources(opened_);
  openedText_ = view_.PathText(Side::Source);
}

std::vector<Text> Form1Presenter::DataFilesOf(const std::vector<std::filesystem::path>& paths) {
  const FileSystem& files = session_.files;
  std::vector<Text> accepted;
  std::vector<Text> leftOut;
  std::vector<Text> problems;
  for (const std::filesystem::path& native : paths) {
    const std::optional<Text> path = session_.files.Drives().ToDriveForm(native);
    try {
      if (path && (files.IsFolder(*path) ||
                   (IsSourceFile(*path) && !files.FindEntry(*path, false).empty()))) {
        accepted.push_back(*path);
      } else {
        leftOut.push_back(path ? *path : TextFromPath(native));
      }
    } catch (const FileError& error) {
      problems.push_back(messages::FileFailure(error));
    }
  }
  // A folder gives its data files as the command line's several-file call takes them.
  std::vector<Text> sources;
  for (const BatchItem& item : ListSources(files, accepted)) {
    if (item.refused) {
      problems.push_back(item.refused->message);
    } else {
      sources.push_back(item.source);
    }
  }
  if (!leftOut.empty()) problems.push_back(window_texts::NotDataFiles(leftOut));
  if (!problems.empty()) {
    Text text;
    for (const Text& problem : problems) text += (text.empty() ? u"" : u"\n\n") + problem;
    view_.ShowMessage(text, BoxKind::Exclamation, std::nullopt);
  }
  return sources;
}

void Form1Presenter::ShowSources(std::vector<Text> sources) {
  if (sources.size() == 1) {
    chosen_.clear();
    view_.SetPathText(Side::Source, sources.front());
  } else if (!sources.empty()) {
    Choose(std::move(sources));
  }
}

void Form1Presenter::Choose(std::vector<Text> sources) {
  chosenText_ = window_texts::ChosenFiles(sources, PickerOf(Side::Source).folder);
  chosen_ = std::move(sources);
  view_.SetPathText(Side::Source, chosenText_);
}

void Form1Presenter::Command1Click() {
  // A press that reaches the window while a run works (the run paints once, and message boxes
  // have loops of their own) starts nothing; while several files convert, it stops them after
  // the file in hand.
  if (running_) {
    if (several_ && !stopAsked_) {
      stopAsked_ = true;
      view_.SetStatus(window_texts::kStopping);
    }
    return;
  }
  if (chosen_.size() > 1 && view_.PathText(Side::Source) == chosenText_) {
    RunSeveral(chosen_);
    return;
  }
  const RunningScope running(running_);
  view_.SetRegisteredLine(u"");
  RunReport report = ConversionRun(session_, *this);
  completionShown_ = report.outcome == RunOutcome::Completed;
  registered_ = std::move(report.registered);
  codesLeft_ = report.codesLeft;
  lastSource_.reset();
  if (report.outcome != RunOutcome::EndedEarly) lastSource_ = report.source;
  if (!registered_.empty()) {
    view_.SetRegisteredLine(window_texts::RegisteredCount(registered_.size()));
  }
}

void Form1Presenter::RunSeveral(const std::vector<Text>& sources) {
  running_ = true;
  several_ = true;
  stopAsked_ = false;
  struct Done {
    Form1Presenter& presenter;
    ~Done() {
      presenter.running_ = false;
      presenter.several_ = false;
    }
  } done{*this};
  view_.SetRegisteredLine(u"");
  registered_.clear();
  lastSource_.reset();
  completionShown_ = false;
  const Text destination = view_.PathText(Side::Destination);
  if (DestinationIsFile(session_.files, destination)) {
    view_.ShowMessage(messages::DestinationIsFile(destination), BoxKind::Exclamation, std::nullopt);
    return;
  }
  const std::vector<BatchItem> items = PlanBatch(session_.files, sources, destination);
  std::vector<Text> lines;
  std::size_t finished = 0;
  BatchProgress follow;
  follow.starting = [&](std::size_t index, const BatchItem& item) {
    view_.ProcessUserEvents();
    if (stopAsked_) return false;
    view_.SetStatus(window_texts::BatchStatus(index, items.size(), item.source));
    view_.ShowProgress(index, items.size());
    view_.ProcessPendingEvents();
    return true;
  };
  follow.finished = [&](const BatchItem& item, const RunReport& report) {
    lines.push_back(batch_text::Heading(item));
    for (Text& line : messages::ReportLines(report)) lines.push_back(std::move(line));
    registered_.insert(registered_.end(), report.registered.begin(), report.registered.end());
    view_.ShowProgress(++finished, items.size());
  };
  const std::vector<BatchRow> rows = RunBatch(session_, items, *this, follow, BatchWork::Convert);
  const std::vector<Text> summary = batch_text::Summary(rows, items.size());
  lines.insert(lines.end(), summary.begin(), summary.end());
  view_.SetStatus(batch_text::CompletedLine(rows));
  view_.ShowProgress(0, 0);
  if (!registered_.empty()) {
    view_.SetRegisteredLine(window_texts::RegisteredCount(registered_.size()));
  }
  view_.ShowReport(window_texts::kBatchTitle, lines);
  if (closeAsked_) view_.Close();
}

void Form1Presenter::Command2Click() {
  if (several_) {
    closeAsked_ = stopAsked_ = true;
    view_.SetStatus(window_texts::kStopping);
    return;
  }
  view_.Close();
}

void Form1Presenter::Picture1MouseMove() {
  if (!completionShown_) return;
  view_.SetStatus(u"");
  completionShown_ = false;
}

void Form1Presenter::RegisteredClick() {
  if (registered_.empty()) return;
  const std::vector<Text> lines = messages::RegistrationLines(registered_, codesLeft_, false);
  // The names of one file's run are seen best in its drawing; several files have no one drawing.
  if (!lastSource_) {
    view_.ShowReport(window_texts::kRegisteredTitle, lines);
    return;
  }
  if (view_.ShowReportOfferingDrawing(window_texts::kRegisteredTitle, lines)) {
    ShowDrawingOf(*lastSource_);
  }
}

void Form1Presenter::File1CheckClick(std::size_t row) {
  if (running_ || row >= files_.size()) return;
  const Text source = drive_path::Joined(PickerOf(Side::Source).folder, files_[row]);
  view_.SetBusyPointer(true);
  const RunReport report = CheckRun(session_, source);
  view_.SetBusyPointer(false);
  if (report.outcome == RunOutcome::EndedEarly && !report.problems.empty()) {
    // Where the run would stop, the check says so as the run would: its message box.
    const RunProblem& refusal = report.problems.back();
    view_.ShowMessage(refusal.message, StopBox(refusal), std::nullopt);
    return;
  }
  if (view_.ShowReportOfferingDrawing(window_texts::CheckTitle(source),
                                      messages::ReportLines(report))) {
    ShowDrawingOf(source);
  }
}

void Form1Presenter::File1DrawingClick(std::size_t row) {
  if (running_ || row >= files_.size()) return;
  ShowDrawingOf(drive_path::Joined(PickerOf(Side::Source).folder, files_[row]));
}

void Form1Presenter::ShowDrawingOf(const Text& source) {
  view_.SetBusyPointer(true);
  const std::variant<LogDrawing, RunProblem> drawn = DrawLog(session_, source);
  view_.SetBusyPointer(false);
  if (const auto* problem = std::get_if<RunProblem>(&drawn)) {
    view_.ShowMessage(problem->message, StopBox(*problem), std::nullopt);
    return;
  }
  const LogDrawing& drawing = std::get<LogDrawing>(drawn);
  const auto save = [&](const std::filesystem::path& native) {
    const std::optional<Text> path = session_.files.Drives().ToDriveForm(native);
    try {
      if (!path) throw FileError(FileOp::Create, TextFromPath(native), ENOENT);
      SaveDrawingSvg(session_.files, *path, drawing);
    } catch (const FileError& error) {
      view_.ShowMessage(messages::FileFailure(error), BoxKind::Exclamation, std::nullopt);
    }
  };
  // The save dialog opens in the log's folder, where a user looks for what belongs to the log.
  const std::filesystem::path name = PathFromText(window_texts::DrawingFileName(source));
  const auto folder = session_.files.Drives().ToNative(drive_path::Folder(source));
  // Printed pages are laid out afresh from the log, as the command line's PDF is.
  const auto pages = [&](const PageSetup& setup) -> std::optional<PagedSheet> {
    view_.SetBusyPointer(true);
    std::variant<PagedSheet, RunProblem> laidOut = DrawLogSheet(session_, source, setup);
    view_.SetBusyPointer(false);
    if (const auto* problem = std::get_if<RunProblem>(&laidOut)) {
      view_.ShowMessage(problem->message, StopBox(*problem), std::nullopt);
      return std::nullopt;
    }
    return std::get<PagedSheet>(std::move(laidOut));
  };
  view_.ShowDrawing(window_texts::DrawingTitle(source), drawing, folder ? *folder / name : name,
                    save, pages);
}

void Form1Presenter::File1SaveSheetsClick(const std::vector<std::size_t>& rows) {
  if (running_) return;
  std::vector<std::size_t> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  std::vector<Text> sources;
  for (const std::size_t row : sorted) {
    if (row < files_.size()) {
      sources.push_back(drive_path::Joined(PickerOf(Side::Source).folder, files_[row]));
    }
  }
  if (sources.empty()) return;
  const std::optional<std::filesystem::path> chosen =
      view_.ChooseFolder(window_texts::kSheetsFolder);
  if (!chosen) return;
  const std::optional<Text> folder = session_.files.Drives().ToDriveForm(*chosen);
  if (!folder) {
    view_.ShowMessage(
        messages::FileFailure(FileError(FileOp::MakeFolder, TextFromPath(*chosen), ENOENT)),
        BoxKind::Exclamation, std::nullopt);
    return;
  }
  const RunningScope running(running_);
  const SheetWriting writing = SheetWritingOfThisBuild(false, PageSetup{});
  const std::vector<BatchItem> plan = PlanDelivery(session_.files, sources, *folder, writing.type);
  view_.SetBusyPointer(true);
  const std::vector<DeliveryRow> drawn = DrawDelivery(
      session_, *folder, plan, writing, [&](std::size_t count, const DeliveryRow& row) {
        view_.SetStatus(window_texts::SheetsStatus(count, plan.size(), row.source));
        view_.ProcessPendingEvents();
      });
  view_.SetBusyPointer(false);
  view_.SetStatus(delivery_text::SavedLine(drawn));
  view_.ShowReport(window_texts::kSheetsTitle, delivery_text::Summary(drawn));
}

void Form1Presenter::File1DictionaryClick() {
  if (running_) return;
  view_.SetBusyPointer(true);
  const auto result = DictionaryRun(session_);
  view_.SetBusyPointer(false);
  if (const auto* problem = std::get_if<RunProblem>(&result)) {
    view_.ShowMessage(problem->message, BoxKind::Exclamation, std::nullopt);
    return;
  }
  view_.ShowReport(window_texts::DictionaryTitle(session_.dataFolder),
                   messages::DictionaryReportLines(std::get<DictionaryReport>(result)));
}

void Form1Presenter::DriveChange(Side side, char16_t drive) {
  const DriveTable& table = session_.files.Drives();
  if (!table.IsReady(drive)) {
    // Back to the drive last picked successfully in either list, as if it had been picked.
    if (!lastGoodDrive_ || *lastGoodDrive_ == drive) return;
    drive = *lastGoodDrive_;
    view_.SelectDrive(side, DriveIndex(drive));
    if (!table.IsReady(drive)) return;
  }
  OpenFolder(side, DriveFolder(drive));
  lastGoodDrive_ = drive;
}

void Form1Presenter::OpenFolder(Side side, const Text& folder) {
  Picker& picker = PickerOf(side);
  if (folder == picker.folder) return;
  picker.folder = folder;
  std::vector<Text> subfolders;
  try {
    subfolders = session_.files.ListFolders(folder);
  } catch (const FileError&) {
    // A folder that cannot be listed shows no subfolders; its ancestors stay reachable.
  }
  const FolderRows shown = RowsOfFolder(folder, subfolders);
  std::vector<Text> rows;
  picker.rowPaths.clear();
  for (const FolderRow& row : shown.rows) {
    rows.push_back(RowText(row));
    picker.rowPaths.push_back(row.path);
  }
  view_.ShowFolders(side, rows, shown.open);
  if (side == Side::Source) {
    Dir1Change();
  } else {
    Dir2Change();
  }
}

void Form1Presenter::Dir1Change() {
  const Text& folder = PickerOf(Side::Source).folder;
  files_.clear();
  try {
    files_ = session_.files.ListFiles(folder, kSourceFilePattern);
  } catch (const FileError&) {
    // A folder that cannot be listed offers no files.
  }
  view_.ShowFiles(files_);
  view_.SetPathText(Side::Source, folder);
  MakeCurrentFolder(folder);
}

void Form1Presenter::Dir2Change() {
  const Text& folder = PickerOf(Side::Destination).folder;
  view_.SetPathText(Side::Destination, folder);
  MakeCurrentFolder(folder);
}

Text Form1Presenter::DriveFolder(char16_t drive) const {
  const auto remembered = currentFolders_.find(drive);
  if (remembered != currentFolders_.end() && session_.files.IsFolder(remembered->second)) {
    return remembered->second;
  }
  return Text{drive, u':', u'\\'};
}

void Form1Presenter::MakeCurrentFolder(const Text& folder) {
  if (folder.empty()) return;
  currentFolders_[folder.front()] = folder;
  if (const auto native = session_.files.Drives().ToNative(folder)) {
    std::error_code ignored;  // a folder that vanished meanwhile keeps the old current folder
    std::filesystem::current_path(*native, ignored);
  }
}

std::size_t Form1Presenter::DriveIndex(char16_t drive) const {
  const auto found = std::find(drives_.begin(), drives_.end(), drive);
  return found == drives_.end() ? 0 : static_cast<std::size_t>(found - drives_.begin());
}

BoxAnswer Form1Presenter::ShowMessage(TextView text, BoxKind kind,
                                      const std::optional<Text>& title) {
  return view_.ShowMessage(text, kind, title);
}

Text Form1Presenter::SourceText() { return view_.PathText(Side::Source); }

Text Form1Presenter::DestinationText() { return view_.PathText(Side::Destination); }

void Form1Presenter::SetStatus(TextView text) {
  // Each file's run says it is busy or done; several files show their progress instead.
  if (!several_) view_.SetStatus(text);
}

void Form1Presenter::SetBusyPointer(bool busy) { view_.SetBusyPointer(busy); }

void Form1Presenter::ProcessPendingEvents() { view_.ProcessPendingEvents(); }

void Form1Presenter::FocusDestination() { view_.FocusDestination(); }

}  // namespace koris
