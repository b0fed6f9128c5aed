#pragma once
// Several data files converted in one call, each as a run of its own would convert it into a
// folder of its own under one destination.
#include <functional>
#include <optional>
#include <vector>

#include "conversion/problem_counts.h"
#include "run/run_host.h"
#include "run/run_report.h"
#include "run/session.h"

namespace koris {

struct BatchItem {
  Text source;       // drive form
  Text destination;  // DESTINATION\<name>; empty until named, and when there is nothing to convert
  // Why nothing is converted for this source: a folder without data files, or one that cannot
  // be listed.
  std::optional<RunProblem> refused;
};

// The data files the sources stand for, in the order given, none of them named a destination: a
// folder gives every data file and boring exchange file in it (kSourceFilePattern, letter case
// ignored, in name order), anything else is taken as a data file and the run says what it is not.
std::vector<BatchItem> ListSources(const FileSystem& files, const std::vector<Text>& sources);

// The listed sources, each going into DESTINATION\<its name without extension>; a name that an
// earlier file of the batch took already (letter case ignored) gets "~2", "~3", ... appended.
std::vector<BatchItem> PlanBatch(const FileSystem& files, const std::vector<Text>& sources,
                                 TextView destination);

// True when the destination names a file, into which no folder can go.
bool DestinationIsFile(const FileSystem& files, TextView destination);

struct BatchRow {
  Text source;
  Text destination;
  RunOutcome outcome = RunOutcome::EndedEarly;
  std::size_t registered = 0;
  ProblemCounts problems;
};

// How many rows of a batch completed without problems.
std::size_t CompletedCount(const std::vector<BatchRow>& rows);

// What a front end follows of a batch.
struct BatchProgress {
  // Before each item, with its place from 0; false stops the batch before it, the items done
  // staying done.
  std::function<bool(std::size_t index, const BatchItem& item)> starting;
  // Each report as its run ends, so no report outlives its run.
  std::function<void(const BatchItem& item, const RunReport& report)> finished;
};

// What a batch does with each item: converts it, or checks what its run would do, writing nothing.
enum class BatchWork { Convert, Check };

// Runs every item one after another, the soil-name dictionary kept in memory between them and
// read again only when another program changed it; a fault ends that item's run only. The host
// answers for every run (its source and destination texts are the item's) and shows why an item
// is refused; the question about a missing folder is asked at most once, and its answer holds for
// every item. Returns a row for each item run.
std::vector<BatchRow> RunBatch(Session& session, const std::vector<BatchItem>& items, RunHost& host,
                               const BatchProgress& progress, BatchWork work);

}  // namespace koris
