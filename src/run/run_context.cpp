#include "run/run_context.h"

namespace koris {

RunContext::RunContext(Session& runSession, Text source, Text prefix, RunMode runMode)
    : session(runSession),
      sourcePath(source),
      outputPrefix(prefix),
      report(RunReport::Begun(std::move(source), std::move(prefix), runMode == RunMode::Check)),
      mode(runMode) {}

DataFile RunContext::OpenDataFile() {
  if (!sourceText) sourceText = std::make_shared<const DataFileText>(Files(), sourcePath);
  return DataFile(sourcePath, sourceText);
}

bool RunContext::SkipsOutputs(const SectionCount& count,
                              std::initializer_list<OutputFileId> files) {
  for (const OutputFileId id : files) {
    OutputReport& output = report.Output(id);
    output.negativeCount = count.records < 0;
    if (count.skipped) {
      output.state = count.marked ? OutputState::CountZero : OutputState::SectionMissing;
    }
  }
  return count.skipped;
}

OutputFile RunContext::Output(OutputFileId id) const {
  return OutputFile(id, outputPrefix + Text(FileNameOf(id)));
}

void RunContext::Commit(OutputFile& out) {
  if (!Checking()) out.Commit(Files());
  OutputReport& output = report.Output(out.Id());
  output.state = OutputState::Written;
  output.lines = out.NextRecordNumber() - 1;
}

void RunContext::NoEntriesFor(OutputFileId id) { report.Output(id).state = OutputState::NoEntries; }

}  // namespace koris
