// The records of exchange files as published archives hold them: placeholders, records that
// cannot be read, dates that know only part of themselves, levels that say "no water", and
// records and fields under another version's names than the file declares.
#include <gtest/gtest.h>

#include "exchange/exchange_import.h"
#include "platform/codec.h"
#include "exchange/exchange_xml.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::Boring;
using test::Element;
using test::kExchangeFile;
using test::ImportExchange;

// Builds a version 3.00 layer record with an empty symbol child; calling it with two empty strings
// gives the placeholder whose children are all empty, which the placeholder test relies on.
std::string Layer300(const std::string& depth, const std::string& name) {
  return Element("岩石土区分", {"岩石土区分_下端深度>" + depth, "岩石土区分_岩石土名>" + name,
                                "岩石土区分_岩石土記号>"});
}

// The default date 2008-03-05 is what the expected W lines show as "3/5" after the level, for
// example "1.20,3/5".
std::string Water(const std::string& level, const std::string& date = "2008-03-05") {
  return Element("孔内水位", {"孔内水位_測定年月日>" + date, "孔内水位_孔内水位>" + level});
}

// The marker line of a section and its lines, as the data file holds them; empty without it.
std::vector<Text> Section(const std::string& bytes, char16_t marker) {
  // Data file bytes are Code Page 932, so they are decoded first and the section is split on
  // "\r\n" in decoded text.
  const Text text = DecodeCp932(bytes);
  std::vector<Text> lines;
  bool inside = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find(u"\r\n", at);
    const Text line = text.substr(at, end - at);
    // Moves past the two characters of "\r\n" to the start of the next line.
    at = end + 2;
    // A line starting with '$' is a section marker. Only a marker whose second character is the
    // one asked for opens the section, and any other marker closes it, so the lines of a later
    // section are not collected.
    if (line.starts_with(u'$')) {
      inside = line.size() > 1 && line[1] == marker;
      if (!inside) continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

// Ends each line with '|' so a failed comparison prints readably and empty lines still show. For
// example, {"$W1", "1.20,3/5"} gives "$W1|1.20,3/5|", and an empty section gives "".
std::string Lines(const std::vector<Text>& lines) {
  std::string all;
  for (const Text& line : lines) all += test::Utf8(line) + "|";
  return all;
}

TEST(ExchangePlaceholders, AreNoRecordsAndNoProblem) {
  const std::string layer = Layer300("1.00", "砂");
  const std::string test = Element(
      "標準貫入試験",
      {"標準貫入試験_開始深度>1.15", "標準貫入試験_合計打撃回数>9", "標準貫入試験_合計貫入量>30"});
  const std::string remark = Element(
      "観察記事", {"観察記事_上端深度>0.00", "観察記事_下端深度>1.00", "観察記事_記事>細砂"});
  const std::string colour = Element("色調", {"色調_下端深度>1.00", "色調_色調名>灰"});
  // One filled record of each kind, so every placeholder sits beside a real record of its own
  // kind.
  const std::string real = layer + colour + remark + test + Water("1.20");
  const struct {
    const char* kind;
    std::string placeholder;
  } cases[] = {
      {"layer", Layer300("", "")},
      {"colour", Element("色調", {"色調_下端深度>", "色調_色調名>"})},
      {"remark",
       Element("観察記事", {"観察記事_上端深度>", "観察記事_下端深度>", "観察記事_記事>"})},
      {"test", Element("標準貫入試験", {"標準貫入試験_開始深度>", "標準貫入試験_0_10打撃回数>",
                                        "標準貫入試験_0_10貫入量>", "標準貫入試験_合計打撃回数>",
                                        "標準貫入試験_備考>"})},
      {"test without children", "<標準貫入試験/>"},
      {"water", Element("孔内水位", {"孔内水位_測定年月日>", "孔内水位_孔内水位>",
                                     "孔内水位_水位種別コード>", "孔内水位_水位種別備考>"})},
      {"spaces only", Element("標準貫入試験", {"標準貫入試験_開始深度> \n\t "})},
  };
  // The baseline, imported without placeholders, must have no problems of its own for the
  // comparisons below to mean anything.
  const ImportedDataFile expected = ImportExchange(Boring("3.00", real));
  ASSERT_TRUE(expected.problems.empty());
  for (const auto& c : cases) {
    // Placeholders go both before and after the real records, so an empty record at either end
    // must leave the data file byte for byte the same and raise no problem. The "spaces only" case
    // shows that whitespace-only text counts as empty.
    const ImportedDataFile imported = ImportExchange(Boring("3.00", c.placeholder + real + c.placeholder));
    EXPECT_EQ(imported.bytes, expected.bytes) << c.kind;
    EXPECT_TRUE(imported.problems.empty()) << c.kind;
  }
}

// Each case pairs one bad record with one good one. The section must hold only the good record,
// and exactly one RecordLeftOut problem must name the bad record's position (1 or 2 番目) and its
// field. In the first case, "1,50" has a comma, so the second layer is the one dropped.
TEST(ExchangeRecordsLeftOut, CostOnlyThemselvesAndAreNamedWithTheirPlace) {
  const struct {
    const char* name;
    std::string core;
    char16_t marker;
    std::vector<Text> lines;  // the section the rest of the log gives
    Text problem;             // what the problem names
  } cases[] = {
      {"layer depth no number",
       Layer300("1.00", "砂") + Layer300("1,50", "礫"),
       u'A',
       {u"$A1", u"1.00", u"砂", u"", u"", u"", u""},
       u"2 番目の要素「岩石土区分」は、「岩石土区分_下端深度」の値「1,50」が数値ではない"},
      {"layer without depth",
       Layer300("", "礫") + Layer300("1.00", "砂"),
       u'A',
       {u"$A1", u"1.00", u"砂", u"", u"", u"", u""},
       u"1 番目の要素「岩石土区分」は、「岩石土区分_下端深度」が空の"},
      {"colour without depth",
       Element("色調", {"色調_下端深度>2.00", "色調_色調名>灰"}) +
           Element("色調", {"色調_色調名>褐"}),
       u'A',
       {u"$A1", u"2.00", u"", u"", u"灰", u"", u""},
       u"2 番目の要素「色調」は、「色調_下端深度」が空の"},
      {"test without start",
       Element("標準貫入試験", {"標準貫入試験_開始深度>", "標準貫入試験_合計打撃回数>50"}) +
           Element("標準貫入試験", {"標準貫入試験_開始深度>2.15", "標準貫入試験_合計打撃回数>7"}),
       u'C',
       {u"$C1", u"2.15", u"7", u"", u"", u"", u""},
       u"1 番目の要素「標準貫入試験」は、「標準貫入試験_開始深度」が空の"},
      {"blows no number",
       Element("標準貫入試験", {"標準貫入試験_開始深度>1.15", "標準貫入試験_合計打撃回数>7"}) +
           Element("標準貫入試験", {"標準貫入試験_開始深度>2.15", "標準貫入試験_合計打撃回数>x"}),
       u'C',
       {u"$C1", u"1.15", u"7", u"", u"", u"", u""},
       u"2 番目の要素「標準貫入試験」は、「標準貫入試験_合計打撃回数」の値「x」"},
      {"remark without top",
       Element("観察記事", {"観察記事_下端深度>1.00", "観察記事_記事>砂"}) +
           Element("観察記事",
                   {"観察記事_上端深度>0.00", "観察記事_下端深度>2.00", "観察記事_記事>礫"}),
       u'K',
       {u"$K1", u"2.00", u"", u"礫", u"\t"},
       u"1 番目の要素「観察記事」は、「観察記事_上端深度」が空の"},
      {"level no number",
       Water("0-2.30") + Water("1.20"),
       u'W',
       {u"$W1", u"1.20,3/5"},
       u"1 番目の要素「孔内水位」は、「孔内水位_孔内水位」の値「0-2.30」が数値ではない"},
  };
  for (const auto& c : cases) {
    const ImportedDataFile imported = ImportExchange(Boring("3.00", c.core));
    // Colour and layer both land in the A section, with the colour name on the fifth line of the
    // record, as the colour case's expected lines show.
    EXPECT_EQ(Lines(Section(imported.bytes, c.marker)), Lines(c.lines)) << c.name;
    ASSERT_EQ(imported.problems.size(), 1u) << c.name;
    const RunProblem& problem = imported.problems[0];
    EXPECT_NE(problem.message.find(c.problem), Text::npos)
        << c.name << ": " << test::Utf8(problem.message);
    EXPECT_EQ(problem.topic, ProblemTopic::RecordLeftOut) << c.name;
    EXPECT_EQ(problem.file, kExchangeFile) << c.name;
  }
}

TEST(ExchangeDates, KeepWhatTheyKnow) {
  const struct {
    std::string title;        // 標題情報's 調査期間
    std::string version;      // the format's
    std::vector<Text> lines;  // header lines 6 to 8
    ProblemTopic problem;     // Other: none
  } cases[] = {
      {"2000-01-02", "3.00", {u"12", u"1", u"2"}, ProblemTopic::Other},
      {"1978-03", "3.00", {u"53", u"3", u""}, ProblemTopic::Other},
      {"2000-01-00", "3.00", {u"12", u"1", u""}, ProblemTopic::Other},
      {"1989/8/0", "3.00", {u"1", u"8", u""}, ProblemTopic::Other},
      {"0000-00-00", "3.00", {u"", u"", u""}, ProblemTopic::Other},
      {"0000-00", "3.00", {u"", u"", u""}, ProblemTopic::Other},
      {"", "3.00", {u"", u"", u""}, ProblemTopic::Other},
      {"平成12年", "3.00", {u"", u"", u""}, ProblemTopic::UnreadableDate},
      {"2000-13-45", "3.00", {u"", u"", u""}, ProblemTopic::UnreadableDate},
      {"不明", "3.00", {u"", u"", u""}, ProblemTopic::UnreadableDate},
      {"1900-01-01", "3.00", {u"", u"", u""}, ProblemTopic::YearOutOfRange},
      {"1998|7|0", "1.10", {u"10", u"7", u""}, ProblemTopic::Other},
      {"1998|7|", "1.10", {u"10", u"7", u""}, ProblemTopic::Other},
      {"0|0|0", "1.10", {u"", u"", u""}, ProblemTopic::Other},
      {"1998|13|1", "1.10", {u"", u"", u""}, ProblemTopic::UnreadableDate},
  };
  for (const auto& c : cases) {
    std::string period;
    // Version 1.10 documents carry the date as three children, so the row's "year|month|day" is
    // split on its two bars. "1998|7|" gives an empty day child.
    if (c.version == "1.10") {
      const std::size_t first = c.title.find('|');
      const std::size_t second = c.title.find('|', first + 1);
      period =
          Element("調査期間", {"調査期間_開始年>" + c.title.substr(0, first),
                               "調査期間_開始月>" + c.title.substr(first + 1, second - first - 1),
                               "調査期間_開始日>" + c.title.substr(second + 1)});
    } else {
      // Other versions carry the whole date in one 開始年月日 child.
      period = Element("調査期間", {"調査期間_開始年月日>" + c.title});
    }
    const ImportedDataFile imported = ImportExchange(Boring(c.version, "", period));
    const std::vector<Text> header = Section(imported.bytes, u'Z');
    // The marker line "$Z33" plus its 33 lines gives 34 entries, so index 6 is the seventh line
    // after the marker.
    ASSERT_EQ(header.size(), 34u) << c.title;
    EXPECT_EQ(Lines({header.begin() + 6, header.begin() + 9}), Lines(c.lines)) << c.title;
    // ProblemTopic::Other marks rows that must raise no problem at all.
    if (c.problem == ProblemTopic::Other) {
      EXPECT_TRUE(imported.problems.empty()) << c.title;
    } else {
      ASSERT_EQ(imported.problems.size(), 1u) << c.title;
      EXPECT_EQ(imported.problems[0].topic, c.problem) << c.title;
    }
  }
}

// A water level keeps its record whatever its date. A known month and day give "3/5", a missing or
// zero day gives "3/", and an empty, all-zero or unreadable date gives a quoted empty string. Only
// the unreadable date raises a problem.
TEST(ExchangeDates, OfWaterLevelsKeepWhatTheyKnowToo) {
  const struct {
    std::string version;
    std::string water;
    Text line;
    bool problem;
  } cases[] = {
      {"3.00", Water("1.20", "2008-03-05"), u"1.20,3/5", false},
      {"3.00", Water("1.20", "2008-03"), u"1.20,3/", false},
      {"3.00", Water("1.20", "2008-03-00"), u"1.20,3/", false},
      {"3.00", Water("1.20", "0000-00-00"), u"1.20,\"\"", false},
      {"3.00", Water("1.20", ""), u"1.20,\"\"", false},
      {"3.00", Water("1.20", "2008-13-01"), u"1.20,\"\"", true},
      {"1.10",
       Element("孔内水位", {"孔内水位_測定月>7", "孔内水位_測定日>00", "孔内水位_孔内水位>0.80"}),
       u"0.80,7/", false},
      {"1.10",
       Element("孔内水位", {"孔内水位_測定月>七", "孔内水位_測定日>2", "孔内水位_孔内水位>0.80"}),
       u"0.80,\"\"", true},
  };
  // The 1.10 rows use separate month and day children; "七" is not a number, so that date is
  // unreadable.
  for (const auto& c : cases) {
    const ImportedDataFile imported = ImportExchange(Boring(c.version, c.water));
    EXPECT_EQ(Lines(Section(imported.bytes, u'W')), Lines({u"$W1", c.line})) << c.water;
    EXPECT_EQ(imported.problems.size(), c.problem ? 1u : 0u) << c.water;
  }
}

// Sentinel levels such as -99.99 or 999.99, the text 水位無し, and remarks saying there is no water
// all drop the record without raising a problem. Code 91 with no such remark keeps it. "000.80" is
// written as "0.80".
TEST(ExchangeWaterLevels, ThatSayNoWaterAreLeftOutAndOtherKindsKept) {
  const struct {
    std::string version;
    std::string level;
    std::string code;    // 孔内水位_水位種別コード
    std::string remark;  // 孔内水位_水位種別備考
    Text line;           // empty: left out
  } cases[] = {
      {"3.00", "-99.99", "", "", u""},
      {"3.00", "999.99", "", "", u""},
      {"3.00", "999.990", "", "", u""},
      {"3.00", "水位無し", "", "", u""},
      {"3.00", "0.00", "91", "その他、水位無し", u""},
      {"3.00", "999.99", "91", "水位無し", u""},
      {"3.00", "0.00", "91", "水位なし", u""},
      {"4.00", "0.00", "", "水位無し", u""},
      {"3.00", "0.00", "91", "", u"0.00,3/5"},
      {"3.00", "2.50", "91", "被圧水位", u"2.50,3/5"},
      {"3.00", "1.20", "1", "", u"1.20,3/5"},
      {"3.00", "1.20", "2", "", u"1.20,3/5"},
      {"3.00", "99.99", "", "", u"99.99,3/5"},
      {"3.00", "000.80", "", "", u"0.80,3/5"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> fields = {"孔内水位_測定年月日>2008-03-05",
                                       "孔内水位_孔内水位>" + c.level};
    // The 4.00 documents built here have no type-code child, so in those only the remark can say
    // there is no water.
    if (c.version != "4.00") fields.push_back("孔内水位_水位種別コード>" + c.code);
    fields.push_back("孔内水位_水位種別備考>" + c.remark);
    const ImportedDataFile imported = ImportExchange(Boring(c.version, Element("孔内水位", fields)));
    const std::vector<Text> expected =
        c.line.empty() ? std::vector<Text>{} : std::vector<Text>{u"$W1", c.line};
    EXPECT_EQ(Lines(Section(imported.bytes, u'W')), Lines(expected))
        << c.level << " " << c.code << " " << c.remark;
    EXPECT_TRUE(imported.problems.empty()) << c.level;
  }
}

// Records and fields named as another version names them are still read, with no problem. For
// example, a 2.x symbol M comes out as "@M", a 1.10 depth of 2.5 is written "2.50", and both the
// 0_100 and the 0_10 increment names give "2/10".
TEST(ExchangeElementNames, OfAnotherVersionAreReadTheDeclaredVersionsFirst) {
  const std::string v2Layer =
      Element("土質岩種区分", {"土質岩種区分_下端深度>0.45", "土質岩種区分_土質岩種区分1>シルト",
                               "土質岩種区分_土質岩種記号1>M"});
  const struct {
    const char* name;
    std::string version;
    std::string core;
    char16_t marker;
    std::vector<Text> lines;
  } cases[] = {
      {"2.x layer in 3.00",
       "3.00",
       v2Layer,
       u'A',
       {u"$A1", u"0.45", u"シルト", u"@M", u"", u"", u""}},
      {"2.x layer in 4.00",
       "4.00",
       v2Layer,
       u'A',
       {u"$A1", u"0.45", u"シルト", u"@M", u"", u"", u""}},
      {"3.00 layer in 2.10",
       "2.10",
       Layer300("1.00", "砂"),
       u'A',
       {u"$A1", u"1.00", u"砂", u"", u"", u"", u""}},
      {"1.10 layer in 4.00",
       "4.00",
       Element("地質区分", {"地質区分_深度>2.5", "地質区分_地質名称1>粘土"}),
       u'A',
       {u"$A1", u"2.50", u"粘土", u"", u"", u"", u""}},
      {"3.00 record with a 2.x name",
       "3.00",
       Element("岩石土区分", {"岩石土区分_下端深度>1.00", "土質岩種区分_土質岩種区分1>砂"}),
       u'A',
       {u"$A1", u"1.00", u"砂", u"", u"", u"", u""}},
      {"1.10 colour name in 3.00",
       "3.00",
       Element("色調", {"色調_下端深度>1.00", "色調_状態>灰"}),
       u'A',
       {u"$A1", u"1.00", u"", u"", u"灰", u"", u""}},
      {"4.00 increments in 3.00",
       "3.00",
       Element("標準貫入試験", {"標準貫入試験_開始深度>1.15", "標準貫入試験_0_100打撃回数>2",
                                "標準貫入試験_0_100貫入量>100"}),
       u'C',
       {u"$C1", u"1.15", u"", u"2/10", u"", u"", u""}},
      {"3.00 increments in 4.00",
       "4.00",
       Element("標準貫入試験", {"標準貫入試験_開始深度>1.15", "標準貫入試験_0_10打撃回数>2",
                                "標準貫入試験_0_10貫入量>10"}),
       u'C',
       {u"$C1", u"1.15", u"", u"2/10", u"", u"", u""}},
      {"1.10 water date in 3.00",
       "3.00",
       Element("孔内水位", {"孔内水位_測定月>7", "孔内水位_測定日>2", "孔内水位_孔内水位>0.80"}),
       u'W',
       {u"$W1", u"0.80,7/2"}},
      {"3.00 water date in 1.10", "1.10", Water("0.80", "1998-07-02"), u'W', {u"$W1", u"0.80,7/2"}},
  };
  for (const auto& c : cases) {
    const ImportedDataFile imported = ImportExchange(Boring(c.version, c.core));
    EXPECT_EQ(Lines(Section(imported.bytes, c.marker)), Lines(c.lines)) << c.name;
    EXPECT_TRUE(imported.problems.empty()) << c.name;
  }
}

TEST(ExchangeElementNames, OfTheSurveysPeriodAreReadUnderEitherForm) {
  const ImportedDataFile split = ImportExchange(Boring(
      "3.00", "",
      Element("調査期間", {"調査期間_開始年>1998", "調査期間_開始月>7", "調査期間_開始日>2"})));
  EXPECT_TRUE(split.bytes.starts_with("$Z33\r\n\r\n\r\n\r\n\r\n\r\n10\r\n7\r\n2\r\n"))
      << split.bytes;
  const ImportedDataFile whole =
      ImportExchange(Boring("1.10", "", Element("調査期間", {"調査期間_終了年月日>2020-07-14"})));
  EXPECT_TRUE(whole.bytes.starts_with("$Z33\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n32\r\n7\r\n14\r\n"))
      << whole.bytes;
}

// A name child under no known element name keeps the layer but raises one LayerWithoutName
// problem.
TEST(ExchangeElementNames, ALayerWhoseNameIsUnderNoKnownElementIsAProblem) {
  const ImportedDataFile unknown = ImportExchange(
      Boring("3.00", Element("岩石土区分", {"岩石土区分_下端深度>1.00", "岩石土区分_名称>砂"})));
  ASSERT_EQ(unknown.problems.size(), 1u);
  const RunProblem& problem = unknown.problems[0];
  EXPECT_EQ(problem.topic, ProblemTopic::LayerWithoutName);
  // The message must give the layer's position and depth and list every name child the import
  // looks for.
  for (const Text name :
       {u"1 番目の要素「岩石土区分」", u"下端深度 1.00", u"「岩石土区分_岩石土名」",
        u"「土質岩種区分_土質岩種区分1」", u"「地質区分_地質名称1」",
        u"「工学的地質区分名現場土質名_工学的地質区分名現場土質名」"}) {
    EXPECT_NE(problem.message.find(name), Text::npos) << test::Utf8(name);
  }
  // The depth still bounds the layers above and below it.
  EXPECT_EQ(Lines(Section(unknown.bytes, u'A')), Lines({u"$A1", u"1.00", u"", u"", u"", u"", u""}));

  // An empty name element is a layer the log leaves unnamed, as it says.
  EXPECT_TRUE(ImportExchange(Boring("3.00", Layer300("1.00", ""))).problems.empty());
}

}  // namespace
}  // namespace koris
