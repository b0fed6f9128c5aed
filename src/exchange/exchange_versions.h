#pragma once
// The element names of the boring exchange format, by the version of its DTD (BED0110.DTD,
// BED0200/0201/0210.DTD, BED0300.DTD, BED0400.DTD): the same records under other names.
#include <array>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "run/log_reading.h"

namespace koris {

enum class DtdVersion { V110, V2, V300, V400 };

// The version a root's DTD_version attribute names ("1.10", "2.00", "2.01", "2.10", "3.00",
// "4.00"); nothing for any other.
std::optional<DtdVersion> VersionNamed(TextView attribute);

// A rock class's judgement table and its intervals. A table of items (岩級区分, 破砕度) is one
// record whose rows each begin with a code; every other table gives a record per row.
struct ClassNames {
  TextView table;
  TextView tableItem;  // empty for a table without items
  TextView tableCode;
  TextView tableSymbol;
  TextView tableName;  // empty for a table of items
  TextView tableDescription;
  TextView interval;
  TextView intervalTop;  // empty where an interval runs from the one above
  TextView intervalBottom;
  TextView intervalCode;
};

// A measure of the core per metre, by its bottom depth.
struct MeasureNames {
  TextView record;
  TextView bottom;
  TextView value;
};

// RQD, コア採取率 and 最大コア長, in that order wherever they are kept by measure.
inline constexpr std::size_t kCoreMeasures = 3;

// The records of コア情報 the import reads and their fields.
struct RecordNames {
  TextView layer;  // one per layer, by its bottom depth
  TextView layerBottom;
  TextView layerName;
  TextView layerSymbol;  // empty where the version has none
  TextView colour;       // colour intervals, by their bottom depths
  TextView colourBottom;
  TextView colourName;
  TextView remark;  // observation remarks, from a top to a bottom depth
  TextView remarkTop;
  TextView remarkBottom;
  TextView remarkText;
  TextView test;  // standard penetration tests
  TextView testStart;
  std::array<TextView, 3> incrementBlows;
  std::array<TextView, 3> incrementPenetration;
  TextView totalBlows;
  TextView totalPenetration;
  bool millimetres = false;  // penetrations in millimetres (4.00), else centimetres
  TextView water;            // water levels in the hole
  TextView waterLevel;
  TextView waterDate;   // one date "YYYY-MM-DD", or empty where the version splits it:
  TextView waterMonth;  // month and day of their own (1.10)
  TextView waterDay;
  TextView waterKindRemark;  // what kind of level it is, in words ("水位無し"); empty before 2.x

  // The records of the sheet's columns that no section of a data file holds.
  TextView soilClass;  // 地盤材料の工学的分類, by bottom depths
  TextView soilClassBottom;
  TextView soilClassSymbol;
  TextView state;  // 相対密度・相対稠度, by bottom depths: a code and words for each
  TextView stateBottom;
  TextView densityCode;
  TextView densityText;
  TextView consistencyCode;
  TextView consistencyText;
  TextView sample;
  TextView sampleTop;
  TextView sampleBottom;
  TextView sampleNumber;
  TextView sampleMethod;  // in words; its code names no method the import could print
  TextView sampleTests;   // repeated, each one test or a list of them
  TextView drilling;      // how deep the hole was on a day
  TextView drillingDate;
  TextView drillingDepth;
  TextView drillingCasing;
  TextView remarkRule;  // where the remarks' column is ruled
  TextView remarkRuleBottom;
  // The in-situ tests, each at a depth or over an interval, with its main result.
  TextView loadingTest;
  TextView loadingDepth;
  TextView loadingModulus;
  TextView permeabilityTest;
  TextView permeabilityTop;
  TextView permeabilityBottom;
  TextView permeabilityCoefficient;
  TextView lugeonTest;
  TextView lugeonTop;
  TextView lugeonBottom;
  TextView lugeonValue;
  TextView pWaveTest;
  TextView pWaveTop;
  TextView pWaveBottom;
  TextView pWaveVelocity;
  TextView sWaveTest;
  TextView sWaveTop;
  TextView sWaveBottom;
  TextView sWaveVelocity;
  TextView otherTest;  // named by the file
  TextView otherTestName;
  TextView otherTestTop;
  TextView otherTestBottom;
  TextView otherTestResult;
  TextView loggingResult;  // the groundwater logging's finding per interval
  TextView loggingTop;
  TextView loggingBottom;
  TextView loggingText;

  std::array<ClassNames, kRockClassKinds> classes;  // by RockClassKind; empty names where the
                                                    // version has no such class
  std::array<MeasureNames, kCoreMeasures> measures;
};

// Where the import's own header texts stand, from the root: the survey's period, the hole's
// mouth and length, and the title's texts that no line of a data file holds.
struct HeaderPaths {
  TextView startDate;  // "YYYY-MM-DD", or empty where the version splits it into three
  TextView endDate;
  std::array<TextView, 3> start;  // year, month, day (1.10)
  std::array<TextView, 3> end;
  TextView elevation;
  TextView totalLength;
  TextView company;
  TextView chiefEngineer;
  std::array<TextView, 3> longitude;  // degrees, minutes, seconds
  std::array<TextView, 3> latitude;
  TextView datum;  // a code: 0 the Tokyo datum, 1 JGD2000, 2 JGD2011
  TextView form;   // 柱状図様式: the sheet the log is drawn on

  // Every path above that the version has.
  std::vector<TextView> All() const;
};

inline constexpr char16_t kRootElement[] = u"ボーリング情報";
inline constexpr char16_t kVersionAttribute[] = u"DTD_version";
inline constexpr char16_t kCoreElement[] = u"コア情報";

const RecordNames& RecordNamesOf(DtdVersion version);
const HeaderPaths& HeaderPathsOf(DtdVersion version);

// Every version, the declared one first: published files name records and fields under another
// version's names than they declare, so each is looked for under every known name, the declared
// version's tried first.
std::array<DtdVersion, 4> VersionsTriedFor(DtdVersion declared);

}  // namespace koris
