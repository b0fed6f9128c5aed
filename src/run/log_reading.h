#pragma once
// What the stages read from a log, kept for a picture of it: each value as the stage reads or
// makes it for its file, so the picture shows what the files will carry; and what an exchange
// file gives beyond a data file.
#include <array>
#include <cstddef>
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

// What the file says of an interval of the log.
struct IntervalText {
  Text top;  // where the interval begins: the bottom of the one above, 0.00 for the first
  Text bottom;
  Text text;
};

// A sample taken from the hole.
struct SampleReading {
  Text top;
  Text bottom;  // empty where the file gives none
  Text number;  // as the file names the sample
  Text method;  // in the file's words; empty where it gives only a code, which names no method
  Text tests;   // what it was tested for, as the file lists them ("比重,粒度")
};

// An in-situ test and its main result.
struct InSituReading {
  Text test;      // the record's own name, or the name the file gives an other test
  Text top;       // its depth, or where its interval begins
  Text bottom;    // empty for a test at one depth
  Text quantity;  // what the result is (変形係数, 透水係数, ...); empty for an other test's
  Text result;    // as written
  Text unit;      // kN/m², m/s, Lu; empty where the result is words or carries its own
};

// How deep the hole was drilled by the end of a day.
struct DrillingDay {
  Text date;  // month/day, as far as the file knows it: "1/8", "1/"
  Text depth;
  Text casing;  // the casing's bottom that day; empty where not given
};

// The title's texts that no line of a data file holds.
struct TitleReading {
  Text company;
  Text chiefEngineer;
  Text longitude;  // degrees, minutes and seconds as the file gives them: 135°45′46.77″
  Text latitude;
  Text datum;  // the datum of the two: 日本測地系, JGD2000 or JGD2011
};

// The classes a rock log gives its cores, each as a code that a judgement table explains.
enum class RockClassKind : std::size_t {
  Weathering,  // 風化
  Alteration,  // 変質 (熱水変質)
  Hardness,    // 硬軟
  Fractures,   // 割れ目
  CoreShape,   // コア形状
  Crushing,    // 破砕度 (4.00)
  RockMass,    // 岩級区分
};
inline constexpr std::size_t kRockClassKinds = 7;

// A class over an interval of the log.
struct RockClassInterval {
  Text top;  // the bottom of the interval above, 0.00 for the first; 破砕度 gives its own
  Text bottom;
  Text code;    // as written
  Text symbol;  // as shown: the judgement table's symbol, else the code; empty for no class
};

// One class of a judgement table, as the file writes it.
struct JudgementRow {
  Text code;
  Text symbol;
  Text name;                       // 区分; empty for a table of items
  std::vector<Text> descriptions;  // 説明: one per item for a table of items, else at most one
  bool standard = false;           // a row of the standard table, for a code the file's lacks
};

// A class's judgement table: the file's rows, then the standard rows for the codes it lacks where
// the log uses any of them.
struct JudgementTable {
  std::vector<Text> items;  // what a table of items (岩級区分, 破砕度) judges, in its order
  std::vector<JudgementRow> rows;
};

// What a rock log gives beyond a soil log's columns.
struct RockReading {
  Text formCode;          // 柱状図様式 as written
  bool rockForm = false;  // drawn on the rock sheet
  std::array<std::vector<RockClassInterval>, kRockClassKinds> classes;  // by RockClassKind
  std::array<JudgementTable, kRockClassKinds> tables;                   // by RockClassKind
  // Per metre, values as written.
  std::vector<IntervalText> rqd;            // %
  std::vector<IntervalText> coreRecovery;   // コア採取率, %
  std::vector<IntervalText> maxCoreLength;  // cm
  std::vector<Text> notes;  // a sentence per record left out, code no table has, repeated code
};

// What only an exchange file gives the sheet; empty for a data file. Depths are written as the
// data file writes them (4.15, 12.00), every other text as the file writes it, trimmed.
struct ExchangeReading {
  TitleReading title;
  std::vector<IntervalText> soilClasses;   // 地盤材料の工学的分類: its symbol, as written
  std::vector<IntervalText> states;        // 相対密度・相対稠度: the state in words
  std::vector<SampleReading> samples;      // in the file's order
  std::vector<InSituReading> inSituTests;  // by kind of test, each kind in the file's order
  std::vector<DrillingDay> drillingDays;   // in the file's order
  std::vector<Text> remarkRules;           // depths where the remarks' column is ruled
  std::vector<Text> notes;                 // a sentence per record left out of these
  RockReading rock;
};

struct LogReading {
  HeaderReading header;
  std::vector<LayerReading> layers;            // the named "$A" records, in order
  std::vector<RangeReading> ranges;            // X3.TXT's entries
  std::vector<DepthText> nValues;              // "$C": the N value X5.TXT carries at its depth
  std::vector<DepthText> remarks;              // "$K": the remark from its start depth
  std::vector<WaterLevelReading> waterLevels;  // "$W"
  std::vector<BlowReadings> blows;             // "$C": each test's readings, as nValues
  ExchangeReading exchange;                    // the columns and title texts beyond a data file's
};

}  // namespace koris
