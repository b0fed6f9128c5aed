#pragma once
// The test and observation stages, in the order the run calls them. Each reads the data file from
// its top and writes its own file; nothing is written when the section is missing or has no
// records (nor, for X7.TXT, when it holds no entry). A section that ends too early, or a count
// that does not fit 16 bits, throws RunFault and leaves the stage's old file as it was.
#include "run/run_context.h"

namespace koris {

void RunPenetrationStage(RunContext& ctx);  // "$C", X5.TXT
void RunRemarkStage(RunContext& ctx);       // "$K", X12.TXT
void RunIntervalStage(RunContext& ctx);     // "$E", X6.TXT, reads "L23.txt" when it has records
void RunKeywordTextStage(RunContext& ctx);  // "$G", X7.TXT
// marker 'H' makes N8.TXT, marker 'W' makes N9.TXT.
void RunDatedReadingStage(RunContext& ctx, char16_t marker);

// All of them in order; the first fault ends the run with the files before it written.
void RunObservationStages(RunContext& ctx);

}  // namespace koris
