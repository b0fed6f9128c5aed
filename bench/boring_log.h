#pragma once
// The boring-log data file of the benchmark case: every section, filled to the case's size.
#include "case_plan.h"
#include "soil_names.h"

namespace koris::bench {

Text BoringLog(const CaseSize& size, const SoilNames& names, const std::vector<Text>& l23Keys,
               Random& random);

}  // namespace koris::bench
