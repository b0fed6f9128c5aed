#include "layers/soil_codes.h"

#include <cerrno>

#include "layers/soil_dictionary.h"
#include "run/messages.h"
#include "run/run_fault.h"

namespace koris {
namespace {

constexpr char16_t kLockName[] = u"KISHITU.LCK";

LockFile LockDictionary(FileSystem& files, const Text& path, const LockTiming& timing) {
  try {
    return LockFile(files, path, timing);
  } catch (const FileError& error) {
    if (error.op != FileOp::Lock || error.error != EBUSY) throw;
    throw RunFault(messages::DictionaryBusy(path));
  }
}

}  // namespace

std::vector<Text> ResolveSoilCodes(RunContext& ctx, const std::vector<NameEntry>& names,
                                   const LockTiming& timing) {
  if (names.empty()) return {};
  const LockFile lock = LockDictionary(ctx.Files(), ctx.DataFolder() + kLockName, timing);
  std::vector<TextView> wanted;
  wanted.reserve(names.size());
  for (const NameEntry& entry : names) wanted.push_back(entry.name);
  SoilDictionary dictionary(ctx.Files(), ctx.DataFolder(), ctx.session.markerFolder,
                            std::move(wanted));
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
    dictionary.Save();
    throw;
  }
  dictionary.Save();
  for (const Text& problem : dictionary.Problems()) ctx.problems.push_back(problem);
  return codes;
}

}  // namespace koris
