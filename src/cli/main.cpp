// koris2nv-cli: conversion runs without the window, a check, several files in one call, or the
// dictionary report.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_paths.h"
#include "cli/dictionary_output.h"
#include "cli/progress_line.h"
#include "cli/report_output.h"
#include "cli/terminal_host.h"
#include "conversion/batch_run.h"
#include "conversion/batch_text.h"
#include "conversion/conversion_run.h"
#include "conversion/settings.h"
#include "drawing/drawing_run.h"
#include "exchange/exchange_import.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/disk_file_system.h"
#include "platform/utility_library.h"
#include "run/messages.h"
#include "run/run_fault.h"

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitNotCompleted = 1;
constexpr int kExitUsage = 2;

using namespace koris;

void PrintReport(const cli::Options& options, TextView status, const RunReport& report) {
  if (options.json) {
    cli::PrintReportJson(std::cout, status, report);
  } else {
    cli::PrintReportLines(std::cout, status, report);
  }
}

bool ShowsProgress(const cli::Options& options, std::size_t files) {
  return files > 1 && !options.json && ErrorIsTerminal();
}

int CheckOne(const cli::Options& options, Session& session, const Text& source) {
  const RunReport report = CheckRun(session, source);
  PrintReport(options, u"", report);
  return report.outcome == RunOutcome::Completed ? kExitCompleted : kExitNotCompleted;
}

// Each data file of a folder checked as a check of it alone would be.
int CheckFolder(const cli::Options& options, Session& session, const Text& folder) {
  const std::vector<BatchItem> items = PlanBatch(session.files, {folder}, u"");
  std::optional<cli::BatchJson> json;
  if (options.json) json.emplace(std::cout);
  cli::ProgressLine progress(ShowsProgress(options, items.size()));
  std::vector<BatchRow> rows;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const BatchItem& item = items[index];
    progress.Show(index, items.size(), item.source);
    RunReport report = RunReport::Begun(item.source, {}, true);
    if (item.refused) {
      report.problems.push_back(*item.refused);
    } else {
      report = CheckRun(session, item.source);
    }
    progress.Clear();
    if (item.refused && !json) std::cerr << EncodeUtf8(item.refused->message) << '\n';
    rows.push_back({item.source, {}, report.outcome, report.registered.size(),
                    CountProblems(report.problems)});
    if (json) {
      json->Add(u"", report);
    } else {
      cli::PrintBatchHeading(std::cout, {item.source, {}, {}});
      cli::PrintReportLines(std::cout, u"", report);
    }
  }
  if (json) {
    json->Finish(rows);
  } else {
    cli::PrintBatchSummary(std::cout, rows, items.size());
  }
  return CompletedCount(rows) == rows.size() ? kExitCompleted : kExitNotCompleted;
}

int Check(const cli::Options& options, Session& session, const DriveTable& drives) {
  const Text source = cli::PathForRun(drives, options.sources[0]);
  if (session.files.IsFolder(source)) return CheckFolder(options, session, source);
  return CheckOne(options, session, source);
}

int Dictionary(const cli::Options& options, Session& session) {
  const auto result = DictionaryRun(session);
  if (const auto* problem = std::get_if<RunProblem>(&result)) {
    std::cerr << EncodeUtf8(problem->message) << '\n';
    return kExitNotCompleted;
  }
  const DictionaryReport& report = std::get<DictionaryReport>(result);
  if (options.json) {
    cli::PrintDictionaryJson(std::cout, report);
  } else {
    cli::PrintDictionaryLines(std::cout, report);
  }
  return report.HasFaults() ? kExitNotCompleted : kExitCompleted;
}

int ConvertOne(const cli::Options& options, Session& session, const DriveTable& drives) {
  cli::TerminalHost host(cli::PathForRun(drives, options.sources[0]),
                         cli::PathForRun(drives, options.destination), options.createFolder,
                         std::cin, std::cerr, InputIsTerminal());
  const RunReport report = ConversionRun(session, host);
  // As before the report: a run that ended early prints nothing but its message on stderr.
  if (options.json || report.outcome != RunOutcome::EndedEarly) {
    PrintReport(options, host.Status(), report);
  }
  return report.outcome == RunOutcome::Completed ? kExitCompleted : kExitNotCompleted;
}

int ConvertBatch(const cli::Options& options, Session& session, const DriveTable& drives) {
  const Text destination = cli::PathForRun(drives, options.destination);
  if (DestinationIsFile(session.files, destination)) {
    std::cerr << EncodeUtf8(messages::DestinationIsFile(destination)) << '\n';
    return kExitUsage;
  }
  std::vector<Text> sources;
  for (const std::string& source : options.sources) {
    sources.push_back(cli::PathForRun(drives, source));
  }
  cli::TerminalHost host({}, {}, options.createFolder, std::cin, std::cerr, InputIsTerminal());
  std::optional<cli::BatchJson> json;
  if (options.json) json.emplace(std::cout);
  const std::vector<BatchItem> items = PlanBatch(session.files, sources, destination);
  cli::ProgressLine progress(ShowsProgress(options, items.size()));
  BatchProgress follow;
  host.BeforeEachMessage([&] { progress.Clear(); });
  follow.starting = [&](std::size_t index, const BatchItem& item) {
    progress.Show(index, items.size(), item.source);
    return true;
  };
  follow.finished = [&](const BatchItem& item, const RunReport& report) {
    progress.Clear();
    if (json) {
      json->Add(host.Status(), report);
      return;
    }
    cli::PrintBatchHeading(std::cout, item);
    cli::PrintReportLines(std::cout, host.Status(), report);
  };
  const std::vector<BatchRow> rows = RunBatch(session, items, host, follow);
  if (json) {
    json->Finish(rows);
  } else {
    cli::PrintBatchSummary(std::cout, rows, items.size());
  }
  return CompletedCount(rows) == rows.size() ? kExitCompleted : kExitNotCompleted;
}

// The drawing of one log as an SVG file, or nothing and the message a run would give.
int Draw(const cli::Options& options, Session& session, const DriveTable& drives) {
  const std::variant<LogDrawing, RunProblem> drawn =
      DrawLog(session, cli::PathForRun(drives, options.sources[0]));
  if (const auto* problem = std::get_if<RunProblem>(&drawn)) {
    std::cerr << EncodeUtf8(problem->message) << '\n';
    return kExitNotCompleted;
  }
  try {
    SaveDrawingSvg(session.files, cli::PathForRun(drives, options.destination),
                   std::get<LogDrawing>(drawn));
  } catch (const FileError& error) {
    std::cerr << EncodeUtf8(messages::FileFailure(error)) << '\n';
    return kExitNotCompleted;
  }
  return kExitCompleted;
}

// The data file an exchange file makes, written whole, or nothing and the message why.
int ToJdf(const cli::Options& options) {
  DriveTable drives = DriveTable::OfThisSystem();
  DiskFileSystem files(drives);
  const Text source = cli::PathForRun(drives, options.sources[0]);
  try {
    const ImportedDataFile imported = ImportExchangeFile(files, source);
    files.WriteWhole(cli::PathForRun(drives, options.destination), imported.bytes);
    for (const RunProblem& problem : imported.problems) {
      std::cout << EncodeUtf8(messages::ProblemLine(problem)) << '\n';
    }
    return imported.problems.empty() ? kExitCompleted : kExitNotCompleted;
  } catch (const RunFault& fault) {
    std::cerr << EncodeUtf8(fault.message) << '\n';
  } catch (const FileError& error) {
    std::cerr << EncodeUtf8(messages::FileFailure(error)) << '\n';
  }
  return kExitNotCompleted;
}

int Convert(const cli::Options& options) {
  if (options.toJdf) return ToJdf(options);
  DriveTable drives = DriveTable::OfThisSystem();
  DiskFileSystem files(drives);
  const std::optional<Text> dataFolder =
      options.dataFolder ? UsableDataFolder(files, cli::PathForRun(drives, *options.dataFolder))
                         : UsableDataFolder(files);
  if (!dataFolder) {
    std::cerr << EncodeUtf8(messages::kNoSetting) << '\n';
    return kExitUsage;
  }
  Session session(files, MarkerFolder(), *dataFolder);
  if (options.dictionary) return Dictionary(options, session);
  if (options.check) return Check(options, session, drives);
  if (options.draw) return Draw(options, session, drives);
  // A folder as the only source converts every data file in it, as several sources do.
  if (options.sources.size() == 1 && !files.IsFolder(cli::PathForRun(drives, options.sources[0]))) {
    return ConvertOne(options, session, drives);
  }
  return ConvertBatch(options, session, drives);
}

}  // namespace

int main(int argc, char** argv) {
  koris::UseUtf8Console();
  const auto parsed = koris::cli::ParseOptions(koris::CommandLineArguments(argc, argv));
  if (std::holds_alternative<koris::cli::HelpWanted>(parsed)) {
    std::cout << koris::cli::kUsage;
    return kExitCompleted;
  }
  if (std::holds_alternative<koris::cli::VersionWanted>(parsed)) {
    std::cout << koris::cli::kVersion;
    return kExitCompleted;
  }
  if (const auto* usage = std::get_if<koris::cli::UsageError>(&parsed)) {
    std::cerr << "koris2nv-cli: " << usage->reason << '\n' << koris::cli::kUsage;
    return kExitUsage;
  }
  return Convert(std::get<koris::cli::Options>(parsed));
}
