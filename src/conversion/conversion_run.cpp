#include "conversion/conversion_run.h"

#include <exception>

#include "conversion/header_stage.h"
#include "conversion/validate_path.h"
#include "layers/layer_stage.h"
#include "observations/stages.h"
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

// One question at the first missing level; on Yes every missing level is made, outermost first.
// False when the user declines.
bool EnsureDestinationFolder(FileSystem& files, RunHost& host, const Text& destination) {
  const std::vector<Text> levels = FolderLevels(destination);
  bool missing = false;
  for (const Text& level : levels) {
    if (files.FindEntry(level, true).empty()) {
      missing = true;
      break;
    }
  }
  if (!missing) return true;
  if (host.ShowMessage(messages::kCreateFolder, kYesNoQuestion, std::nullopt) != kAnswerYes) {
    return false;
  }
  for (const Text& level : levels) {
    if (files.FindEntry(level, true).empty()) files.MakeFolder(level);
  }
  return true;
}

void RunStages(RunContext& ctx) {
  ctx.tables = LoadLookupTables(ctx.Files(), ctx.DataFolder());
  if (!RunHeaderStage(ctx)) throw RunFault(messages::NoHeader(ctx.sourcePath));
  RunLayerStage(ctx);
  RunObservationStages(ctx);
}

Text ProblemList(const std::vector<Text>& problems) {
  Text list;
  for (const Text& problem : problems) {
    if (!list.empty()) list += u"\n\n";
    list += problem;
  }
  return list;
}

}  // namespace

RunOutcome ConversionRun(Session& session, RunHost& host) {
  host.SetStatus(messages::kBusy);
  host.ProcessPendingEvents();

  Text destination = host.DestinationText();
  if (!ValidatePath(destination, session.files.Drives(), host)) {
    host.ShowMessage(messages::kBadPath, kOkExclamation, host.DestinationText());
    host.FocusDestination();
    host.SetStatus(u"");
    return RunOutcome::EndedEarly;
  }

  const Text source = host.SourceText();
  bool sourceFound = false;
  try {
    sourceFound = SourceFileExists(session.files, source);
  } catch (const FileError& error) {
    host.ShowMessage(messages::FileFailure(error), kOkExclamation, std::nullopt);
    host.SetStatus(u"");
    return RunOutcome::EndedEarly;
  }
  if (!sourceFound) {
    host.ShowMessage(messages::kNoSource, kOk, std::nullopt);
    host.SetStatus(u"");
    return RunOutcome::EndedEarly;
  }

  // The output goes into the folder that was checked and made: the validated text, which
  // already ends with "\".
  RunContext ctx{session, source, destination, destination, {}, {}, {}, {}};
  bool busy = false;
  Text fault;
  try {
    if (!EnsureDestinationFolder(session.files, host, destination)) {
      host.SetStatus(u"");
      return RunOutcome::EndedEarly;
    }
    host.SetBusyPointer(true);
    busy = true;
    RunStages(ctx);
  } catch (const RunFault& runFault) {
    fault = runFault.message;
  } catch (const FileError& error) {
    fault = messages::FileFailure(error);
  } catch (const std::exception&) {
    // Out of memory on a huge line and the like: still one message and an orderly end.
    fault = messages::Unexpected(source);
  }
  if (!fault.empty()) {
    host.ShowMessage(fault, kOkExclamation, std::nullopt);
    host.SetStatus(u"");
    if (busy) host.SetBusyPointer(false);
    return RunOutcome::EndedEarly;
  }

  if (!ctx.problems.empty()) {
    host.ShowMessage(ProblemList(ctx.problems), kOkExclamation, std::nullopt);
    host.SetStatus(messages::kDoneWithProblems);
    host.SetBusyPointer(false);
    return RunOutcome::CompletedWithProblems;
  }
  session.completionShown = 1;
  host.SetStatus(messages::kDone);
  host.SetBusyPointer(false);
  return RunOutcome::Completed;
}

}  // namespace koris
