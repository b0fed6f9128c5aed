// One exchange file of each DTD version against the data file it must give, and the inputs an
// import refuses whole (a record that cannot be read costs only itself: exchange_records_test).
#include "exchange/exchange_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/codec.h"
#include "run/run_fault.h"
#include "exchange/exchange_xml.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(KORIS_TEST_DIR) / "exchange" / "fixtures";
using test::Boring;
using test::kExchangeFile;
using test::ImportExchange;

// The message of the fault an import ends with; empty when it does not fail.
Text FaultOf(std::string_view bytes, const HeaderMap& map = DefaultHeaderMap()) {
  try {
    ImportExchange(bytes, std::string_view::npos, map);
  } catch (const RunFault& fault) {
    return fault.message;
  }
  return Text();
}

// Each fixture names its elements as its version's DTD does; BED0400.XML is UTF-8 declaring
// Shift_JIS, BED0300.XML Shift_JIS, BED0210.XML UTF-8 without a declaration.
class VersionTable : public testing::TestWithParam<const char*> {};

TEST_P(VersionTable, GivesTheDataFileLineForLine) {
  const std::string xml = test::ReadBytes(kFixtures / (std::string(GetParam()) + ".XML"));
  const std::string expected = test::ReadBytes(kFixtures / (std::string(GetParam()) + ".jdf"));
  EXPECT_EQ(ImportExchange(xml).bytes, expected);
  // Pieces cut anywhere, inside a character too, give the same.
  EXPECT_EQ(ImportExchange(xml, 1).bytes, expected);
  EXPECT_EQ(ImportExchange(xml, 7).bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(Exchange, VersionTable,
                         testing::Values("BED0110", "BED0210", "BED0300", "BED0400"));

TEST(ExchangeEncoding, IsDecidedByTheBytesNotTheDeclaration) {
  // The same document in UTF-8 bytes, still declaring Shift_JIS, gives the same data file.
  const std::string shiftJis = test::ReadBytes(kFixtures / "BED0300.XML");
  EXPECT_EQ(ImportExchange(EncodeUtf8(DecodeCp932(shiftJis))).bytes, ImportExchange(shiftJis).bytes);
}

TEST(ExchangeProblems, NameTheCharacterWithoutCodePage932FormAndItsElement) {
  const ImportedDataFile imported = ImportExchange(test::ReadBytes(kFixtures / "BED0210.XML"));
  ASSERT_EQ(imported.problems.size(), 1u);
  EXPECT_NE(imported.problems[0].message.find(u"調査名"), Text::npos);
  EXPECT_NE(imported.problems[0].message.find(u"𠮷"), Text::npos);
  EXPECT_EQ(imported.problems[0].file, kExchangeFile);
  // Written as the program writes such a character everywhere.
  EXPECT_NE(imported.bytes.find("\xFC\xFC"), std::string::npos);
}

TEST(ExchangeProblems, AYearTheEraYearCannotCarryLeavesItsDateEmpty) {
  const ImportedDataFile imported = ImportExchange(Boring(
      "3.00", "", "<調査期間><調査期間_開始年月日>2030-01-02</調査期間_開始年月日></調査期間>"));
  ASSERT_EQ(imported.problems.size(), 1u);
  EXPECT_NE(imported.problems[0].message.find(u"2030"), Text::npos);
  EXPECT_TRUE(imported.bytes.starts_with("$Z33\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

TEST(ExchangeHeaderMap, PutsTheFirstPathTheFileHoldsOnItsLine) {
  const HeaderMap map = ParseHeaderMap(
      u"; a user's map\r\n3=標題情報/無い要素|標題情報/調査基本情報/ボーリング名\r\n", u"MAP");
  const std::string bytes = ImportExchange(Boring("3.00", "",
                                          "<調査基本情報><ボーリング名>B-9</ボーリング名>"
                                          "<調査名>x</調査名></調査基本情報>"),
                                   std::string_view::npos, map)
                                .bytes;
  EXPECT_TRUE(bytes.starts_with("$Z33\r\n\r\n\r\nB-9\r\n\r\n")) << bytes;
}

TEST(ExchangeHeaderMap, RefusesALineItCannotRead) {
  for (const TextView text : {u"x=標題情報", u"34=標題情報", u"6=標題情報/調査期間", u"標題情報"}) {
    try {
      ParseHeaderMap(u"1=a\n" + Text(text), u"MAP");
      ADD_FAILURE() << test::Utf8(text);
    } catch (const RunFault& fault) {
      EXPECT_EQ(fault.line, 2);
      EXPECT_EQ(fault.file, u"MAP");
    }
  }
}

struct Refused {
  const char* name;
  std::string xml;
  Text message;  // what the message holds
};

std::string Layer(const std::string& depth) {
  return "<岩石土区分><岩石土区分_下端深度>" + depth +
         "</岩石土区分_下端深度><岩石土区分_岩石土名>砂</岩石土区分_岩石土名></岩石土区分>";
}

std::string Repeated(const std::string& text, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += text;
  return all;
}

TEST(ExchangeRefuses, InputThatIsNoBoringExchangeFile) {
  const std::string laughs =
      "<?xml version=\"1.0\"?><!DOCTYPE ボーリング情報 [<!ENTITY a \"aaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>" +
      Boring("3.00", "", "<調査基本情報><調査名>&c;</調査名></調査基本情報>");
  const std::string external =
      "<!DOCTYPE ボーリング情報 [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
      Boring("3.00", "", "<調査基本情報><調査名>&x;</調査名></調査基本情報>");
  const Refused cases[] = {
      {"not XML", "$Z33\r\nh\r\n", u"XML）として読めません（1 行目）"},
      {"empty", "", u"として読めません"},
      {"another root", "<Document/>", u"ルート要素が「Document」"},
      {"unknown version", Boring("5.00", ""), u"DTD_version「5.00」"},
      {"no version", "<ボーリング情報/>", u"DTD_version「」"},
      {"cut off", Boring("3.00", Layer("1.00")).substr(0, 120), u"途中で終わっています"},
      {"entity expansion", laughs, u"実体は読みません"},
      {"external entity", external, u"実体は読みません"},
      {"too long a text",
       Boring("3.00", "",
              "<調査基本情報><調査名>" + Repeated("x", 70000) + "</調査名></調査基本情報>"),
       u"大きすぎます"},
  };
  for (const Refused& refused : cases) {
    const Text message = FaultOf(refused.xml);
    EXPECT_NE(message.find(refused.message), Text::npos)
        << refused.name << ": " << test::Utf8(message);
    EXPECT_TRUE(message.ends_with(u"\n" + kExchangeFile)) << refused.name;
  }
}

}  // namespace
}  // namespace koris
