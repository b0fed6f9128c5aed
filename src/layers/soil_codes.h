#pragma once
// The dictionary phase of the layer stage: every layer name resolved to its soil code while the
// run holds the dictionary lock.
#include <memory>
#include <vector>

#include "layers/layer_stage.h"
#include "platform/file_system.h"
#include "run/run_context.h"

namespace koris {

// Holds the lock file "KISHITU.LCK" in DataFolder while it lives, so whoever reads or extends
// the dictionary meanwhile sees both files whole, as no run or as a whole run left them. Throws
// RunFault naming the lock file when another holder keeps it longer than the wait.
std::unique_ptr<HeldLock> LockSoilDictionary(FileSystem& files, const Text& dataFolder,
                                             const LockTiming& timing = {});

// The codes of the named layers, in order. The lock file "KISHITU.LCK" in DataFolder is held
// from before the dictionary is read until its files are written, so runs that share the data
// folder never lose one another's registrations. A name that cannot be written ends the run
// after the registrations of the names before it are written; a new name for which no code below
// 4000 is free ends it with nothing written. Throws RunFault naming the lock
// file when another run holds it longer than the wait. The names the main dictionary gains go
// into the run's report, with the codes left when they are few; a check reports them and writes
// nothing. A session that keeps its
// dictionary between runs (a batch) reuses it, read again where another program changed a file;
// a log whose names the unchanged main dictionary all holds needs neither the lock nor a write.
std::vector<Text> ResolveSoilCodes(RunContext& ctx, const std::vector<NameEntry>& names,
                                   const LockTiming& timing = {});

}  // namespace koris
