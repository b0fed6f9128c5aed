#include "cli/command_line.h"

#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>

#include "cli/cli_options.h"
#include "cli/cli_paths.h"
#include "cli/delivery_output.h"
#include "cli/dictionary_output.h"
#include "cli/progress_line.h"
#include "cli/report_output.h"
#include "cli/terminal_host.h"
#include "conversion/batch_run.h"
#include "conversion/conversion_run.h"
#include "conversion/settings.h"
#include "drawing/delivery_text.h"
#include "drawing/drawing_run.h"
#include "exchange/exchange_import.h"
#include "pdf/pdf_document.h"
#include "platform/codec.h"
#include "run/messages.h"
#include "run/run_fault.h"

namespace koris::cli {
namespace {

// What a mode works on: the call's world and a session on the data folder it names.
struct ModeWork {
  const Options& options;
  const CallWorld& world;
  Session& session;
};

Text RunPath(const CallWorld& world, const std::string& argument) {
  return cli::PathForRun(world.files.Drives(), argument);
}

void PrintReport(const ModeWork& work, TextView status, const RunReport& report) {
  if (work.options.json) {
    PrintReportJson(work.world.out, status, report);
  } else {
    PrintReportLines(work.world.out, status, report);
  }
}

// The files of a batch run one after another, each with its heading and report as it ends (or
// its part of the JSON document), and the table at the end.
int RunFiles(const ModeWork& work, const std::vector<BatchItem>& items, TerminalHost& host,
             BatchWork what) {
  const CallWorld& world = work.world;
  std::optional<BatchJson> json;
  if (work.options.json) json.emplace(world.out);
  ProgressLine progress(items.size() > 1 && !json && world.errorIsTerminal, world.err);
  host.BeforeEachMessage([&] { progress.Clear(); });
  BatchProgress follow;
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
    PrintBatchHeading(world.out, item);
    PrintReportLines(world.out, host.Status(), report);
  };
  const std::vector<BatchRow> rows = RunBatch(work.session, items, host, follow, what);
  if (json) {
    json->Finish(rows);
  } else {
    PrintBatchSummary(world.out, rows, items.size());
  }
  return CompletedCount(rows) == rows.size() ? kExitCompleted : kExitNotCompleted;
}

// Each data file of a folder checked as a check of it alone would be.
int CheckFolder(const ModeWork& work, const Text& folder) {
  const std::vector<BatchItem> items = ListSources(work.session.files, {folder});
  // In JSON a folder without data files is the report's problem alone.
  std::ostream silent(nullptr);
  TerminalHost host({}, {}, std::nullopt, work.world.in,
                    work.options.json ? silent : work.world.err, false);
  return RunFiles(work, items, host, BatchWork::Check);
}

int Check(const ModeWork& work) {
  const Text source = RunPath(work.world, work.options.sources[0]);
  if (work.session.files.IsFolder(source)) return CheckFolder(work, source);
  const RunReport report = CheckRun(work.session, source);
  PrintReport(work, u"", report);
  return report.outcome == RunOutcome::Completed ? kExitCompleted : kExitNotCompleted;
}

int Dictionary(const ModeWork& work) {
  const auto result = DictionaryRun(work.session);
  if (const auto* problem = std::get_if<RunProblem>(&result)) {
    work.world.err << EncodeUtf8(problem->message) << '\n';
    return kExitNotCompleted;
  }
  const DictionaryReport& report = std::get<DictionaryReport>(result);
  if (work.options.json) {
    PrintDictionaryJson(work.world.out, report);
  } else {
    PrintDictionaryLines(work.world.out, report);
  }
  return report.HasFaults() ? kExitNotCompleted : kExitCompleted;
}

int ConvertOne(const ModeWork& work) {
  const CallWorld& world = work.world;
  TerminalHost host(RunPath(world, work.options.sources[0]),
                    RunPath(world, work.options.destination), work.options.createFolder, world.in,
                    world.err, world.inputIsTerminal);
  const RunReport report = ConversionRun(work.session, host);
  // As before the report: a run that ended early prints nothing but its message on stderr.
  if (work.options.json || report.outcome != RunOutcome::EndedEarly) {
    PrintReport(work, host.Status(), report);
  }
  return report.outcome == RunOutcome::Completed ? kExitCompleted : kExitNotCompleted;
}

int ConvertBatch(const ModeWork& work) {
  const CallWorld& world = work.world;
  const Text destination = RunPath(world, work.options.destination);
  if (DestinationIsFile(world.files, destination)) {
    world.err << EncodeUtf8(messages::DestinationIsFile(destination)) << '\n';
    return kExitUsage;
  }
  std::vector<Text> sources;
  for (const std::string& source : work.options.sources) {
    sources.push_back(RunPath(world, source));
  }
  TerminalHost host({}, {}, work.options.createFolder, world.in, world.err, world.inputIsTerminal);
  return RunFiles(work, PlanBatch(world.files, sources, destination), host, BatchWork::Convert);
}

int Convert(const ModeWork& work) {
  // A folder as the only source converts every data file in it, as several sources do.
  if (work.options.sources.size() == 1 &&
      !work.world.files.IsFolder(RunPath(work.world, work.options.sources[0]))) {
    return ConvertOne(work);
  }
  return ConvertBatch(work);
}

// The usage error of the call, as it is printed.
int UsageFault(const CallWorld& world, const UsageError& usage) {
  world.err << "koris2nv-cli: " << usage.reason << '\n' << kUsage;
  return kExitUsage;
}

// The pages of one log's sheet as a PDF file, written as it is made and put in place whole, or
// nothing and why: the message a run would give, or, in a build that cannot write PDF, where to
// print one from.
int DrawPdf(const ModeWork& work) {
  const CallWorld& world = work.world;
  if (!PdfWritable()) {
    world.err << EncodeUtf8(
                     u"この koris2nv-cli は PDF を書けません。柱状図は koris2nv の図のウィンドウの"
                     u"「印刷…」から、PDF に印刷するプリンターを選んで PDF にしてください。")
              << '\n';
    return kExitUsage;
  }
  try {
    const std::optional<RunProblem> problem =
        SaveLogPages(work.session, RunPath(world, work.options.sources[0]), work.options.page,
                     world.files, RunPath(world, work.options.destination), WritePdf);
    if (problem) {
      world.err << EncodeUtf8(problem->message) << '\n';
      return kExitNotCompleted;
    }
  } catch (const FileError& error) {
    world.err << EncodeUtf8(messages::FileFailure(error)) << '\n';
    return kExitNotCompleted;
  } catch (const std::runtime_error& error) {
    world.err << EncodeUtf8(delivery_text::PdfFailure(error.what())) << '\n';
    return kExitNotCompleted;
  }
  return kExitCompleted;
}

// The sheet of one log as an SVG file or a PDF file, or nothing and the message a run would give;
// with several sources, or a folder among them, a delivery's sheets into a folder.
int Draw(const ModeWork& work) {
  const CallWorld& world = work.world;
  std::vector<Text> sources;
  for (const std::string& source : work.options.sources) sources.push_back(RunPath(world, source));
  if (IsDelivery(world.files, sources)) {
    return DrawDeliverySheets(work.session, work.options, sources,
                              RunPath(world, work.options.destination), world);
  }
  if (const std::optional<UsageError> usage = SingleSheetUsage(work.options)) {
    return UsageFault(world, *usage);
  }
  if (IsPdfPath(work.options.destination)) return DrawPdf(work);
  try {
    const std::optional<RunProblem> problem =
        SaveLogSvg(work.session, sources[0], world.files, RunPath(world, work.options.destination));
    if (problem) {
      world.err << EncodeUtf8(problem->message) << '\n';
      return kExitNotCompleted;
    }
  } catch (const FileError& error) {
    world.err << EncodeUtf8(messages::FileFailure(error)) << '\n';
    return kExitNotCompleted;
  }
  return kExitCompleted;
}

// The data file an exchange file makes, written whole, or nothing and the message why. It needs
// no data folder.
int ToJdf(const Options& options, const CallWorld& world) {
  try {
    const ImportedDataFile imported =
        ImportExchangeFile(world.files, RunPath(world, options.sources[0]));
    world.files.WriteWhole(RunPath(world, options.destination), imported.bytes);
    for (const RunProblem& problem : imported.problems) {
      world.out << EncodeUtf8(messages::ProblemLine(problem)) << '\n';
    }
    return imported.problems.empty() ? kExitCompleted : kExitNotCompleted;
  } catch (const RunFault& fault) {
    world.err << EncodeUtf8(fault.message) << '\n';
  } catch (const FileError& error) {
    world.err << EncodeUtf8(messages::FileFailure(error)) << '\n';
  }
  return kExitNotCompleted;
}

// The mode run in a session on the data folder the call names, or on the setting's.
int InSession(const Options& options, const CallWorld& world, int (*mode)(const ModeWork&)) {
  const std::optional<Text> dataFolder =
      options.dataFolder ? UsableDataFolder(world.files, RunPath(world, *options.dataFolder))
                         : UsableDataFolder(world.files);
  if (!dataFolder) {
    world.err << EncodeUtf8(messages::kNoSetting) << '\n';
    return kExitUsage;
  }
  Session session(world.files, world.markerFolder(), *dataFolder);
  return mode({options, world, session});
}

int RunNamedMode(const Options& options, const CallWorld& world) {
  switch (options.mode) {
    case Mode::Convert:
      return InSession(options, world, Convert);
    case Mode::Check:
      return InSession(options, world, Check);
    case Mode::Dictionary:
      return InSession(options, world, Dictionary);
    case Mode::ToJdf:
      return ToJdf(options, world);
    case Mode::Draw:
      return InSession(options, world, Draw);
  }
  return kExitUsage;
}

}  // namespace

int RunCall(const std::vector<std::string>& args, const CallWorld& world) {
  const auto parsed = ParseOptions(args);
  if (std::holds_alternative<HelpWanted>(parsed)) {
    world.out << kUsage;
    return kExitCompleted;
  }
  if (std::holds_alternative<VersionWanted>(parsed)) {
    world.out << kVersion;
    return kExitCompleted;
  }
  if (const auto* usage = std::get_if<UsageError>(&parsed)) return UsageFault(world, *usage);
  return RunNamedMode(std::get<Options>(parsed), world);
}

}  // namespace koris::cli
