#include "conversion/batch_run.h"

#include <algorithm>

#include "conversion/conversion_run.h"
#include "conversion/source_files.h"
#include "conversion/unique_names.h"
#include "run/messages.h"
#include "run/run_fault.h"
#include "text/drive_path.h"

namespace koris {
namespace {

// The last name of a path without its extension, whatever separators follow it.
Text FolderNameOf(TextView source) {
  return Text(drive_path::Stem(drive_path::WithoutTrailingSeparators(source)));
}

// Names a folder under the destination that no earlier item of the batch took.
class FolderNames {
 public:
  explicit FolderNames(TextView destination) : base_(drive_path::AsTidyFolder(destination)) {}

  Text FolderFor(TextView source) { return base_ + names_.Take(FolderNameOf(source)); }

 private:
  Text base_;
  UniqueNames names_;
};

// The outer host with the item's paths in the boxes. The one question a run asks, whether to
// make a missing folder, is asked once for the whole batch.
class ItemHost : public RunHost {
 public:
  ItemHost(RunHost& outer, const BatchItem& item, std::optional<BoxAnswer>& folderAnswer)
      : outer_(outer), item_(item), folderAnswer_(folderAnswer) {}
  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override {
    if (kind != BoxKind::YesNoQuestion) return outer_.ShowMessage(text, kind, title);
    if (!folderAnswer_) folderAnswer_ = outer_.ShowMessage(text, kind, title);
    return *folderAnswer_;
  }
  Text SourceText() override { return item_.source; }
  Text DestinationText() override { return item_.destination; }
  void SetStatus(TextView text) override { outer_.SetStatus(text); }
  void SetBusyPointer(bool busy) override { outer_.SetBusyPointer(busy); }
  void ProcessPendingEvents() override { outer_.ProcessPendingEvents(); }
  void FocusDestination() override { outer_.FocusDestination(); }

 private:
  RunHost& outer_;
  const BatchItem& item_;
  std::optional<BoxAnswer>& folderAnswer_;
};

}  // namespace

std::vector<BatchItem> ListSources(const FileSystem& files, const std::vector<Text>& sources) {
  std::vector<BatchItem> items;
  for (const Text& source : sources) {
    if (!files.IsFolder(source)) {
      items.push_back({source, {}, std::nullopt});
      continue;
    }
    const Text folder = drive_path::AsTidyFolder(source);
    std::vector<Text> found;
    try {
      found = files.ListFiles(folder, kSourceFilePattern);
      if (found.empty()) {
        items.push_back({source, {}, RunProblem{messages::NoDataFiles(source), source}});
      }
    } catch (const FileError& error) {
      items.push_back({source, {}, FileProblem(error)});
    }
    for (const Text& name : found) items.push_back({folder + name, {}, std::nullopt});
  }
  return items;
}

std::vector<BatchItem> PlanBatch(const FileSystem& files, const std::vector<Text>& sources,
                                 TextView destination) {
  FolderNames names(destination);
  std::vector<BatchItem> items = ListSources(files, sources);
  for (BatchItem& item : items) {
    if (!item.refused) item.destination = names.FolderFor(item.source);
  }
  return items;
}

bool DestinationIsFile(const FileSystem& files, TextView destination) {
  return !files.FindEntry(drive_path::WithoutTrailingSeparators(destination), false).empty();
}

std::size_t CompletedCount(const std::vector<BatchRow>& rows) {
  return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const BatchRow& row) {
    return row.outcome == RunOutcome::Completed;
  }));
}

std::vector<BatchRow> RunBatch(Session& session, const std::vector<BatchItem>& items, RunHost& host,
                               const BatchProgress& progress, BatchWork work) {
  session.keepBetweenRuns = true;
  std::vector<BatchRow> rows;
  std::optional<BoxAnswer> folderAnswer;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const BatchItem& item = items[index];
    if (progress.starting && !progress.starting(index, item)) break;
    RunReport report;
    if (item.refused) {
      report = RunReport::Begun(item.source, {}, work == BatchWork::Check);
      report.problems.push_back(*item.refused);
      host.SetStatus(u"");
      host.ShowMessage(item.refused->message, BoxKind::Exclamation, std::nullopt);
    } else if (work == BatchWork::Check) {
      report = CheckRun(session, item.source);
    } else {
      ItemHost itemHost(host, item, folderAnswer);
      report = ConversionRun(session, itemHost);
    }
    rows.push_back({item.source, item.destination, report.outcome, report.registered.size(),
                    CountProblems(report.problems)});
    if (progress.finished) progress.finished(item, report);
  }
  session.keepBetweenRuns = false;
  session.keptDictionary.reset();
  session.keptL23.reset();
  return rows;
}

}  // namespace koris
