#include "conversion/conversion_run.h"

#include <algorithm>
#include <exception>

#include "conversion/header_stage.h"
#include "conversion/validate_path.h"
#include "exchange/exchange_import.h"
#include "layers/dictionary_survey.h"
#include "layers/layer_stage.h"
#include "observations/stages.h"
#include "platform/codec.h"
#include "run/lookup_tables.h"
#include "run/messages.h"
#include "run/run_context.h"
#include "run/run_fault.h"
#include "text/fields.h"

namespace koris {
namespace {

// A search that fails (rather than finding nothing) throws FileError naming the source.
bool SourceFileExists(const FileSystem& files, const Text& source) {
  if (TrimSpaces(source).empty()) return false;
  return !files.FindEntry(source, false).empty();
}

// The folder levels of a validated destination, outermost first: "C:\A", "C:\A\B", ...
std::vector<Text> FolderLevels(const Text& destination) {
  const int backslashes = FieldCount(destination, u"\\");
  std::vector<Text> parts(static_cast<std::size_t>(backslashes) + 2);
  SplitFields(destination, u"\\", parts);
  std::vector<Text> levels;
  Text probe = parts[1];
  // The last part is empty (the text ends with "\"): the whole path is probed by then.
  for (int i = 2; i <= backslashes; ++i) {
    probe += u"\\" + parts[static_cast<std::size_t>(i)];
    levels.push_back(probe);
  }
  return levels;
}

// One question at the first missing level; on Yes that level and every one below it is made,
// outermost first (a level another run made meanwhile counts as made). False when the user
// declines. Each level is searched once: in a batch the first missing level is the log's folder,
// beside a thousand others.
bool EnsureDestinationFolder(FileSystem& files, RunHost& host, const Text& destination) {
  const std::vector<Text> levels = FolderLevels(destination);
  const auto missing = std::find_if(levels.begin(), levels.end(), [&](const Text& level) {
    return files.FindEntry(level, true).empty();
  });
  if (missing == levels.end()) return true;
  if (host.ShowMessage(messages::kCreateFolder, BoxKind::YesNoQuestion, std::nullopt) !=
      BoxAnswer::Yes) {
    return false;
  }
  std::for_each(missing, levels.end(), [&](const Text& level) { files.MakeFolder(level); });
  return true;
}

// An exchange file becomes the text of a data file before any stage, so a file that cannot be
// imported writes nothing; what the import notes joins the run's problems, and what the sheet
// shows beyond the data file joins the reading.
bool ImportExchangeSource(RunContext& ctx) {
  if (!IsExchangeFile(ctx.sourcePath)) return false;
  ImportedDataFile imported = ImportExchangeFile(ctx.Files(), ctx.sourcePath);
  ctx.sourceText = std::make_shared<const DataFileText>(DecodeCp932(imported.bytes));
  for (RunProblem& problem : imported.problems) ctx.report.problems.push_back(std::move(problem));
  if (ctx.reading) ctx.reading->exchange = std::move(imported.reading);
  return true;
}

// The sections an exchange file has no counterpart of are told as such, not as missing.
void NoteNotImported(RunReport& report) {
  for (OutputReport& output : report.outputs) {
    const char16_t section = output.Section();
    const bool noCounterpart = section == u'E' || section == u'G' || section == u'H';
    if (noCounterpart && output.state == OutputState::SectionMissing) {
      output.state = OutputState::NotImported;
    }
  }
}

void RunStages(RunContext& ctx) {
  const bool imported = ImportExchangeSource(ctx);
  ctx.tables = LoadLookupTables(ctx.Files(), ctx.DataFolder());
  if (!RunHeaderStage(ctx)) throw RunFault(messages::NoHeader(ctx.sourcePath), ctx.sourcePath);
  RunLayerStage(ctx);
  RunObservationStages(ctx);
  if (imported) NoteNotImported(ctx.report);
}

// Runs steps of the run; a fault comes back as the problem that ends it.
template <typename Steps>
std::optional<RunProblem> FaultOf(const Text& source, Steps&& steps) {
  try {
    steps();
  } catch (const RunFault& runFault) {
    return runFault.Problem();
  } catch (const FileError& error) {
    return FileProblem(error);
  } catch (const std::exception&) {
    // Out of memory on a huge line and the like: still one message and an orderly end.
    return RunProblem{messages::Unexpected(source), source};
  }
  return std::nullopt;
}

// Why the source cannot be converted: a fault while searching for it, or its absence.
std::optional<RunProblem> SourceProblem(const FileSystem& files, const Text& source) {
  bool found = false;
  if (auto fault = FaultOf(source, [&] { found = SourceFileExists(files, source); })) return fault;
  if (!found) {
    return RunProblem{
        .message = messages::kNoSource, .file = source, .kind = ProblemKind::NoSource};
  }
  return std::nullopt;
}

Text ProblemList(const std::vector<RunProblem>& problems) {
  Text list;
  for (const RunProblem& problem : problems) {
    if (!list.empty()) list += u"\n\n";
    list += problem.message;
  }
  return list;
}

RunReport EndedEarly(RunReport report, RunProblem problem) {
  report.problems.push_back(std::move(problem));
  report.outcome = RunOutcome::EndedEarly;
  return report;
}

RunOutcome OutcomeOf(const RunReport& report) {
  return report.problems.empty() ? RunOutcome::Completed : RunOutcome::CompletedWithProblems;
}

}  // namespace

BoxKind StopBox(const RunProblem& problem) {
  return problem.kind == ProblemKind::NoSource ? BoxKind::Plain : BoxKind::Exclamation;
}

RunReport ConversionRun(Session& session, RunHost& host) {
  host.SetStatus(messages::kBusy);
  host.ProcessPendingEvents();

  Text destination = host.DestinationText();
  RunReport report = RunReport::Begun(host.SourceText(), destination, false);
  if (!ValidatePath(destination, session.files.Drives(), host)) {
    host.ShowMessage(messages::kBadPath, BoxKind::Exclamation, host.DestinationText());
    host.FocusDestination();
    host.SetStatus(u"");
    return EndedEarly(std::move(report), {messages::kBadPath, host.DestinationText()});
  }

  const Text source = host.SourceText();
  if (auto problem = SourceProblem(session.files, source)) {
    host.ShowMessage(problem->message, StopBox(*problem), std::nullopt);
    host.SetStatus(u"");
    return EndedEarly(std::move(report), std::move(*problem));
  }

  // The output goes into the folder that was checked and made: the validated text, which
  // already ends with "\".
  RunContext ctx(session, source, destination, RunMode::Write);
  bool declined = false;
  bool busy = false;
  const std::optional<RunProblem> fault = FaultOf(source, [&] {
    if (!EnsureDestinationFolder(session.files, host, destination)) {
      declined = true;
      return;
    }
    host.SetBusyPointer(true);
    busy = true;
    RunStages(ctx);
  });
  if (declined) {
    host.SetStatus(u"");
    return EndedEarly(std::move(ctx.report), {messages::kFolderNotMade, destination});
  }
  if (fault) {
    host.ShowMessage(fault->message, StopBox(*fault), std::nullopt);
    host.SetStatus(u"");
    if (busy) host.SetBusyPointer(false);
    return EndedEarly(std::move(ctx.report), *fault);
  }

  ctx.report.outcome = OutcomeOf(ctx.report);
  if (ctx.report.outcome == RunOutcome::CompletedWithProblems) {
    host.ShowMessage(ProblemList(ctx.report.problems), BoxKind::Exclamation, std::nullopt);
    host.SetStatus(messages::kDoneWithProblems);
    host.SetBusyPointer(false);
    return std::move(ctx.report);
  }
  host.SetStatus(messages::kDone);
  host.SetBusyPointer(false);
  return std::move(ctx.report);
}

RunReport CheckRun(Session& session, const Text& source, LogReading* reading) {
  RunReport report = RunReport::Begun(source, {}, true);
  if (auto problem = SourceProblem(session.files, source)) {
    return EndedEarly(std::move(report), std::move(*problem));
  }

  RunContext ctx(session, source, {}, RunMode::Check);
  ctx.reading = reading;
  if (auto fault = FaultOf(source, [&] { RunStages(ctx); })) {
    return EndedEarly(std::move(ctx.report), std::move(*fault));
  }
  ctx.report.outcome = OutcomeOf(ctx.report);
  return std::move(ctx.report);
}

std::variant<DictionaryReport, RunProblem> DictionaryRun(Session& session) {
  DictionaryReport report;
  if (auto fault = FaultOf(session.dataFolder,
                           [&] { report = SurveyDictionary(session.files, session.dataFolder); })) {
    return std::move(*fault);
  }
  return report;
}

}  // namespace koris
