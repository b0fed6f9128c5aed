#include "run/run_context.h"

#include "run/output_file.h"

namespace koris {

DataFile RunContext::OpenDataFile() {
  if (!sourceText) sourceText = std::make_shared<const DataFileText>(Files(), sourcePath);
  return DataFile(sourcePath, sourceText);
}

bool RunContext::SkipsOutputs(const SectionCount& count, std::initializer_list<TextView> files) {
  for (const TextView file : files) {
    OutputReport& output = report.Output(file);
    output.negativeCount = count.records < 0;
    if (count.skipped) {
      output.state = count.marked ? OutputState::CountZero : OutputState::SectionMissing;
    }
  }
  return count.skipped;
}

void RunContext::Commit(OutputFile& out, TextView file) {
  if (!Checking()) out.Commit(Files());
  OutputReport& output = report.Output(file);
  output.state = OutputState::Written;
  output.lines = out.NextRecordNumber() - 1;
}

void RunContext::NoEntriesFor(TextView file) { report.Output(file).state = OutputState::NoEntries; }

}  // namespace koris
