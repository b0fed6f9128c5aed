#pragma once
// What the stages read from a log, kept for a picture of it: each value as the stage reads or
// makes it for its file, so the picture shows what the files will carry.
#include <array>
#include <vector>

#include "platform/text.h"

namespace koris {

struct DepthText {
  Text depth;  // trimmed, as the data file gives it
  Text text;
};

struct LayerReading {
  Text depth;  // the layer's bottom
  Text name;
  Text code;  // as X1.TXT carries it
};

struct RangeReading {
  Text top;    // where the range begins: the bottom of the record above its first record
  Text depth;  // where it ends
  Text text;
};

struct DateParts {
  Text year;  // with its sign space, as the title file keeps it
  Text month;
  Text day;
};

struct WaterLevelReading {
  Text depth;
  DateParts date;  // as N9.TXT carries it
};

// The header as the title files carry it, untrimmed as the header stage fills them.
struct HeaderReading {
  Text surveyName;
  Text boringName;
  Text client;
  Text siteAddress;
  Text elevationDatum;
  Text groundElevation;  // without a "+"
  Text totalLength;
  DateParts surveyStart;
  DateParts surveyEnd;
  Text angle;
  Text direction;
  Text groundSlope;
  Text machine;
  Text hammerDrop;
  Text pump;
  Text siteAgent;
  Text coreExaminer;
  Text boringChief;
};

// A "$C" test's readings as the data file gives them, trimmed: blows, or blows/penetration.
struct BlowReadings {
  Text whole;                      // the whole test
  std::array<Text, 3> increments;  // each 10 cm
};

struct LogReading {
  HeaderReading header;
  std::vector<LayerReading> layers;            // the named "$A" records, in order
  std::vector<RangeReading> ranges;            // X3.TXT's entries
  std::vector<DepthText> nValues;              // "$C": the N value X5.TXT carries at its depth
  std::vector<DepthText> remarks;              // "$K": the remark from its start depth
  std::vector<WaterLevelReading> waterLevels;  // "$W"
  std::vector<BlowReadings> blows;             // "$C": each test's readings, as nValues
};

}  // namespace koris
