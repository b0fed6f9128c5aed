#include "layers/soil_codes.h"

#include <cerrno>
#include <memory>

#include "layers/soil_dictionary.h"
#include "run/messages.h"
#include "run/run_fault.h"

namespace koris {
namespace {

constexpr char16_t kLockName[] = u"KISHITU.LCK";
// A run that leaves fewer codes than this for new names says how many.
constexpr long long kFewCodesLeft = 100;

// The dictionary of a session that keeps it between runs.
struct KeptDictionary : KeptState {
  explicit KeptDictionary(SoilDictionary kept) : dictionary(std::move(kept)) {}
  SoilDictionary dictionary;
};

// The session's kept dictionary, brought up to date with the files, or a new one for this run's
// names alone.
SoilDictionary& DictionaryForRun(RunContext& ctx, const std::vector<TextView>& names,
                                 std::optional<SoilDictionary>& ownOne) {
  Session& session = ctx.session;
  if (!session.keepBetweenRuns || ctx.Checking()) {
    return ownOne.emplace(ctx.Files(), ctx.DataFolder(), session.markerFolder, names);
  }
  auto* kept = dynamic_cast<KeptDictionary*>(session.keptDictionary.get());
  if (kept) {
    kept->dictionary.Refresh();
    return kept->dictionary;
  }
  session.keptDictionary = std::make_unique<KeptDictionary>(
      SoilDictionary(ctx.Files(), ctx.DataFolder(), session.markerFolder, std::nullopt));
  return static_cast<KeptDictionary&>(*session.keptDictionary).dictionary;
}

std::vector<Text> ResolveLocked(RunContext& ctx, const std::vector<NameEntry>& names,
                                SoilDictionary& dictionary) {
  std::vector<Text> codes;
  codes.reserve(names.size());
  try {
    for (const NameEntry& entry : names) {
      codes.push_back(dictionary.ResolveSoilCode(entry.name, entry.tag));
    }
  } catch (const SoilCodesExhausted&) {
    // Registrations that stop short of a name would leave the dictionaries half of what this log
    // needs: the user frees codes and runs the log again whole.
    throw;
  } catch (const RunFault&) {
    // The layers before the one at fault keep their registrations, as if each had been written
    // the moment it was made.
    if (!ctx.Checking()) dictionary.Save();
    throw;
  }
  // A check stops here: it reports what the run would register and writes none of it.
  if (!ctx.Checking()) dictionary.Save();
  for (const RunProblem& problem : dictionary.Problems()) ctx.report.problems.push_back(problem);
  ctx.report.registered = dictionary.Registered();
  const std::optional<long long> left = dictionary.CodesLeft();
  if (!ctx.report.registered.empty() && left && *left < kFewCodesLeft) ctx.report.codesLeft = left;
  return codes;
}

// The codes from a kept dictionary without the lock, when its main file is as this session last
// read or wrote it and holds every name: the main dictionary only grows, so those codes stay on
// disk whatever another run registers meanwhile, and nothing is to be written.
std::optional<std::vector<Text>> CodesWithoutWriting(RunContext& ctx,
                                                     const std::vector<NameEntry>& names) {
  if (!ctx.session.keepBetweenRuns || ctx.Checking()) return std::nullopt;
  auto* kept = dynamic_cast<KeptDictionary*>(ctx.session.keptDictionary.get());
  if (!kept || !kept->dictionary.MainAsLastSeen()) return std::nullopt;
  std::vector<Text> codes;
  codes.reserve(names.size());
  for (const NameEntry& entry : names) {
    std::optional<Text> code = kept->dictionary.MainCode(entry.name);
    if (!code) return std::nullopt;
    codes.push_back(std::move(*code));
  }
  return codes;
}

}  // namespace

std::unique_ptr<HeldLock> LockSoilDictionary(FileSystem& files, const Text& dataFolder,
                                             const LockTiming& timing) {
  const Text path = dataFolder + kLockName;
  try {
    return files.Lock(path, timing);
  } catch (const FileError& error) {
    if (error.op != FileOp::Lock || error.error != EBUSY) throw;
    throw RunFault(messages::DictionaryBusy(path), path);
  }
}

std::vector<Text> ResolveSoilCodes(RunContext& ctx, const std::vector<NameEntry>& names,
                                   const LockTiming& timing) {
  if (names.empty()) return {};
  if (auto codes = CodesWithoutWriting(ctx, names)) return std::move(*codes);
  const std::unique_ptr<HeldLock> lock = LockSoilDictionary(ctx.Files(), ctx.DataFolder(), timing);
  std::vector<TextView> wanted;
  wanted.reserve(names.size());
  for (const NameEntry& entry : names) wanted.push_back(entry.name);
  std::optional<SoilDictionary> ownOne;
  SoilDictionary& dictionary = DictionaryForRun(ctx, wanted, ownOne);
  try {
    return ResolveLocked(ctx, names, dictionary);
  } catch (...) {
    // What it holds may be ahead of the files now: the next run reads them again.
    ctx.session.keptDictionary.reset();
    throw;
  }
}

}  // namespace koris
