#pragma once
// The "$A" stage: X1.TXT with soil codes and X3.TXT with range codes.
#include <optional>
#include <vector>

#include "layers/soil_dictionary.h"
#include "run/run_context.h"

namespace koris {

struct NameEntry {
  Text name;   // trimmed line 2
  Text depth;  // trimmed line 1
  Text tag;
};

struct RangeEntry {
  Text text;
  Text depth;
  Text top;  // the depth of the record above the one the entry began in ("0" for the first)
};

// Collects ranges across records: "P", "～", "Q" make one entry "P～Q" with the depth of "Q".
class RangeList {
 public:
  void Add(TextView trimmedLine4, TextView trimmedLine1);
  const std::vector<RangeEntry>& Entries() const { return entries_; }

 private:
  std::vector<RangeEntry> entries_;
  bool pending_ = false;
  Text lastDepth_ = u"0";
};

// The tag of a trimmed line 3: the text after the first "@", or four spaces without one.
Text LayerTag(TextView trimmedLine3);

Text FormatX1Line(long long recordNumber, TextView depth, TextView code, TextView name);
// The X3 line of one range entry, or nothing for a blank text.
std::optional<Text> FormatX3Line(long long recordNumber, TextView depth, TextView text,
                                 const LookupTable& l4);

void RunLayerStage(RunContext& ctx);

}  // namespace koris
