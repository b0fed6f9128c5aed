// A rock log's records: its form, its classes shown by the file's own judgement tables or the
// standard ones, the tables themselves, the core's measures per metre, and what is left out.
#include "exchange/rock_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "exchange/exchange_xml.h"
#include "exchange/rock_classes.h"
#include "platform/codec.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::Boring;
using test::Element;
using test::ImportExchange;

constexpr const char* kKindNames[kRockClassKinds] = {"風化",     "変質",   "硬軟", "割れ目",
                                                     "コア形状", "破砕度", "岩級"};

// The reading as lines, one per interval, table row, measure and note.
std::vector<std::string> RockLines(const RockReading& rock) {
  std::vector<std::string> lines{"form|" + test::Utf8(rock.formCode) + "|" +
                                 (rock.rockForm ? "rock" : "soil")};
  for (std::size_t kind = 0; kind < kRockClassKinds; ++kind) {
    const std::string name = kKindNames[kind];
    for (const RockClassInterval& interval : rock.classes[kind]) {
      lines.push_back(name + "|" + test::Utf8(interval.top) + "|" + test::Utf8(interval.bottom) +
                      "|" + test::Utf8(interval.code) + "|" + test::Utf8(interval.symbol));
    }
    const JudgementTable& table = rock.tables[kind];
    for (const Text& item : table.items) lines.push_back(name + " item|" + test::Utf8(item));
    for (const JudgementRow& row : table.rows) {
      std::string line = name + (row.standard ? " standard|" : " table|") + test::Utf8(row.code) +
                         "|" + test::Utf8(row.symbol) + "|" + test::Utf8(row.name);
      for (const Text& description : row.descriptions) line += "|" + test::Utf8(description);
      lines.push_back(line);
    }
  }
  const std::pair<const char*, const std::vector<IntervalText>*> measures[] = {
      {"RQD", &rock.rqd}, {"採取率", &rock.coreRecovery}, {"コア長", &rock.maxCoreLength}};
  for (const auto& [name, intervals] : measures) {
    for (const IntervalText& interval : *intervals) {
      lines.push_back(std::string(name) + "|" + test::Utf8(interval.top) + "|" +
                      test::Utf8(interval.bottom) + "|" + test::Utf8(interval.text));
    }
  }
  for (const Text& note : rock.notes) lines.push_back("note|" + test::Utf8(note));
  return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(RockClasses, AreShownByTheFilesTableElseByTheStandardOne) {
  JudgementTable own;
  own.rows = {{u"910", u"A", u"中硬", {}}, {u"940", u"D", u"極軟", {}}, {u"011", u"Ｅ", u"", {}}};
  const JudgementTable none;
  const struct {
    RockClassKind kind;
    const char* code;
    const JudgementTable& table;
    const char* symbol;
    bool inTable;
    bool standard;
  } cases[] = {
      {RockClassKind::Hardness, "940", own, "D", true, false},
      {RockClassKind::Hardness, "910", own, "A", true, false},
      {RockClassKind::Hardness, "11", own, "Ｅ", true, false},  // full-width kept; 11 is 011
      {RockClassKind::Hardness, "012", own, "B", true, true},   // a code the file's lacks
      {RockClassKind::Hardness, "011", none, "A", true, true},
      {RockClassKind::Hardness, "940", none, "940", false, false},
      {RockClassKind::Hardness, "015", none, "E", true, true},
      {RockClassKind::Weathering, "013", none, "γ", true, true},
      {RockClassKind::Alteration, "012", none, "2", true, true},
      {RockClassKind::Fractures, "014", none, "d", true, true},
      {RockClassKind::CoreShape, "018", none, "VIII", true, true},
      {RockClassKind::Weathering, "016", none, "016", false, false},
      {RockClassKind::RockMass, "011", none, "011", false, false},
      {RockClassKind::Hardness, "x1", none, "x1", false, false},
      {RockClassKind::Hardness, "000", own, "", true, false},
      {RockClassKind::Hardness, "", none, "", true, false},
  };
  for (const auto& c : cases) {
    const ShownCode shown = ShowCode(c.kind, DecodeUtf8(c.code), c.table);
    EXPECT_EQ(test::Utf8(shown.symbol), c.symbol) << c.code;
    EXPECT_EQ(shown.inTable, c.inTable) << c.code;
    EXPECT_EQ(shown.standard, c.standard) << c.code;
  }
}

TEST(RockForm, IsTheDeclaredFormElseWhatTheRecordsGive) {
  const struct {
    const char* form;
    bool rockRecords;
    bool rock;
  } cases[] = {
      {"2", false, true},  {"02", false, true}, {"21", false, true}, {"1", true, false},
      {"12", true, false}, {"3", true, false},  {"31", true, false}, {"9", true, true},
      {"9", false, false}, {"", true, true},    {"", false, false},  {"x", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRockForm(DecodeUtf8(c.form), c.rockRecords), c.rock)
        << c.form << " " << c.rockRecords;
  }
}

// The names of a version's rock records: 3.00 writes what 2.x wrote, 4.00 renamed four classes.
struct RockNames {
  std::string weathering;
  std::string fractures;
};

std::string ClassTableRow(const std::string& table, const std::string& code,
                          const std::string& symbol, const std::string& name) {
  return Element(table, {table + "_コード>" + code, table + "_記号>" + symbol,
                         table + "_区分>" + name, table + "_説明>" + name + "の説明"});
}

std::string ClassInterval(const std::string& record, const std::string& bottom,
                          const std::string& code) {
  return Element(record, {record + "_下端深度>" + bottom, record + "_" + record + ">" + code});
}

std::string RockLog(const std::string& version, const RockNames& names, const std::string& form,
                    const std::string& extra = "") {
  const std::string title =
      "<ボーリング基本情報><柱状図様式>" + form + "</柱状図様式></ボーリング基本情報>";
  const std::string core =
      ClassTableRow("硬軟区分判定表", "910", "A", "中硬") +
      ClassTableRow("硬軟区分判定表", "940", "D", "極軟") +
      ClassTableRow("硬軟区分判定表", "910", "B", "重なり") +  // a repeated code
      ClassInterval("硬軟区分", "3.60", "940") + ClassInterval("硬軟区分", "1.00", "910") +
      ClassInterval("硬軟区分", "5.00", "977") +  // in no table
      ClassInterval("硬軟区分", "深い", "910") +  // no readable depth
      ClassInterval("硬軟区分", "6.00", "012") +  // a standard code beside the file's table
      ClassInterval(names.weathering, "2.00", "012") +
      ClassInterval(names.weathering, "4.00", "000") + ClassInterval(names.fractures, "2.00", "") +
      ClassInterval(names.fractures, "3.00", "") +
      "<岩級区分判定表><岩級区分判定表_項目名>1.硬軟の程度</岩級区分判定表_項目名>"
      "<岩級区分判定表_項目名>2.風化変質の程度</岩級区分判定表_項目名>"
      "<岩級区分判定表_判定><岩級区分判定表_コード>960</岩級区分判定表_コード>"
      "<岩級区分判定表_記号>CM</岩級区分判定表_記号>"
      "<岩級区分判定表_説明>中硬</岩級区分判定表_説明>"
      "<岩級区分判定表_説明>やや風化</岩級区分判定表_説明></岩級区分判定表_判定>"
      "<岩級区分判定表_判定><岩級区分判定表_コード>970</岩級区分判定表_コード>"
      "<岩級区分判定表_記号>CL</岩級区分判定表_記号>"
      "<岩級区分判定表_説明>軟</岩級区分判定表_説明>"
      "<岩級区分判定表_説明></岩級区分判定表_説明></岩級区分判定表_判定></岩級区分判定表>" +
      ClassInterval("岩級区分", "5.00", "970") + Element("RQD", {"RQD_下端深度>1.00", "RQD_RQD>"}) +
      Element("RQD", {"RQD_下端深度>2.00", "RQD_RQD>45"}) +
      Element("コア採取率", {"コア採取率_下端深度>1.00", "コア採取率_採取率>100"}) +
      Element("最大コア長", {"最大コア長_下端深度>1.00", "最大コア長_コア長>22"}) + extra;
  return Boring(version, core, title);
}

TEST(RockRecords, AreReadUnderEveryVersionsNames) {
  const std::vector<std::string> expected = {
      "form|2|rock",
      "風化|0.00|2.00|012|β",
      "風化|2.00|4.00|000|",
      "風化 standard|011|α|",
      "風化 standard|012|β|",
      "風化 standard|013|γ|",
      "風化 standard|014|δ|",
      "風化 standard|015|ε|",
      "硬軟|0.00|1.00|910|A",
      "硬軟|1.00|3.60|940|D",
      "硬軟|3.60|5.00|977|977",
      "硬軟|5.00|6.00|012|B",
      "硬軟 table|910|A|中硬|中硬の説明",
      "硬軟 table|940|D|極軟|極軟の説明",
      "硬軟 standard|011|A|極硬",
      "硬軟 standard|012|B|硬",
      "硬軟 standard|013|C|中硬",
      "硬軟 standard|014|D|軟",
      "硬軟 standard|015|E|極軟",
      "割れ目|0.00|2.00||",
      "割れ目|2.00|3.00||",
      "岩級|0.00|5.00|970|CL",
      "岩級 item|1.硬軟の程度",
      "岩級 item|2.風化変質の程度",
      "岩級 table|960|CM||中硬|やや風化",
      "岩級 table|970|CL||軟|",
      "RQD|1.00|2.00|45",
      "採取率|0.00|1.00|100",
      "コア長|0.00|1.00|22",
  };
  const struct {
    const char* version;
    RockNames names;
  } versions[] = {
      {"3.00", {"風化区分", "割れ目区分"}},
      {"4.00", {"風化の程度区分", "割れ目の状態区分"}},
      {"4.00", {"風化区分", "割れ目区分"}},  // another version's names in a 4.00 file
  };
  for (const auto& v : versions) {
    const ImportedDataFile imported = ImportExchange(RockLog(v.version, v.names, "2"));
    const std::vector<std::string> lines = RockLines(imported.reading.rock);
    std::vector<std::string> kept(lines.begin(), lines.end());
    std::erase_if(kept, [](const std::string& line) { return line.starts_with("note|"); });
    EXPECT_EQ(kept, expected) << v.version << " " << v.names.weathering;
    const std::vector<std::string> notes(lines.end() - 3, lines.end());
    EXPECT_NE(notes[0].find("910"), std::string::npos) << notes[0];  // the repeated row
    EXPECT_NE(notes[1].find("3 番目の要素「硬軟区分」のコード「977」"), std::string::npos);
    EXPECT_NE(notes[2].find("4 番目の要素「硬軟区分」"), std::string::npos) << notes[2];
    EXPECT_EQ(lines.size(), expected.size() + 3);
    // Nothing of it reaches the data file or the run's problems.
    EXPECT_EQ(imported.bytes, ImportExchange(Boring(v.version, "", "")).bytes);
    EXPECT_TRUE(imported.problems.empty());
  }
}

TEST(RockRecords, CrushingHasItsOwnTopsAndTable) {
  const std::string crushing =
      "<破砕度判定表><破砕度判定表_項目名>岩片</破砕度判定表_項目名>"
      "<破砕度判定表_判定><破砕度判定表_コード>910</破砕度判定表_コード>"
      "<破砕度判定表_記号>Ｃｒ１</破砕度判定表_記号>"
      "<破砕度判定表_説明>角礫状</破砕度判定表_説明></破砕度判定表_判定></破砕度判定表>" +
      Element("破砕度", {"破砕度_上端深度>7.00", "破砕度_下端深度>7.50", "破砕度_破砕度>910"}) +
      Element("破砕度", {"破砕度_上端深度>2.00", "破砕度_下端深度>2.40", "破砕度_破砕度>910"});
  const std::vector<std::string> lines = RockLines(
      ImportExchange(RockLog("4.00", {"風化の程度区分", "割れ目の状態区分"}, "21", crushing))
          .reading.rock);
  EXPECT_EQ(lines[0], "form|21|rock");
  for (const char* line : {"破砕度|7.00|7.50|910|Ｃｒ１", "破砕度|2.00|2.40|910|Ｃｒ１",
                           "破砕度 item|岩片", "破砕度 table|910|Ｃｒ１||角礫状"}) {
    EXPECT_TRUE(Holds(lines, line)) << line;
  }
}

TEST(RockRecords, DecideTheFormOfALogThatDeclaresNone) {
  const std::string layer =
      Element("岩石土区分", {"岩石土区分_下端深度>5.00", "岩石土区分_岩石土名>砂"});
  const struct {
    const char* form;
    std::string core;
    bool rock;
  } cases[] = {
      {"", Element("RQD", {"RQD_下端深度>1.00", "RQD_RQD>80"}), true},
      {"9", ClassInterval("風化区分", "1.00", "011"), true},
      {"",
       ClassInterval("風化区分", "1.00", "000") + Element("RQD", {"RQD_下端深度>1.00", "RQD_RQD>"}),
       false},
      {"1", Element("RQD", {"RQD_下端深度>1.00", "RQD_RQD>80"}), false},
      {"12", "", false},
  };
  for (const auto& c : cases) {
    const std::string title = std::string("<ボーリング基本情報><柱状図様式>") + c.form +
                              "</柱状図様式></ボーリング基本情報>";
    const RockReading rock = ImportExchange(Boring("3.00", layer + c.core, title)).reading.rock;
    EXPECT_EQ(test::Utf8(rock.formCode), c.form);
    EXPECT_EQ(rock.rockForm, c.rock) << c.form << " " << c.core;
  }
}

TEST(RockRecords, OfRealFilesAreReadWithTheirOwnTablesOrTheStandardOnes) {
  const struct {
    const char* file;
    std::vector<std::string> some;  // a few of their lines
    std::size_t notes;
  } files[] = {
      {"BOREHOLE_SHIGA_BED-090801-0003.xml",
       {"form|2|rock", "硬軟|0.00|0.90||", "硬軟|0.90|3.60|940|D",
        "硬軟 table|910|A|中硬|ハンマーで容易に砕ける.", "硬軟 table|940|D|極軟|指先でへこむ",
        "コア形状|3.60|6.30|950|V", "コア形状|11.00|12.50|960|VI", "岩級|3.60|20.20|960|D",
        "岩級 item|1.硬軟の程度", "RQD|1.00|2.00|0", "コア長|1.00|2.00|0"},
       0},
      {"BOREHOLE_SHIGA_BED-120805-0003.xml",
       {"form|2|rock", "硬軟|0.80|1.50|015|E", "硬軟 standard|015|E|極軟", "風化|1.50|2.00|014|δ",
        "割れ目|0.80|1.50|014|d", "変質|0.80|1.50|011|1", "変質 standard|011|1|非変質",
        "コア形状|0.80|1.50|015|V", "RQD|13.00|14.00|16", "採取率|0.00|1.00|100", "岩級 item|色調"},
       0},
  };
  for (const auto& f : files) {
    const ImportedDataFile imported = ImportExchange(test::ReadBytes(
        std::filesystem::path(KORIS_TEST_DIR) / "exchange" / "real" / "rock" / f.file));
    EXPECT_TRUE(imported.problems.empty()) << f.file;
    const std::vector<std::string> lines = RockLines(imported.reading.rock);
    for (const std::string& line : f.some) EXPECT_TRUE(Holds(lines, line)) << f.file << " " << line;
    const auto notes = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("note|");
    });
    EXPECT_EQ(static_cast<std::size_t>(notes), f.notes) << f.file;
  }
}

}  // namespace
}  // namespace koris
