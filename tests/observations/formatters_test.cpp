#include <gtest/gtest.h>

#include "observations/dated_reading.h"
#include "observations/depth_entries.h"
#include "observations/interval_record.h"
#include "observations/keyword_code.h"
#include "observations/penetration_record.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::Utf8;

// Comma fields of an output line; a line with n commas has n + 1 fields.
std::vector<Text> Fields(const Text& line) {
  std::vector<Text> fields(1);
  for (const char16_t c : line) {
    if (c == u',') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

TEST(PenetrationRecordTest, WritesTheDesignedLine) {
  EXPECT_EQ(PenetrationRecordLine(1, {u"12.15", u"50/15", u"10", u"20", u"20/5", u"x"}),
            u"  1,  12.15, 50,100, 15, 10, 10, 20, 10, 20,  5");
  EXPECT_EQ(PenetrationRecordLine(1000, {u"1234.567890", u"", u"", u"3", u"/", u""}),
            u"000,.567890,   ,   ,   ,   ,   ,  3, 10,   ,   ");
}

TEST(PenetrationRecordTest, WholeTestReadingGivesBlowsNValueAndPenetration) {
  struct Case {
    Text reading, blows, n, penetration;
  };
  const std::vector<Case> cases = {
      {u"50/15", u" 50", u"100", u" 15"}, {u"23", u" 23", u" 23", u" 30"},
      {u"7/0", u"  7", u"  7", u"  0"},  // no penetration: the blows field itself
      {u"/", u"   ", u"   ", u"   "},     {u"5/", u"  5", u"  5", u"   "},
      {u"x/15", u"  x", u"  0", u" 15"},  {u"1050/30", u"050", u" 50", u" 30"},
      {u"29/29", u" 29", u" 29", u" 29"},  // 30/29 first in single precision: 28.999998
      {u"7/9", u"  7", u" 23", u"  9"},   {u"-10/15", u"-10", u"-20", u" 15"},
      {u"2.5", u"2.5", u"  2", u" 30"},   {u"", u"   ", u"   ", u"   "},
  };
  for (const Case& c : cases) {
    const std::vector<Text> fields =
        Fields(PenetrationRecordLine(1, {u"1.00", c.reading, u"", u"", u"", u""}));
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[2], c.blows) << Utf8(c.reading);
    EXPECT_EQ(fields[3], c.n) << Utf8(c.reading);
    EXPECT_EQ(fields[4], c.penetration) << Utf8(c.reading);
  }
}

TEST(PenetrationRecordTest, NValueStaysWholeForValuesBeyondAnyInteger) {
  // 30 / 0.1 is 300.0 in single precision; 9e9 times that is the float 2699999838208.
  EXPECT_EQ(NValueText(u"9e9", u"0.1"), u"2699999838208");
  EXPECT_EQ(NValueText(u"-0.5", u"30"), u"0");
  // No finite value: the reading is shown as given, never an overflowed number.
  EXPECT_EQ(NValueText(u"3e38", u"1e-3"), u"3e38");
  EXPECT_EQ(NValueText(u"1e39", u"30"), u"1e39");
}

TEST(IntervalRecordTest, WritesSixtyEightFieldsWithDepthsTrimmedAndTextsKept) {
  const Text commas19(19, u',');
  const Text line =
      IntervalRecordLine(1, {u" 1.00 ", u"12345.678", u" v ", u" k", u" free, text"}, u"07", u"K1");
  EXPECT_EQ(line, u"  1, v ,07, k,   1.00,345.678,,,K1," + commas19 + u" free, text," + commas19 +
                      commas19);
  const std::vector<Text> fields = Fields(IntervalRecordLine(12, {}, u"  ", u""));
  ASSERT_EQ(fields.size(), 68u);
  EXPECT_EQ(fields[0], u" 12");
  EXPECT_EQ(fields[2], u"  ");
  EXPECT_EQ(fields[4], u"       ");
  EXPECT_EQ(fields[5], u"       ");
  for (const std::size_t empty : {1, 3, 6, 7, 8, 28, 67}) EXPECT_EQ(fields[empty], u"") << empty;
}

TEST(KeywordCodesTest, FirstTableEntryWinsUnderTheLooseComparison) {
  const LookupTable table = {{u"K1", u"砂"},   {u"K2", u"礫"},      {u"K3", u"ABC"},
                             {u"K4", u"カナ"}, {u"K5", u"ﾎﾞｰﾘﾝｸﾞ"}, {u"K6", u"水位\u301C"},
                             {u"K7", u"gl"}};
  const std::vector<std::pair<Text, Text>> cases = {
      {u"礫混じり砂", u"K1"},  // the first entry, wherever it stands in the text
      {u"礫", u"K2"},         {u"xabcx", u"K3"},        {u"ＡＢＣ", u"K3"}, {u"ｶﾅ", u"K4"},
      {u"かな", u"K4"},       {u"ぼーりんぐ孔", u"K5"},  // voiced half-width kana fold to one
                                                         // character
      {u"水位～", u""},                                  // U+FF5E and U+301C stay different
      {u"GL-1.50m", u"K7"},   {u"粘土", u""},           {u"", u""},
  };
  const KeywordCodes codes(table);
  for (const auto& [text, code] : cases) EXPECT_EQ(codes.CodeOf(text), code) << Utf8(text);

  const LookupTable withEmpty = {{u"E", u""}, {u"K1", u"砂"}};
  EXPECT_EQ(KeywordCodes(withEmpty).CodeOf(u"砂"), u"E");
  EXPECT_EQ(KeywordCodes(withEmpty).CodeOf(u""), u"");
  EXPECT_EQ(KeywordCodes({}).CodeOf(u"砂"), u"");
}

TEST(DepthEntriesTest, ContinuationRecordsFillTheSecondTextOfTheEntryBefore) {
  struct Record {
    Text depth, text, code;
  };
  struct Case {
    std::vector<Record> records;
    std::vector<DepthEntry> entries;
  };
  const std::vector<Case> cases = {
      {{{u"A", u"a", u"1"}, {u"B=", u"b", u"2"}, {u"C", u"c", u""}},
       {{u"A", u"a", u"1", u"b", u"2"}, {u"C", u"c", u"", u"", u""}}},
      {{{u"A", u"a", u"1"}, {u"B=", u"b", u"2"}, {u"C=", u"c", u"3"}},
       {{u"A", u"a", u"1", u"c", u"3"}}},
      {{{u" 1.00 ", u"a", u""}, {u"3.00 = ", u"b", u""}}, {{u"1.00", u"a", u"", u"b", u""}}},
      {{{u"1.00＝", u"a", u""}, {u"1=2", u"b", u""}},
       {{u"1.00＝", u"a", u"", u"", u""}, {u"1=2", u"b", u"", u"", u""}}},
      // Before any entry: an entry without depth keeps the text.
      {{{u"=", u"lost?", u"9"}, {u"2.00", u"a", u""}},
       {{u"", u"", u"", u"lost?", u"9"}, {u"2.00", u"a", u"", u"", u""}}},
  };
  for (const Case& c : cases) {
    std::vector<DepthEntry> entries;
    for (const Record& r : c.records) AddDepthRecord(entries, r.depth, r.text, r.code);
    ASSERT_EQ(entries.size(), c.entries.size()) << Utf8(c.records[0].depth);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(Utf8(c.records[0].depth) + " entry " + std::to_string(i));
      EXPECT_EQ(entries[i].depth, c.entries[i].depth);
      EXPECT_EQ(entries[i].firstText, c.entries[i].firstText);
      EXPECT_EQ(entries[i].firstCode, c.entries[i].firstCode);
      EXPECT_EQ(entries[i].secondText, c.entries[i].secondText);
      EXPECT_EQ(entries[i].secondCode, c.entries[i].secondCode);
    }
  }
}

TEST(DepthEntriesTest, WritesSixtyEightFieldsInTheIntervalLayout) {
  const Text line = DepthEntryLine(1, {u"1.00", u"a b", u"K1", u"c", u"K2"});
  EXPECT_EQ(line, u"  1, ,   ,   ,       ,   1.00,,,K1,K2," + Text(18, u',') + u"a b,c," +
                      Text(18, u',') + Text(19, u','));
  const std::vector<Text> fields = Fields(DepthEntryLine(7, {u"123456.78", u"t", u"", u"", u""}));
  ASSERT_EQ(fields.size(), 68u);
  EXPECT_EQ(fields[5], u"3456.78");
  EXPECT_EQ(fields[28], u"t");
  EXPECT_EQ(fields[29], u"");
}

TEST(DatedReadingTest, DateFieldCarriesTheYearAsStored) {
  struct Case {
    Text value, date, line;
  };
  const std::vector<Case> cases = {
      {u"2.45", u"3/5", u"  1, 1998/ 3/ 5,   2.45"},
      {u"2.45", u"12/1", u"  1, 1998/12/ 1,   2.45"},
      {u"2.45", u"3/15", u"  1, 1998/ 3/15,   2.45"},
      {u"2.45", u"2003/10", u"  1, 1998/03/10,   2.45"},
      {u"2.45", u"", u"  1, 1998/  /  ,   2.45"},
      {u"2.45", u"15", u"  1, 1998/  /15,   2.45"},  // no "/": the text is the day
      {u"2.45", u"/", u"  1, 1998/  /  ,   2.45"},
      {u"123456789", u"3/5", u"  1, 1998/ 3/ 5,3456789"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DatedReadingLine(1, c.value, c.date, u" 1998"), c.line) << Utf8(c.date);
  }
  EXPECT_EQ(DatedReadingLine(1234, u"1", u"1/1", u" 2003.5"), u"234, 2003.5/ 1/ 1,      1");
}

}  // namespace
}  // namespace koris
