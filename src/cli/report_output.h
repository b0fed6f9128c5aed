#pragma once
// The report of a run, a check or a batch on stdout: one line per item, or one JSON document.
#include <iosfwd>
#include <vector>

#include "conversion/batch_run.h"
#include "run/run_report.h"

namespace koris::cli {

// The status text first (the completion text; nothing when empty), then one line per item.
void PrintReportLines(std::ostream& out, TextView status, const RunReport& report);
// One JSON object: the status, the outcome, each output file, each name registered, each problem.
void PrintReportJson(std::ostream& out, TextView status, const RunReport& report);

// A batch's reports in JSON go out as they end, as one document: {"files": [...], ...}.
class BatchJson {
 public:
  explicit BatchJson(std::ostream& out);
  void Add(TextView status, const RunReport& report);
  void Finish(const std::vector<BatchRow>& rows);

 private:
  std::ostream& out_;
  bool first_ = true;
};

// The heading of one file of a batch: its source and its folder.
void PrintBatchHeading(std::ostream& out, const BatchItem& item);
// The table at the end of a batch: file, folder, result, names registered.
void PrintBatchSummary(std::ostream& out, const std::vector<BatchRow>& rows, std::size_t planned);

}  // namespace koris::cli
