#pragma once
// The soil names of the benchmark case and the two dictionary files that hold them.
#include <vector>

#include "case_plan.h"

namespace koris::bench {

struct SoilNames {
  std::vector<Text> main;       // one per main dictionary record, before any qualifier
  std::vector<Text> extension;  // one per extension record; none of them is in main
  std::vector<Text> fresh;      // names that neither dictionary holds
  std::vector<Text> tags;
};

SoilNames PlanSoilNames(const CaseSize& size, Random& random);

// "KISHITU.TXT": codes in all three bands, sorted by code as a dictionary kept by hand would be.
Text MainDictionary(const SoilNames& names, Random& random);

// "XKISHITU.TXT": ascending codes below 2000, then a tail of codes from 5000 on, so the names
// registered by a run get the codes 2000 and up.
Text ExtensionDictionary(const SoilNames& names, Random& random);

}  // namespace koris::bench
