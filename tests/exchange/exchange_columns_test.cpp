// What an exchange file gives the sheet beyond its data file: the columns no section holds and
// the title's texts, under every version's names, with the data file as it was; the states'
// codes; placeholders and records without a depth; a real published file with every column.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exchange/exchange_xml.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::Boring;
using test::Element;
using test::ImportExchange;

// The reading a line per entry, its texts joined by "|", so that a difference shows where it is.
std::vector<std::string> ReadingLines(const ExchangeReading& reading) {
  std::vector<std::string> lines;
  // Each line is the kind followed by every text after a "|", empty ones included, so a missing
  // field shows as an empty slot: a sample with no method gives "sample|1.15|1.45|P.1-1||比重,粒度".
  const auto add = [&](const char* kind, std::initializer_list<TextView> texts) {
    std::string line = kind;
    for (const TextView text : texts) line += "|" + test::Utf8(text);
    lines.push_back(line);
  };
  const TitleReading& title = reading.title;
  // The title is written only when at least one of its five texts is non-empty, so a reading that
  // holds nothing yields no lines at all, as the placeholder test needs.
  if (!(title.company + title.chiefEngineer + title.longitude + title.latitude + title.datum)
           .empty()) {
    add("title",
        {title.company, title.chiefEngineer, title.longitude, title.latitude, title.datum});
  }
  // Kinds follow in a fixed order (title, classes, states, samples, tests, days, rules, notes),
  // each in the reading's own order, and the tests compare these vectors whole, so changing the
  // order here changes every expected list.
  for (const IntervalText& soil : reading.soilClasses)
    add("class", {soil.top, soil.bottom, soil.text});
  for (const IntervalText& state : reading.states)
    add("state", {state.top, state.bottom, state.text});
  for (const SampleReading& sample : reading.samples) {
    add("sample", {sample.top, sample.bottom, sample.number, sample.method, sample.tests});
  }
  for (const InSituReading& test : reading.inSituTests) {
    add("test", {test.test, test.top, test.bottom, test.quantity, test.result, test.unit});
  }
  for (const DrillingDay& day : reading.drillingDays) add("day", {day.date, day.depth, day.casing});
  for (const Text& rule : reading.remarkRules) add("rule", {rule});
  for (const Text& note : reading.notes) add("note", {note});
  return lines;
}

// Every column and title text under the names of 2.x and 3.00.
const std::string kColumnsTitle =
    Element("経度緯度情報", {"経度_度>135", "経度_分>45", "経度_秒>46.77", "緯度_度>35",
                             "緯度_分>3", "緯度_秒>", "測地系>01"}) +
    Element("調査会社", {"調査会社_名称>試験地質株式会社", "調査会社_主任技師>山田　一郎",
                         "調査会社_現場代理人>"});
// The layer record must stay first: the first test cuts this text before the first "<観察記事枠線>" to
// get a file holding only the layer. The classification records are given deepest first and the
// two days' dates are written differently, yet the expected lines list them top down and write
// both dates alike.
const std::string kColumnsCore =
    Element("岩石土区分", {"岩石土区分_下端深度>6.00", "岩石土区分_岩石土名>砂"}) +
    Element("観察記事枠線", {"観察記事枠線_下端深度>1.9"}) +
    Element("観察記事枠線", {"観察記事枠線_下端深度>6.00"}) +
    Element("相対密度稠度", {"相対密度稠度_下端深度>1.90", "相対密度_コード>3", "相対密度_状態>",
                             "相対稠度_コード>0", "相対稠度_状態>"}) +
    Element("相対密度稠度", {"相対密度稠度_下端深度>6.00", "相対密度_コード>0", "相対稠度_コード>9",
                             "相対稠度_状態>非常に軟らかい"}) +
    Element("孔内水平載荷試験",
            {"孔内水平載荷試験_試験深度>2.50", "孔内水平載荷試験_試験方法コード>01",
             "孔内水平載荷試験_変形係数>6.32E+03"}) +
    Element("透水試験",
            {"透水試験_上端深度>3.00", "透水試験_下端深度>3.50", "透水試験_透水係数>7.15E-06"}) +
    Element("ルジオン試験", {"ルジオン試験_試験番号>1", "ルジオン試験_上端深度>4.00",
                             "ルジオン試験_下端深度>5.00", "ルジオン試験_ルジオン値>2.5"}) +
    Element("P波試験", {"P波試験_上端深度>0.00", "P波試験_下端深度>4.00", "P波試験_速度>1600"}) +
    Element("S波試験", {"S波試験_上端深度>0.00", "S波試験_下端深度>4.00", "S波試験_速度>160"}) +
    Element("その他原位置試験",
            {"その他原位置試験_試験名>LLT", "その他原位置試験_上端深度>4.50",
             "その他原位置試験_下端深度>", "その他原位置試験_試験結果>Et=2.78MN/m2"}) +
    Element("その他原位置試験", {"その他原位置試験_試験名>", "その他原位置試験_上端深度>5.00",
                                 "その他原位置試験_試験結果>実施"}) +
    Element("試料採取",
            {"試料採取_上端深度>1.15", "試料採取_下端深度>1.45", "試料採取_試料番号>P.1-1",
             "試料採取_採取方法コード>100", "試料採取_採取方法>", "試料採取_試験名>比重,粒度"}) +
    Element("試料採取", {"試料採取_上端深度>4.00", "試料採取_試料番号>T-1",
                         "試料採取_採取方法コード>200", "試料採取_採取方法>シンウォール",
                         "試料採取_試験名>物理", "試料採取_試験名>", "試料採取_試験名>一軸"}) +
    Element("地盤材料の工学的分類", {"地盤分類_下端深度>6.00", "地盤分類_工学的分類記号>(SFG)"}) +
    Element("地盤材料の工学的分類", {"地盤分類_下端深度>1.90", "地盤分類_工学的分類記号>GS-F"}) +
    Element("地下水検層試験判定結果",
            {"地下水検層試験判定結果_上端深度>2.00", "地下水検層試験判定結果_下端深度>3.25",
             "地下水検層試験判定結果_地下水検層結果>有圧地下水"}) +
    Element("掘削工程", {"掘削工程_測定年月日>2014-1-8", "掘削工程_掘進深度>3",
                         "掘削工程_ケーシング下端深度>1.80"}) +
    Element("掘削工程", {"掘削工程_測定年月日>2014-01-09", "掘削工程_掘進深度>6.00",
                         "掘削工程_ケーシング下端深度>"});

// The same under 4.00's names: the renamed records and fields, the longest name first.
std::string In400Names(std::string xml) {
  // Longer names come before those they begin with: "掘削工程" is the start of "掘削工程_掘進深度", so
  // replacing it first would leave "削孔工程_掘進深度", which the longer pair no longer matches.
  const std::pair<std::string, std::string> renamed[] = {
      {"地下水検層試験判定結果_地下水検層結果",
       "トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果"},
      {"地下水検層試験判定結果", "トレーサーによる地下水流動層検層判定結果"},
      {"孔内水平載荷試験", "孔内載荷試験"},
      {"掘削工程_掘進深度", "削孔工程_削孔深度"},
      {"掘削工程", "削孔工程"},
      {"調査会社_主任技師", "調査会社_主任技師_氏名"},
      {"岩石土区分_岩石土名", "工学的地質区分名現場土質名_工学的地質区分名現場土質名"},
      {"岩石土区分", "工学的地質区分名現場土質名"},
  };
  for (const auto& [from, to] : renamed) {
    // The search resumes after the inserted text, not at the match: "調査会社_主任技師" becomes
    // "調査会社_主任技師_氏名", which holds the old name again, so searching from the same place would keep
    // replacing it without end.
    for (std::size_t at = xml.find(from); at != std::string::npos;
         at = xml.find(from, at + to.size())) {
      xml.replace(at, from.size(), to);
    }
  }
  return xml;
}

// Rows pair each version with its own names and also with the other set of names, 3.00 with 4.00's
// and 4.00 with the older ones; every row must give the same lines and no problems.
TEST(ExchangeColumns, AreReadUnderEveryVersionsNamesAndLeaveTheDataFileAsItWas) {
  // The reading fills what the file leaves out: each test gets its quantity and unit, such as 透水係数
  // and m/s, the unnamed other test takes its record's name, dates are written as 1/8, and depths
  // get two decimals, as 3 to "3.00".
  const std::vector<std::string> expected = {
      "title|試験地質株式会社|山田　一郎|135°45′46.77″|35°3′|JGD2000",
      "class|0.00|1.90|GS-F",
      "class|1.90|6.00|(SFG)",
      "state|0.00|1.90|中ぐらい",
      "state|1.90|6.00|非常に軟らかい",
      "sample|1.15|1.45|P.1-1||比重,粒度",
      "sample|4.00||T-1|シンウォール|物理,一軸",
      "test|孔内載荷試験|2.50||変形係数|6.32E+03|kN/m²",
      "test|透水試験|3.00|3.50|透水係数|7.15E-06|m/s",
      "test|ルジオン試験|4.00|5.00|ルジオン値|2.5|Lu",
      "test|P波試験|0.00|4.00|P波速度|1600|m/s",
      "test|S波試験|0.00|4.00|S波速度|160|m/s",
      "test|LLT|4.50|||Et=2.78MN/m2|",
      "test|その他原位置試験|5.00|||実施|",
      "test|地下水検層|2.00|3.25||有圧地下水|",
      "day|1/8|3.00|1.80",
      "day|1/9|6.00|",
      "rule|1.90",
      "rule|6.00",
  };
  const struct {
    std::string version;
    std::string core;
    std::string title;
  } cases[] = {
      {"1.10", kColumnsCore, kColumnsTitle},
      {"2.10", kColumnsCore, kColumnsTitle},
      {"3.00", kColumnsCore, kColumnsTitle},
      {"4.00", In400Names(kColumnsCore), In400Names(kColumnsTitle)},
      {"3.00", In400Names(kColumnsCore), In400Names(kColumnsTitle)},
      {"4.00", kColumnsCore, kColumnsTitle},
  };
  for (const auto& c : cases) {
    const ImportedDataFile imported = ImportExchange(Boring(c.version, c.core, c.title));
    EXPECT_EQ(ReadingLines(imported.reading), expected) << c.version;
    EXPECT_TRUE(imported.problems.empty()) << c.version;
    // Nothing of it reaches the data file.
    const std::string layerOnly = c.core.substr(0, c.core.find("<観察記事枠線>"));
    // The cut keeps only the layer record and is imported without the title; equal bytes show that
    // neither the extra columns nor the title change the data file. The cut marker is not among
    // the renamed names, so it works for every row.
    EXPECT_EQ(imported.bytes, ImportExchange(Boring(c.version, layerOnly)).bytes) << c.version;
  }
}

// A state is the file's words when it gives them, else the words of its code; code 0, code 9
// without words and unknown codes give nothing, a leading zero as in "03" is read, and a density
// and a consistency both given are joined by "・".
TEST(ExchangeColumns, StatesAreTheFilesWordsElseTheirCodes) {
  const struct {
    // Each is a code and words split at ">", so "2>ゆるい" is code 2 with the words ゆるい, and ">"
    // alone leaves both empty.
    std::string density;      // code>words
    std::string consistency;  // code>words
    Text state;
  } cases[] = {
      {"1>", "0>", u"非常に緩い"},
      {"2>", ">", u"緩い"},
      {"03>", ">", u"中ぐらい"},
      {"4>", ">", u"密な"},
      {"5>", ">", u"非常に密な"},
      {"0>", "1>", u"軟らかい"},
      {"0>", "2>", u"中位"},
      {"0>", "3>", u"硬い"},
      {"0>", "4>", u"非常に硬い"},
      {"0>", "5>", u"固結した"},
      {"2>ゆるい", "0>", u"ゆるい"},
      {"9>締まった", "0>", u"締まった"},
      {"0>", "9>非常に軟らかい", u"非常に軟らかい"},
      {">中ぐらい", ">", u"中ぐらい"},
      {"9>", "0>", u""},
      {"0>", "0>", u""},
      {">", ">", u""},
      {"7>", "x>", u""},
      {"2>", "1>", u"緩い・軟らかい"},
  };
  for (const auto& c : cases) {
    const auto field = [](const std::string& kind, const std::string& given) {
      const std::size_t split = given.find('>');
      return std::vector<std::string>{kind + "_コード>" + given.substr(0, split),
                                      kind + "_状態>" + given.substr(split + 1)};
    };
    // A bottom depth is always given so that each row yields exactly one state, which the
    // assertion below relies on.
    std::vector<std::string> fields = {"相対密度稠度_下端深度>1.00"};
    for (const auto& [kind, given] :
         {std::pair{"相対密度", c.density}, std::pair{"相対稠度", c.consistency}}) {
      const std::vector<std::string> more = field(kind, given);
      fields.insert(fields.end(), more.begin(), more.end());
    }
    const ExchangeReading reading =
        ImportExchange(Boring("3.00", Element("相対密度稠度", fields))).reading;
    ASSERT_EQ(reading.states.size(), 1u) << c.density << " " << c.consistency;
    EXPECT_EQ(test::Utf8(reading.states[0].text), test::Utf8(c.state))
        << c.density << " " << c.consistency;
  }
}

TEST(ExchangeColumns, PlaceholdersAreNoRecordsAndRecordsWithoutADepthAreNoted) {
  const std::string placeholders =
      Element("地盤材料の工学的分類", {"地盤分類_下端深度>", "地盤分類_工学的分類記号>"}) +
      Element("相対密度稠度", {"相対密度稠度_下端深度>", "相対密度_コード>", "相対稠度_状態>"}) +
      Element("試料採取", {"試料採取_上端深度>", "試料採取_下端深度>", "試料採取_試験名>"}) +
      Element("孔内水平載荷試験", {"孔内水平載荷試験_試験深度>", "孔内水平載荷試験_変形係数>"}) +
      Element("掘削工程", {"掘削工程_測定年月日>", "掘削工程_掘進深度>"}) + "<観察記事枠線/>" +
      "<その他原位置試験/>";
  // Records whose fields are all empty, and self-closing tags, are placeholders: they add no line,
  // no note and no problem.
  const ImportedDataFile empty = ImportExchange(Boring("3.00", placeholders));
  EXPECT_TRUE(ReadingLines(empty.reading).empty());
  EXPECT_TRUE(empty.problems.empty());

  // Each row imports a placeholder, then a record that is kept, then the one left out, so the
  // left-out record is the third element, as the first row's note counts it.
  const struct {
    std::string record;  // left out, after a placeholder and a record that is kept
    std::string kept;
    Text note;
  } cases[] = {
      {Element("試料採取", {"試料採取_上端深度>", "試料採取_試料番号>P-2"}),
       Element("試料採取", {"試料採取_上端深度>1.00"}),
       u"3 番目の要素「試料採取」は、「試料採取_上端深度」が空のため柱状図に載せません。"},
      {Element("試料採取", {"試料採取_上端深度>2.00", "試料採取_下端深度>2,45"}),
       Element("試料採取", {"試料採取_上端深度>1.00"}),
       u"「試料採取_下端深度」の値「2,45」が読めないため"},
      {Element("相対密度稠度", {"相対密度稠度_下端深度>", "相対密度_コード>3"}),
       Element("相対密度稠度", {"相対密度稠度_下端深度>1.00"}), u"「相対密度稠度_下端深度」が空の"},
      {Element("地盤材料の工学的分類", {"地盤分類_下端深度>GS", "地盤分類_工学的分類記号>GS"}),
       Element("地盤材料の工学的分類", {"地盤分類_下端深度>1.00"}),
       u"「地盤分類_下端深度」の値「GS」"},
      {Element("透水試験", {"透水試験_下端深度>2.00", "透水試験_透水係数>1E-05"}),
       Element("透水試験", {"透水試験_上端深度>1.00"}), u"「透水試験_上端深度」が空の"},
      {Element("掘削工程", {"掘削工程_測定年月日>平成26年1月8日", "掘削工程_掘進深度>3.00"}),
       Element("掘削工程", {"掘削工程_掘進深度>1.00"}),
       u"「掘削工程_測定年月日」の値「平成26年1月8日」が読めない"},
      {Element("観察記事枠線", {"観察記事枠線_下端深度>-"}),
       Element("観察記事枠線", {"観察記事枠線_下端深度>1.00"}),
       u"「観察記事枠線_下端深度」の値「-」"},
  };
  for (const auto& c : cases) {
    // The name is taken from the kept element's text between its first character and its first
    // ">", so the placeholder "<name/>" written before it is of the same record.
    const std::string name = c.kept.substr(1, c.kept.find('>') - 1);
    const ImportedDataFile imported =
        ImportExchange(Boring("3.00", "<" + name + "/>" + c.kept + c.record));
    const std::vector<std::string> lines = ReadingLines(imported.reading);
    // Notes come last in ReadingLines, so the kept record is the first line and the note the
    // second; each note is checked only as a substring of the written one.
    ASSERT_EQ(lines.size(), 2u) << test::Utf8(c.note);
    EXPECT_TRUE(lines[0].find("1.00") != std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("note|"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(test::Utf8(c.note)), std::string::npos) << lines[1];
    // A note of the sheet, not a problem of the run.
    EXPECT_TRUE(imported.problems.empty()) << lines[1];
  }
}

// The file is read from the test data under KORIS_TEST_DIR; rather than the whole reading, the
// counts of each kind and a few exact lines are checked.
TEST(ExchangeColumns, OfARealFileHoldEveryColumn) {
  const ImportedDataFile imported =
      ImportExchange(test::ReadBytes(std::filesystem::path(KORIS_TEST_DIR) / "exchange" / "real" /
                                     "BOREHOLE_FUKUI_18000231551304410-BED0001.xml"));
  EXPECT_TRUE(imported.problems.empty());
  const ExchangeReading& reading = imported.reading;
  const std::vector<std::string> lines = ReadingLines(reading);
  // The title's chief engineer is empty in this file, so the title line shows "||" between the
  // company and the longitude.
  EXPECT_EQ(lines.front(),
            "title|株式会社若狭開発技術センター||135°32′6.431″|35°29′19.677″|JGD2000");
  // A class with no symbol, as 5.00 to 5.25, still counts as a line; notes are expected to number
  // zero, so no record of this file is left off the sheet.
  const struct {
    const char* kind;
    std::size_t count;
    std::vector<std::string> some;  // a few of them
  } kinds[] = {
      {"class", 10, {"class|0.00|1.90|GS-F", "class|5.00|5.25|", "class|16.35|23.70|CHS-G"}},
      {"state",
       17,
       {"state|0.00|1.90|中ぐらい", "state|5.25|5.70|中位", "state|33.00|35.07|非常に密な"}},
      {"sample",
       8,
       {"sample|1.15|1.45|P.1-1||比重,粒度", "sample|17.45|18.10|T.1-1||物理一式,一軸,圧密"}},
      {"test", 1, {"test|孔内載荷試験|2.50||変形係数|6.32E+03|kN/m²"}},
      {"day", 8, {"day|1/8|3.00|1.80", "day|1/16|35.07|22.00"}},
      {"rule", 13, {"rule|1.90"}},
      {"note", 0, {}},
  };
  for (const auto& kind : kinds) {
    // Lines are counted by their kind together with the "|" that follows it in every line
    // ReadingLines writes.
    const auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(std::string(kind.kind) + "|");
    });
    EXPECT_EQ(static_cast<std::size_t>(count), kind.count) << kind.kind;
    for (const std::string& line : kind.some) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
  }
}

}  // namespace
}  // namespace koris
