// The dictionary report's findings, each on a small dictionary made to show it, and the report of
// a data folder, which must leave every byte of it as it was.
#include "layers/dictionary_survey.h"

#include <gtest/gtest.h>

#include "cli/batch_support.h"
#include "platform/file_error.h"
#include "support/machine.h"

namespace koris {
namespace {

using test::Utf8;

// A record in short: "K3 2001 砂" is line 3 of KISHITU.TXT, code 2001, name 砂 (X for
// XKISHITU.TXT).
std::string Short(const DictionaryEntry& entry) {
  return (entry.file == 0 ? "K" : "X") + std::to_string(entry.line) + " " + Utf8(entry.code) + " " +
         Utf8(entry.name);
}

// Each group in short, its records joined by " | ".
std::vector<std::string> Short(const std::vector<std::vector<DictionaryEntry>>& groups) {
  std::vector<std::string> shown;
  for (const auto& group : groups) {
    std::string line;
    for (const DictionaryEntry& entry : group) line += (line.empty() ? "" : " | ") + Short(entry);
    shown.push_back(line);
  }
  return shown;
}

std::vector<std::string> Short(const std::vector<BrokenLine>& lines) {
  static const std::map<BrokenLineReason, std::string> kReasons = {
      {BrokenLineReason::NoFile, "no file"},
      {BrokenLineReason::NotCp932, "not cp932"},
      {BrokenLineReason::Blank, "blank"},
      {BrokenLineReason::FieldCount, "fields"},
      {BrokenLineReason::CodeNotFourDigits, "code"},
      {BrokenLineReason::NoName, "no name"}};
  std::vector<std::string> shown;
  for (const BrokenLine& line : lines) {
    std::string reason = kReasons.at(line.reason);
    if (line.reason == BrokenLineReason::FieldCount) reason += " " + std::to_string(line.fields);
    shown.push_back((line.file == 0 ? "K" : "X") + std::to_string(line.line) + " " + reason);
  }
  return shown;
}

// Six fields, as a registration writes them.
Text R(TextView code, TextView name) {
  return Text(code) + u"," + Text(name) + u",T,T,    ,0000\n";
}

TEST(DictionarySurveyTest, EachFindingOnADictionaryThatHoldsIt) {
  struct Case {
    const char* what;
    Text main;
    Text extension;
    std::vector<std::string> duplicates = {};
    std::vector<std::string> shared = {};
    std::vector<std::string> broken = {};
    std::vector<std::string> variants = {};
  };
  const std::vector<Case> cases = {
      {"a name twice in one file, lines ended by CR alone and LF alone",
       u"2001,砂,T,T,    ,0000\r2002,礫,T,T,    ,0000\n2003,砂,T,T,    ,0000\r\n",
       u"",
       {"K1 2001 砂 | K3 2003 砂"}},
      {"a name in both files with different codes",
       R(u"2001", u"砂"),
       R(u"2005", u"砂"),
       {"K1 2001 砂 | X1 2005 砂"}},
      {"registered names stand in both files with one code, a copy cut at （",
       R(u"2001", u"砂") + R(u"2002", u"礫"), R(u"2001", u"砂") + R(u"2002", u"礫（粗）")},
      {"a code given to two names in one file",
       u"",
       R(u"2001", u"砂") + R(u"2001", u"礫"),
       {},
       {"X1 2001 砂 | X2 2001 礫"}},
      {"a code of the main file given again by the extension",
       R(u"2003", u"砂"),
       R(u"2001", u"粘土") + R(u"2003", u"礫"),
       {},
       {"K1 2003 砂 | X2 2003 礫"}},
      {"lines that are no record",
       R(u"2001", u"砂") + u"\n   \n12,礫,T,T,    ,0000\n2002,礫,T\n2003,,T,T,    ,0000\n" +
           u"２００４,礫,T,T,    ,0000\n2005,礫\uFFFD,T,T,    ,0000\n2006,砂,礫,T,T,    ,0000\n",
       u"",
       {},
       {},
       {"K2 blank", "K3 blank", "K4 code", "K5 fields 3", "K6 no name", "K7 code", "K8 not cp932",
        "K9 fields 7"}},
      {"a quoted name with a comma is one record", u"",
       u"2001,\"盛土,粘土質砂\",T,T,    ,0000\n2002,盛土,T,T,    ,0000\n"},
      {"width",
       u"",
       R(u"2001", u"シルト") + R(u"2002", u"ｼﾙﾄ") + R(u"2003", u"砂（細粒）") +
           R(u"2004", u"砂(細粒)"),
       {},
       {},
       {},
       {"X1 2001 シルト | X2 2002 ｼﾙﾄ", "X3 2003 砂（細粒） | X4 2004 砂(細粒)"}},
      {"letter case",
       R(u"2001", u"礫（A）"),
       R(u"2002", u"礫（ａ）"),
       {},
       {},
       {},
       {"K1 2001 礫（A） | X1 2002 礫（ａ）"}},
      {"hiragana and katakana",
       R(u"2001", u"ローム"),
       R(u"2002", u"ろーむ"),
       {},
       {},
       {},
       {"K1 2001 ローム | X1 2002 ろーむ"}},
      {"the long-vowel sign and look-alike dashes",
       u"",
       R(u"2001", u"ローム") + R(u"2002", u"ロ－ム") + R(u"2003", u"ロ-ム") + R(u"2004", u"ロ―ム") +
           R(u"2005", u"ロ‐ム") + R(u"2006", u"ロム"),
       {},
       {},
       {},
       {"X1 2001 ローム | X2 2002 ロ－ム | X3 2003 ロ-ム | X4 2004 ロ―ム | X5 2005 ロ‐ム"}},
      {"spaces, a full-width one at the start included",
       R(u"2001", u"砂礫"),
       R(u"2002", u"砂 礫") + R(u"2003", u"砂　礫") + R(u"2004", u"　砂礫"),
       {},
       {},
       {},
       {"K1 2001 砂礫 | X1 2002 砂 礫 | X2 2003 砂　礫 | X3 2004 　砂礫"}},
      {"one spelling twice is a duplicate, not a variant",
       R(u"2001", u"砂") + R(u"2002", u"砂"),
       u"",
       {"K1 2001 砂 | K2 2002 砂"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DictionaryReport report = SurveyDictionaryTexts(c.main, c.extension);
    EXPECT_EQ(Short(report.duplicateNames), c.duplicates);
    EXPECT_EQ(Short(report.sharedCodes), c.shared);
    EXPECT_EQ(Short(report.brokenLines), c.broken);
    EXPECT_EQ(Short(report.variantGroups), c.variants);
    EXPECT_EQ(report.HasFaults(), !(c.duplicates.empty() && c.shared.empty() && c.broken.empty()));
  }
}

TEST(DictionarySurveyTest, RecordsOfEachFileAndTheCodesLeftForNewNames) {
  struct Case {
    const char* what;
    std::optional<Text> extension;
    long long codesLeft;
    std::optional<Text> nextCode;
  };
  const std::vector<Case> cases = {
      {"empty", u"", 2000, u"2000"},
      {"codes below 2000 only", R(u"0100", u"a") + R(u"1500", u"b"), 2000, u"2000"},
      {"after the last code below 4000 before the first of 4000 or more",
       R(u"2001", u"a") + R(u"3777", u"b") + R(u"5001", u"c") + R(u"3900", u"d"), 222, u"3778"},
      {"one code left", R(u"3998", u"a"), 1, u"3999"},
      {"none left", R(u"3999", u"a") + R(u"5001", u"b"), 0, std::nullopt},
      {"missing, as a run would make it", std::nullopt, 2000, u"2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DictionaryReport report = SurveyDictionaryTexts(R(u"2001", u"a"), c.extension);
    EXPECT_EQ(report.codesLeft, c.codesLeft);
    EXPECT_EQ(report.nextCode, c.nextCode);
    ASSERT_EQ(report.files.size(), 2u);
    EXPECT_EQ(report.files[0].name, u"KISHITU.TXT");
    EXPECT_EQ(report.files[0].records, 1);
    EXPECT_EQ(report.files[1].name, u"XKISHITU.TXT");
    const std::optional<long long> records =
        c.extension
            ? std::optional<long long>(std::count(c.extension->begin(), c.extension->end(), u'\n'))
            : std::nullopt;
    EXPECT_EQ(report.files[1].records, records);
    EXPECT_EQ(Short(report.brokenLines),
              c.extension ? std::vector<std::string>{} : std::vector<std::string>{"X0 no file"});
  }
}

TEST(DictionarySurveyTest, SeveralMegabytesOnOneLineAreOneBrokenLine) {
  const Text withoutCommas(4 << 20, u'砂');
  Text manyFields;
  for (int i = 0; i < 500000; ++i) manyFields += u"2001,砂,";
  for (const Text& line : {withoutCommas, manyFields}) {
    const DictionaryReport report = SurveyDictionaryTexts(line, R(u"2001", u"砂"));
    EXPECT_EQ(report.files[0].records, 0);
    ASSERT_EQ(report.brokenLines.size(), 1u);
    EXPECT_EQ(report.brokenLines[0].line, 1);
  }
}

class DictionarySurveyFolderTest : public ::testing::Test {
 protected:
  test::TestMachine m_;
};

TEST_F(DictionarySurveyFolderTest, ReadsTheFilesUnderTheLockAndWritesNothing) {
  // A lone lead byte and an undefined byte, which no reading may lose or change.
  test::WriteBytes(m_.dataFolder / "KISHITU.TXT",
                   test::FileBytes(R(u"2001", u"砂")) + "2002,\x81\r\n2003,\xFD,T,T,    ,0000\r\n");
  m_.WriteData("XKISHITU.TXT", R(u"2001", u"砂") + R(u"2004", u"ロ－ム") + R(u"2005", u"ローム"));
  const auto before = test::Snapshot(m_.dataFolder);

  const DictionaryReport report = SurveyDictionary(*m_.files, u"C:\\DATA\\");

  EXPECT_EQ(test::Snapshot(m_.dataFolder), before);
  EXPECT_EQ(Short(report.brokenLines), std::vector<std::string>({"K2 not cp932", "K3 not cp932"}));
  EXPECT_EQ(Short(report.variantGroups),
            std::vector<std::string>{"X2 2004 ロ－ム | X3 2005 ローム"});
  EXPECT_EQ(report.files[1].records, 3);
  EXPECT_EQ(report.nextCode, u"2006");
}

TEST_F(DictionarySurveyFolderTest, AMissingFileIsReportedAndAFolderInItsPlaceIsAFault) {
  const DictionaryReport report = SurveyDictionary(*m_.files, u"C:\\DATA\\");
  EXPECT_EQ(Short(report.brokenLines), std::vector<std::string>({"K0 no file", "X0 no file"}));
  EXPECT_FALSE(report.files[0].records);
  EXPECT_TRUE(std::filesystem::is_empty(m_.dataFolder));

  std::filesystem::create_directories(m_.dataFolder / "XKISHITU.TXT");
  try {
    SurveyDictionary(*m_.files, u"C:\\DATA\\");
    ADD_FAILURE() << "read a folder";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path, u"C:\\DATA\\XKISHITU.TXT");
  }
  EXPECT_FALSE(std::filesystem::exists(m_.dataFolder / "KISHITU.LCK"));
}

}  // namespace
}  // namespace koris
