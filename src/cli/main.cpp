// koris2nv-cli: conversion runs without the window, a check, or several files in one call.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_paths.h"
#include "cli/report_output.h"
#include "cli/terminal_host.h"
#include "conversion/batch_run.h"
#include "conversion/conversion_run.h"
#include "conversion/settings.h"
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

int Check(const cli::Options& options, Session& session, const DriveTable& drives) {
  const RunReport report = CheckRun(session, cli::PathForRun(drives, options.sources[0]));
  PrintReport(options, u"", report);
  return report.outcome == RunOutcome::Completed ? kExitCompleted : kExitNotCompleted;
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
  const std::vector<BatchRow> rows =
      RunBatch(session, PlanBatch(session.files, sources, destination), host,
               [&](const BatchItem& item, const RunReport& report) {
                 if (json) {
                   json->Add(host.Status(), report);
                   return;
                 }
                 cli::PrintBatchHeading(std::cout, item);
                 cli::PrintReportLines(std::cout, host.Status(), report);
               });
  if (json) {
    json->Finish(rows);
  } else {
    cli::PrintBatchSummary(std::cout, rows);
  }
  return CompletedCount(rows) == rows.size() ? kExitCompleted : kExitNotCompleted;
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
  if (options.check) return Check(options, session, drives);
  if (options.sources.size() == 1) return ConvertOne(options, session, drives);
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
