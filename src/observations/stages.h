#pragma once
// The test and observation stages, each writing its own file.
#include "conversion/run_context.h"

namespace koris {

void RunPenetrationStage(RunContext& ctx);    // "$C" to "X5.TXT"
void RunRemarkStage(RunContext& ctx);         // "$K" to "X12.TXT"
void RunIntervalStage(RunContext& ctx);       // "$E" to "X6.TXT"
void RunKeywordTextStage(RunContext& ctx);    // "$G" to "X7.TXT"
void RunDatedReadingStages(RunContext& ctx);  // "$H" to "N8.TXT", "$W" to "N9.TXT"

}  // namespace koris
