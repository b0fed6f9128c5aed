#pragma once
// The lines of the data file's header "$Z" and the slots of the title files Titl01.txt and
// Titl02.txt by name, each counted from 1 as the files count them. The data file names its lines
// by number only: a name says what the header stage makes of the line (a title slot, a lookup)
// and what the exchange import puts there.
#include <cstddef>
#include <vector>

#include "platform/text.h"

namespace koris {

inline constexpr int kHeaderLines = 33;

enum class HeaderLine {
  SurveyName = 1,
  ProjectName = 2,
  BoringName = 3,
  Client = 4,
  SiteAddress = 5,
  SurveyStartYear = 6,  // the era year
  SurveyStartMonth = 7,
  SurveyStartDay = 8,
  SurveyEndYear = 9,  // the era year
  SurveyEndMonth = 10,
  SurveyEndDay = 11,
  ElevationDatum = 12,   // looked up in L1.TXT
  GroundElevation = 13,  // with its sign
  TotalLength = 16,
  Line17 = 17,  // carried to Titl01.txt, its meaning unknown
  Angle = 18,
  Direction = 19,
  GroundSlope = 20,
  Machine = 21,  // looked up in L2.TXT
  HammerDrop = 22,
  Pump = 23,
  SiteAgent = 31,
  CoreExaminer = 32,
  BoringChief = 33,
};

inline constexpr int kTitl01Slots = 23;
inline constexpr int kTitl02Slots = 41;

enum class Titl01Slot {
  SurveyName = 1,
  SurveyStartYear = 4,  // the Western year with its sign space
  SurveyStartMonth = 5,
  SurveyStartDay = 6,
  SurveyEndYear = 7,  // the Western year with its sign space
  SurveyEndMonth = 8,
  SurveyEndDay = 9,
  BoringName = 10,
  Client = 17,
  SiteAgent = 18,
  CoreExaminer = 19,
  TotalLength = 21,
  Line17 = 22,
};

enum class Titl02Slot {
  SiteAddress = 1,
  Direction = 15,
  Angle = 16,
  ElevationDatumCode = 17,
  ElevationDatum = 18,
  GroundElevation = 19,  // without a "+"
  BoringChief = 20,
  GroundSlope = 28,
  HammerDrop = 29,
  Pump = 30,
  MachineCode = 31,
  Machine = 32,
};

// Where a numbered line or slot sits in a list of them: lists of header lines start with line 1,
// lists of slots keep an unused place 0 so that a slot's number is its place.
inline std::size_t IndexOf(HeaderLine line) { return static_cast<std::size_t>(line) - 1; }
inline std::size_t IndexOf(Titl01Slot slot) { return static_cast<std::size_t>(slot); }
inline std::size_t IndexOf(Titl02Slot slot) { return static_cast<std::size_t>(slot); }

}  // namespace koris
