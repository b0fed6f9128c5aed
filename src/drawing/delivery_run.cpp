#include "drawing/delivery_run.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "drawing/delivery_text.h"
#include "run/messages.h"
#include "run/run_fault.h"
#include "text/drive_path.h"

namespace koris {
namespace {

// The folder and every missing one above it, outermost first; a folder that exists is left as it
// is.
void MakeFolders(FileSystem& files, TextView folder) {
  const TextView path = drive_path::WithoutTrailingSeparators(folder);
  const TextView above = drive_path::WithoutTrailingSeparators(drive_path::Folder(path));
  if (above.size() < path.size() && !above.empty() && !files.IsFolder(above)) {
    MakeFolders(files, above);
  }
  if (!files.IsFolder(path)) files.MakeFolder(path);
}

// One sheet written, or why not. Nothing thrown gets out: it would end the worker's thread.
std::optional<RunProblem> DrawSheet(Session& session, const BatchItem& item,
                                    const SheetWriting& writing) {
  if (item.refused) return item.refused;
  try {
    if (writing.type == SheetType::Pdf) {
      return SaveLogPages(session, item.source, writing.page, session.files, item.destination,
                          writing.writePages);
    }
    return SaveLogSvg(session, item.source, session.files, item.destination);
  } catch (const FileError& error) {
    return FileProblem(error);
  } catch (const std::runtime_error& error) {
    // The painter's own failure (cairo out of memory and the like).
    return RunProblem{delivery_text::PdfFailure(error.what()), item.destination};
  } catch (const std::exception&) {
    return RunProblem{messages::Unexpected(item.source), item.source};
  }
}

// The sheets the workers have finished and not yet reported, in the order they ended.
class Finished {
 public:
  void Add(std::size_t index) {
    {
      const std::lock_guard guard(mutex_);
      indices_.push_back(index);
    }
    added_.notify_one();
  }
  std::size_t Next() {
    std::unique_lock guard(mutex_);
    added_.wait(guard, [&] { return !indices_.empty(); });
    const std::size_t index = indices_.front();
    indices_.pop_front();
    return index;
  }

 private:
  std::mutex mutex_;
  std::condition_variable added_;
  std::deque<std::size_t> indices_;
};

}  // namespace

std::vector<DeliveryRow> DrawDelivery(const Session& session, TextView folder,
                                      const std::vector<BatchItem>& plan,
                                      const SheetWriting& writing,
                                      const DeliveryProgress& progress) {
  std::vector<DeliveryRow> rows;
  for (const BatchItem& item : plan) rows.push_back({item.source, item.destination, std::nullopt});
  std::optional<RunProblem> noFolder;
  try {
    MakeFolders(session.files, folder);
  } catch (const FileError& error) {
    noFolder = FileProblem(error);
  }

  // Each row is written by the one worker that took its index and read here only after the
  // worker handed the index over through Finished's mutex.
  std::atomic<std::size_t> next = 0;
  Finished finished;
  const auto work = [&] {
    Session own(session.files, session.markerFolder, session.dataFolder);
    own.keepBetweenRuns = true;  // L23.txt read once per worker, not once per log
    for (std::size_t index = next++; index < plan.size(); index = next++) {
      rows[index].problem = noFolder ? noFolder : DrawSheet(own, plan[index], writing);
      finished.Add(index);
    }
  };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers;
  for (std::size_t i = 0; i < std::min(cores, plan.size()); ++i) workers.emplace_back(work);
  for (std::size_t done = 1; done <= plan.size(); ++done) {
    const std::size_t index = finished.Next();
    if (progress) progress(done, rows[index]);
  }
  return rows;
}

}  // namespace koris
