#pragma once
// The sections of a data file made from a BoringLog: the header "$Z" through the map, the layers
// "$A", the penetration tests "$C", the remarks "$K" and the water levels "$W", each as its stage
// reads it.
#include <vector>

#include "exchange/boring_log.h"
#include "exchange/header_map.h"
#include "run/run_report.h"

namespace koris {

struct DataFileSection {
  char16_t marker = 0;
  long long count = 0;  // what the marker line announces
  std::vector<Text> lines;
};

struct ImportedSections {
  std::vector<DataFileSection> sections;  // in the order they are written; empty ones left out
  std::vector<RunProblem> problems;       // what the run goes on with
};

// A record that cannot be read is left out and becomes a problem. Throws RunFault naming file for
// a section whose count does not fit 16 bits.
ImportedSections SectionsOf(const BoringLog& log, const HeaderMap& map, const Text& file);

}  // namespace koris
