#include "cli/report_output.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "conversion/batch_text.h"
#include "platform/codec.h"
#include "run/messages.h"

namespace koris::cli {
namespace {

using nlohmann::json;

const char* OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Completed:
      return "completed";
    case RunOutcome::CompletedWithProblems:
      return "completed with problems";
    case RunOutcome::EndedEarly:
      break;
  }
  return "ended early";
}

const char* StateName(OutputState state) {
  switch (state) {
    case OutputState::Written:
      return "written";
    case OutputState::SectionMissing:
      return "section missing";
    case OutputState::CountZero:
      return "count 0";
    case OutputState::NoEntries:
      return "no entries";
    case OutputState::NotImported:
      return "not in the exchange file";
    case OutputState::NotReached:
      break;
  }
  return "not reached";
}

json Section(char16_t letter) {
  if (letter == 0) return nullptr;
  return EncodeUtf8(Text{u'$', letter});
}

// An empty text is none.
json TextOrNull(TextView text) { return text.empty() ? json(nullptr) : json(EncodeUtf8(text)); }

json ReportObject(TextView status, const RunReport& report) {
  json outputs = json::array();
  for (const OutputReport& output : report.outputs) {
    outputs.push_back({{"file", EncodeUtf8(output.File())},
                       {"section", Section(output.Section())},
                       {"state", StateName(output.state)},
                       {"lines", output.lines},
                       {"negativeCount", output.negativeCount}});
  }
  json registered = json::array();
  for (const RegisteredName& name : report.registered) {
    registered.push_back(
        {{"name", EncodeUtf8(name.name)},
         {"code", EncodeUtf8(name.code)},
         {"source", name.source == NameSource::NewCode ? "new code" : "extension dictionary"}});
  }
  json problems = json::array();
  for (const RunProblem& problem : report.problems) {
    problems.push_back({{"message", EncodeUtf8(problem.message)},
                        {"file", TextOrNull(problem.file)},
                        {"section", Section(problem.section)},
                        {"line", problem.line == 0 ? json(nullptr) : json(problem.line)}});
  }
  return {{"source", EncodeUtf8(report.source)},
          {"destination", TextOrNull(report.destination)},
          {"check", report.checkOnly},
          {"outcome", OutcomeName(report.outcome)},
          {"status", EncodeUtf8(status)},
          {"outputs", std::move(outputs)},
          {"registered", std::move(registered)},
          {"problems", std::move(problems)},
          {"codesLeft", report.codesLeft ? json(*report.codesLeft) : json(nullptr)}};
}

}  // namespace

void PrintReportLines(std::ostream& out, TextView status, const RunReport& report) {
  if (!status.empty()) out << EncodeUtf8(status) << '\n';
  for (const Text& line : messages::ReportLines(report)) out << EncodeUtf8(line) << '\n';
  out.flush();
}

void PrintReportJson(std::ostream& out, TextView status, const RunReport& report) {
  out << ReportObject(status, report).dump(2) << '\n';
}

BatchJson::BatchJson(std::ostream& out) : out_(out) { out_ << "{\"files\": ["; }

void BatchJson::Add(TextView status, const RunReport& report) {
  out_ << (first_ ? "\n" : ",\n") << ReportObject(status, report).dump();
  out_.flush();
  first_ = false;
}

void BatchJson::Finish(const std::vector<BatchRow>& rows) {
  out_ << "\n], \"total\": " << rows.size() << ", \"completed\": " << CompletedCount(rows) << "}\n";
}

void PrintBatchHeading(std::ostream& out, const BatchItem& item) {
  out << EncodeUtf8(batch_text::Heading(item)) << '\n';
}

void PrintBatchSummary(std::ostream& out, const std::vector<BatchRow>& rows, std::size_t planned) {
  for (const Text& line : batch_text::Summary(rows, planned)) out << EncodeUtf8(line) << '\n';
}

}  // namespace koris::cli
