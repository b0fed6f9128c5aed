#include "observations/stages.h"

namespace koris {

void RunObservationStages(RunContext& ctx) {
  RunPenetrationStage(ctx);
  RunRemarkStage(ctx);
  RunIntervalStage(ctx);
  RunKeywordTextStage(ctx);
  RunDatedReadingStage(ctx, u'H');
  RunDatedReadingStage(ctx, u'W');
}

}  // namespace koris
