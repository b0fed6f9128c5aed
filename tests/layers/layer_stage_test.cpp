#include "layers/layer_stage.h"

#include <gtest/gtest.h>

#include "layers/soil_dictionary.h"
#include "run/run_fault.h"
#include "support/machine.h"

namespace koris {
namespace {

using test::Cp932;
using test::ReadBytes;
using test::TestMachine;
using test::Utf8;

// P is code 3 and Q code 12, as in the range examples.
const LookupTable kPQ = {{u"3", u"P"}, {u"12", u"Q"}};

TEST(LayerStageTest, X1LineCutsNumberAndDepthToTheirWidths) {
  struct Case {
    long long number;
    Text depth;
    Text code;
    Text name;
    Text line;
  };
  const std::vector<Case> cases = {
      {1, u"1.50", u"5012", u"砂", u"  1,   1.50,5012,砂"},
      {25, u"10.00", u"2001", u"粘土", u" 25,  10.00,2001,粘土"},
      {125, u"", u"0300", u"礫", u"125,       ,0300,礫"},
      {1000, u"1234.5678", u"2000", u"ローム", u"000,34.5678,2000,ローム"},
      // Far past the 16 bits of the original counter: still only the last three digits.
      {32768, u"1.00", u"12", u"a,b", u"768,   1.00,12,a,b"},
      {100001, u"1.00", u"2000", u"x", u"001,   1.00,2000,x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatX1Line(c.number, c.depth, c.code, c.name), c.line) << c.number;
  }
}

TEST(LayerStageTest, TagIsTheTextAfterTheFirstAtSign) {
  const std::vector<std::pair<Text, Text>> cases = {
      {u"abc@XY", u"XY"}, {u"@", u""},           {u"abc", u"    "},  {u"", u"    "},
      {u"a@b@c", u"b@c"}, {u"細粒@ Fs", u" Fs"}, {u"＠XY", u"    "},  // the full-width at sign is
                                                                      // another character
  };
  for (const auto& [line3, tag] : cases) EXPECT_EQ(LayerTag(line3), tag) << Utf8(line3);
}

TEST(LayerStageTest, X3LineSplitsAtTheFirstTildeAndCodesThreeCharacters) {
  struct Case {
    long long number;
    Text depth;
    Text text;
    std::optional<Text> line;
  };
  const std::vector<Case> cases = {
      {1, u"2.00", u"PQ", u"  1,   2.00,0312  ,PQ,      ,,"},
      {1, u"2.00", u"PQ～Q", u"  1,   2.00,0312  ,PQ,12    ,Q,～"},
      {2, u"2.00", u"PXQ", u"  2,   2.00,0312  ,PXQ,      ,,"},
      {3, u"2.00", u"PPPQ", u"  3,   2.00,030303,PPPQ,      ,,"},
      {4, u"3.10", u"P～", u"  4,   3.10,03    ,P,      ,,"},
      {5, u"3.10", u"～Q", u"  5,   3.10,      ,,12    ,Q,～"},
      {6, u"3.10", u"P～Q～P", u"  6,   3.10,03    ,P,1203  ,Q～P,～"},
      {7, u"3.10", u" P ～ Q", u"  7,   3.10,03    , P ,12    , Q,～"},
      // The wave dash U+301C is not the range mark.
      {8, u"3.10", u"P〜Q", u"  8,   3.10,0312  ,P〜Q,      ,,"},
      {1000, u"12345.678", u"Q", u"000,345.678,12    ,Q,      ,,"},
      {1, u"1.00", u"", std::nullopt},
      {1, u"1.00", u"   ", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatX3Line(c.number, c.depth, c.text, kPQ), c.line) << Utf8(c.text);
  }
}

TEST(LayerStageTest, X3CodeSlotKeepsTwoCharactersOfTheRoundedCode) {
  // Each case codes the one-character text A with the code given to A.
  const std::vector<std::pair<Text, Text>> cases = {
      {u"5", u"05    "},   {u"12", u"12    "},   {u"123", u"23    "},  {u"2.5", u"02    "},
      {u"3.5", u"04    "}, {u"0", u"      "},    {u"0.4", u"      "},  {u"abc", u"      "},
      {u"-5", u"-5    "},  {u"-123", u"23    "}, {u"1e30", u"40    "},
  };
  for (const auto& [code, field] : cases) {
    const LookupTable l4 = {{code, u"A"}};
    EXPECT_EQ(FormatX3Line(1, u"1", u"A", l4), u"  1,      1," + field + u",A,      ,,")
        << Utf8(code);
  }
  // A code of 0 still takes its slot; only a character without an entry takes none. The first
  // entry for a character wins, and names longer than one character never match.
  const LookupTable l4 = {{u"0", u"Z"}, {u"7", u"P"}, {u"8", u"P"}, {u"9", u"PQ"}};
  EXPECT_EQ(FormatX3Line(1, u"1", u"ZPQ", l4), u"  1,      1,  07  ,ZPQ,      ,,");
}

TEST(LayerStageTest, RangeListJoinsPiecesSpreadOverRecords) {
  struct Case {
    const char* what;
    std::vector<std::pair<Text, Text>> records;  // trimmed line 4, trimmed line 1
    std::vector<std::pair<Text, Text>> entries;  // text, depth
  };
  const std::vector<Case> cases = {
      {"one record", {{u"P～Q", u"1.00"}}, {{u"P～Q", u"1.00"}}},
      {"three records", {{u"P", u"1.00"}, {u"～", u"2.00"}, {u"Q", u"3.00"}}, {{u"P～Q", u"3.00"}}},
      {"blank between",
       {{u"P", u"1.00"}, {u"～", u"2.00"}, {u"", u"2.50"}, {u"Q", u"3.00"}, {u"P", u"4.00"}},
       {{u"P～Q", u"3.00"}, {u"P", u"4.00"}}},
      {"no tilde",
       {{u"P", u"1.00"}, {u"", u"2.00"}, {u"Q", u"3.00"}},
       {{u"P", u"1.00"}, {u"Q", u"3.00"}}},
      {"pending at the end",
       {{u"Q", u"0.50"}, {u"P", u"1.00"}, {u"～", u"2.00"}},
       {{u"Q", u"0.50"}, {u"P～", u"1.00"}}},
      {"leading tilde keeps the second term",
       {{u"", u"0.50"}, {u"～", u"1.00"}, {u"Q", u"2.00"}},
       {{u"～Q", u"2.00"}}},
      {"leading tilde alone", {{u"～", u"1.00"}}, {{u"～", u"1.00"}}},
      {"two tildes",
       {{u"P", u"1.00"}, {u"～", u"2.00"}, {u"～", u"3.00"}, {u"Q", u"4.00"}},
       {{u"P～～Q", u"4.00"}}},
      {"no range text", {{u"", u"1.00"}, {u"", u"2.00"}}, {}},
  };
  for (const Case& c : cases) {
    RangeList list;
    for (const auto& [line4, line1] : c.records) list.Add(line4, line1);
    std::vector<std::pair<Text, Text>> entries;
    for (const RangeEntry& entry : list.Entries()) entries.emplace_back(entry.text, entry.depth);
    EXPECT_EQ(entries, c.entries) << c.what;
  }
}

// One "$A" record: depth, name, tag line and range text; lines 5 and 6 hold what the stage
// must ignore.
Text Record(TextView depth, TextView name, TextView line3, TextView line4) {
  return Text(depth) + u"\n" + Text(name) + u"\n" + Text(line3) + u"\n" + Text(line4) +
         u"\n～\nP\n";
}

class LayerStageRunTest : public ::testing::Test {
 protected:
  LayerStageRunTest() : ctx_(m_.Context(u"C:\\SRC\\BORE.JDF", u"C:\\OUT\\")) {
    ctx_.tables.l4 = kPQ;
    std::filesystem::create_directories(m_.OnC("OUT"));
    m_.WriteData("KISHITU.TXT", kMain);
    m_.WriteData("XKISHITU.TXT", kExtension);
  }

  // A new data file starts a new run's reading of it.
  void WriteSource(TextView text) {
    test::WriteCp932(m_.OnC("SRC/BORE.JDF"), text);
    ctx_.sourceText.reset();
  }
  void WriteOldOutputs() const {
    test::WriteBytes(m_.OnC("OUT/X1.TXT"), "old x1");
    test::WriteBytes(m_.OnC("OUT/X3.TXT"), "old x3");
  }
  std::string Output(const std::string& name) const { return ReadBytes(m_.OnC("OUT/" + name)); }
  std::string Data(const std::string& name) const { return ReadBytes(m_.dataFolder / name); }

  static constexpr char16_t kMain[] = u"5012,砂,,,    ,0000\n";
  static constexpr char16_t kExtension[] = u"2001,礫,G,G,    ,0000\n5001,岩,R,R,    ,0000\n";

  TestMachine m_;
  RunContext ctx_;
};

TEST_F(LayerStageRunTest, WritesNamedLayersThenTheJoinedRanges) {
  WriteSource(u"$Z 1\nheader\n$A 8\n" + Record(u" 1.50 ", u" 砂 ", u"x", u"PQ") +
              Record(u"2.00", u"   ", u"blank name", u"P") +
              Record(u"3.00", u"新土", u"abc@XY", u"～") + Record(u"4.00", u"", u"", u"   ") +
              Record(u"5.00", u"新土", u"@", u"Q") + Record(u"6.00", u"礫", u"abc", u"PXQ") +
              Record(u"7.00", u"粘土", u"abc", u"Q") + Record(u"8.00", u"", u"", u"～") +
              u"$C 1\n$A 1\n" + Record(u"9", u"岩", u"", u"P"));
  RunLayerStage(ctx_);

  EXPECT_EQ(Output("X1.TXT"), Cp932(u"  1,   1.50,5012,砂\r\n"
                                    u"  2,   3.00,2002,新土\r\n"
                                    u"  3,   5.00,2002,新土\r\n"
                                    u"  4,   6.00,2001,礫\r\n"
                                    u"  5,   7.00,2003,粘土\r\n"));
  EXPECT_EQ(Output("X3.TXT"), Cp932(u"  1,   1.50,0312  ,PQ,      ,,\r\n"
                                    u"  2,   5.00,03    ,P,12    ,Q,～\r\n"
                                    u"  3,   6.00,0312  ,PXQ,      ,,\r\n"
                                    u"  4,   7.00,12    ,Q,      ,,\r\n"));
  // The new name is registered once and found in the main dictionary the second time; the name
  // from the extension dictionary is copied; the tag without "@" is four spaces.
  EXPECT_EQ(Data("KISHITU.TXT"), Cp932(u"5012,砂,,,    ,0000\r\n"
                                       u"2002,新土,XY,XY,    ,0000\r\n"
                                       u"2001,礫,G,G,,0000\r\n"
                                       u"2003,粘土,    ,    ,    ,0000\r\n"));
  EXPECT_EQ(Data("XKISHITU.TXT"), Cp932(u"2001,礫,G,G,    ,0000\r\n"
                                        u"2002,新土,XY,XY,    ,0000\r\n"
                                        u"2003,粘土,    ,    ,    ,0000\r\n"
                                        u"5001,岩,R,R,    ,0000\r\n"));
  EXPECT_TRUE(std::filesystem::exists(m_.programFolder / "PATADD.txt"));
  EXPECT_TRUE(ctx_.report.problems.empty());
}

TEST_F(LayerStageRunTest, RangePendingAtTheSectionEndIsWrittenWithoutItsMark) {
  WriteSource(u"$A 2\n" + Record(u"1.00", u"", u"", u"P") + Record(u"2.00", u"", u"", u"～"));
  RunLayerStage(ctx_);
  EXPECT_EQ(Output("X1.TXT"), "");
  EXPECT_EQ(Output("X3.TXT"), Cp932(u"  1,   1.00,03    ,P,      ,,\r\n"));
}

TEST_F(LayerStageRunTest, SkippedSectionLeavesEarlierOutputsAlone) {
  for (const Text& source : {Text(u"$Z 1\nx\n"), Text(u"$A\n" + Record(u"1", u"砂", u"", u"P")),
                             Text(u"$A 0\n"), Text(u"$A abc\n"), Text(u" $A 1\n")}) {
    SCOPED_TRACE(Utf8(source));
    WriteSource(source);
    WriteOldOutputs();
    RunLayerStage(ctx_);
    EXPECT_EQ(Output("X1.TXT"), "old x1");
    EXPECT_EQ(Output("X3.TXT"), "old x3");
  }
}

TEST_F(LayerStageRunTest, NegativeOrFractionalCountCreatesBothFilesEmpty) {
  const std::string mainBefore = Data("KISHITU.TXT");
  for (const Text& marker : {Text(u"$A -2"), Text(u"$A 0.4"), Text(u"$A  -0.3  ")}) {
    SCOPED_TRACE(Utf8(marker));
    // The records after the marker are never read.
    WriteSource(marker + u"\n" + Record(u"1", u"新土", u"", u"P"));
    WriteOldOutputs();
    RunLayerStage(ctx_);
    EXPECT_EQ(Output("X1.TXT"), "");
    EXPECT_EQ(Output("X3.TXT"), "");
  }
  EXPECT_EQ(Data("KISHITU.TXT"), mainBefore);
}

TEST_F(LayerStageRunTest, ShortSectionEndsTheStageBeforeAnythingIsWritten) {
  const std::string mainBefore = Data("KISHITU.TXT");
  const std::string extensionBefore = Data("XKISHITU.TXT");
  WriteSource(u"$A 2\n" + Record(u"1.00", u"新土", u"", u"P") + u"1.00\n新土\n");
  WriteOldOutputs();
  EXPECT_THROW(RunLayerStage(ctx_), RunFault);
  EXPECT_EQ(Output("X1.TXT"), "old x1");
  EXPECT_EQ(Output("X3.TXT"), "old x3");
  EXPECT_EQ(Data("KISHITU.TXT"), mainBefore);
  EXPECT_EQ(Data("XKISHITU.TXT"), extensionBefore);
}

TEST_F(LayerStageRunTest, NewNamesNeedACodeBelow4000OrTheRunEndsWithNothingRegistered) {
  struct Case {
    const char* what;
    Text extension;
    std::vector<Text> names;
    std::optional<Text> codes;  // the codes of X1.TXT; nothing for the fault
  };
  const Text old = u"5001,岩,R,R,    ,0000\n";
  const std::vector<Case> cases = {
      {"the last free code", u"3998,a\n" + old, {u"新土"}, u"3999"},
      {"no code left", u"3999,a\n" + old, {u"新土"}, std::nullopt},
      {"an empty extension", u"", {u"新土"}, u"2000"},
      {"a full code space and a name the extension holds",
       u"3000,旧土,T,T,    ,0000\n3999,a\n" + old,
       {u"旧土"},
       u"3000"},
      {"two new names, one code", u"3998,a\n" + old, {u"新土", u"別土"}, std::nullopt},
      {"a copy before the new name that finds no code",
       u"3000,旧土,T,T,    ,0000\n3999,a\n" + old,
       {u"旧土", u"新土"},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_.WriteData("XKISHITU.TXT", c.extension);
    const std::string mainBefore = Data("KISHITU.TXT");
    const std::string extensionBefore = Data("XKISHITU.TXT");
    Text source = u"$A " + Text(1, static_cast<char16_t>(u'0' + c.names.size())) + u"\n";
    for (const Text& name : c.names) source += Record(u"1.00", name, u"", u"P");
    WriteSource(source);
    WriteOldOutputs();
    if (c.codes) {
      RunLayerStage(ctx_);
      EXPECT_NE(Output("X1.TXT").find(Cp932(*c.codes + u"," + c.names.back())), std::string::npos);
      EXPECT_NE(Data("KISHITU.TXT"), mainBefore);
    } else {
      try {
        RunLayerStage(ctx_);
        ADD_FAILURE() << "the run went on";
      } catch (const SoilCodesExhausted& fault) {
        EXPECT_NE(fault.message.find(u"XKISHITU.TXT"), Text::npos) << Utf8(fault.message);
        EXPECT_NE(fault.message.find(c.names.back()), Text::npos) << Utf8(fault.message);
      }
      EXPECT_EQ(Data("KISHITU.TXT"), mainBefore);
      EXPECT_EQ(Data("XKISHITU.TXT"), extensionBefore);
      EXPECT_EQ(Output("X1.TXT"), "old x1");
      EXPECT_EQ(Output("X3.TXT"), "old x3");
    }
    m_.WriteData("KISHITU.TXT", kMain);
  }
}

TEST_F(LayerStageRunTest, MissingMarkerFolderIsAProblemAndTheFilesAreStillWritten) {
  test::WriteBytes(m_.scratch / "not-a-folder", "");
  m_.session->markerFolder = m_.scratch / "not-a-folder";
  WriteSource(u"$A 1\n" + Record(u"1.00", u"新土", u"", u""));
  RunLayerStage(ctx_);
  EXPECT_EQ(Output("X1.TXT"), Cp932(u"  1,   1.00,2002,新土\r\n"));
  EXPECT_EQ(Output("X3.TXT"), "");
  ASSERT_EQ(ctx_.report.problems.size(), 1u);
  EXPECT_NE(ctx_.report.problems[0].file.find(u"PATADD.txt"), Text::npos)
      << Utf8(ctx_.report.problems[0].message);
}

}  // namespace
}  // namespace koris
