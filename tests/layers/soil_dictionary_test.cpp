#include "layers/soil_dictionary.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/file_error.h"
#include "run/run_fault.h"
#include "support/faulty_file_system.h"
#include "support/machine.h"
#include "support/scratch.h"
#include "support/split_lines.h"
#include "text/line_reader.h"

namespace koris {
namespace {

using test::FileBytes;
using test::ReadBytes;
using test::TestMachine;
using test::Utf8;

// Fails the n-th operation (counted from 1) among those it is asked about.
class CountingFaults : public test::FaultInjector {
 public:
  int failAt = 0;
  int calls = 0;
  std::function<bool(const std::filesystem::path&)> only;
  bool ShouldFail(FileOp, const std::filesystem::path& native) override {
    if (only && !only(native)) return false;
    return ++calls == failAt;
  }
};

class SoilDictionaryTest : public ::testing::Test {
 protected:
  SoilDictionaryTest() : files_(*m_.drives, &faults_) {}

  void Write(const std::string& name, TextView text) const { m_.WriteData(name, text); }
  std::string Main() const { return ReadBytes(m_.dataFolder / "KISHITU.TXT"); }
  std::string Extension() const { return ReadBytes(m_.dataFolder / "XKISHITU.TXT"); }
  bool MarkerExists() const { return std::filesystem::exists(m_.programFolder / "PATADD.txt"); }
  // A run's dictionary for the names its layers carry.
  SoilDictionary Dictionary(std::vector<TextView> names) {
    return SoilDictionary(files_, u"C:\\DATA\\", m_.programFolder, std::move(names));
  }

  TestMachine m_;
  CountingFaults faults_;
  test::FaultyFileSystem files_;
};

constexpr char16_t kMain[] =
    u"1200,礫,a,a,    ,0000\n"
    u"5010,礫,b,b,    ,0000\n"
    u"2105,砂（細粒）,c,c,    ,0000\n"
    u"2201,粘土,d,d,    ,0000\n"
    u"2202,粘土,e,e,    ,0000\n"
    u"4500,泥岩,f,f,    ,0000\n"
    u"0300,腐植土,g,g,    ,0000\n"
    u"0,シルト,h,h,    ,0000\n";

TEST_F(SoilDictionaryTest, FindsExactNamesInTheMainDictionaryWithoutWriting) {
  Write("KISHITU.TXT", kMain);
  Write("XKISHITU.TXT", u"");
  struct Case {
    Text name;
    Text code;
  };
  const std::vector<Case> cases = {
      {u"礫", u"5010"},      // band 5000-5499 is searched before 1000-3999
      {u"砂", u"2105"},      // only the part before "（" counts
      {u"粘土", u"2201"},    // the first of two equal names
      {u"腐植土", u"0300"},  // band 1-999 last, code as written
  };
  SoilDictionary dictionary = Dictionary({u"礫", u"砂", u"粘土", u"腐植土"});
  for (const Case& c : cases) {
    EXPECT_EQ(dictionary.ResolveSoilCode(c.name, u"t"), c.code) << Utf8(c.name);
  }
  EXPECT_EQ(Main(), FileBytes(kMain));
  EXPECT_EQ(Extension(), "");
  EXPECT_FALSE(MarkerExists());
}

TEST_F(SoilDictionaryTest, ContainedNamesAndUnsearchedCodesAreRegistered) {
  // 細粒砂 only contains 砂; 泥岩 (4500) and シルト (0) lie outside every band.
  Write("KISHITU.TXT", kMain);
  Write("XKISHITU.TXT", u"");
  SoilDictionary dictionary = Dictionary({u"細粒砂", u"泥岩", u"シルト"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"細粒砂", u"x"), u"2000");
  EXPECT_EQ(dictionary.ResolveSoilCode(u"泥岩", u"y"), u"2001");
  EXPECT_EQ(dictionary.ResolveSoilCode(u"シルト", u"z"), u"2002");
  dictionary.Save();
  EXPECT_EQ(Extension(), FileBytes(u"2000,細粒砂,x,x,    ,0000\n"
                                   u"2001,泥岩,y,y,    ,0000\n"
                                   u"2002,シルト,z,z,    ,0000\n"));
  EXPECT_EQ(Main(), FileBytes(Text(kMain) + u"2000,細粒砂,x,x,    ,0000\n"
                                            u"2001,泥岩,y,y,    ,0000\n"
                                            u"2002,シルト,z,z,    ,0000\n"));
  EXPECT_TRUE(MarkerExists());
}

TEST_F(SoilDictionaryTest, NameFoundInTheExtensionIsCopiedToTheMainDictionary) {
  Write("KISHITU.TXT", u"");
  constexpr char16_t kExtension[] =
      u"2001,砂礫（粗）,x,y,    ,0000\n"
      u"2002,砂礫（細）,p,q,    ,0000\n";
  Write("XKISHITU.TXT", kExtension);
  SoilDictionary dictionary = Dictionary({u"砂礫"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"砂礫", u"t"), u"2001");
  dictionary.Save();
  // Copied with the name cut at "（" and the fields as read (the spaces of field 5 dropped).
  EXPECT_EQ(Main(), FileBytes(u"2001,砂礫,x,y,,0000\n"));
  EXPECT_EQ(Extension(), FileBytes(kExtension));
  EXPECT_TRUE(MarkerExists());
  // The copy is now found in the main dictionary: nothing more is written.
  EXPECT_EQ(dictionary.ResolveSoilCode(u"砂礫", u"t"), u"2001");
  dictionary.Save();
  EXPECT_EQ(Main(), FileBytes(u"2001,砂礫,x,y,,0000\n"));
}

TEST_F(SoilDictionaryTest, NewCodesAreAllottedBeforeTheFirstCodeOf4000OrMore) {
  struct Case {
    const char* what;
    Text before;
    Text code;
    Text after;
  };
  const Text added = u",新土,T,T,    ,0000\n";
  const std::vector<Case> cases = {
      {"after the last code below 4000", u"2001,a\n2002,b\n5001,c\n", u"2003",
       u"2001,a\n2002,b\n2003" + added + u"5001,c\n"},
      {"codes below 2000 give 2000 at the end", u"0100,a\n1500,b\n", u"2000",
       u"0100,a\n1500,b\n2000" + added},
      {"empty file", u"", u"2000", u"2000" + added},
      {"first line 4000 or more", u"4000,a\n2500,b\n", u"2000",
       u"2000" + added + u"4000,a\n2500,b\n"},
      {"blank and non-numeric lines count as 0", u"2500,a\n\nabc,b\n6000,c\n", u"2000",
       u"2500,a\n\nabc,b\n2000" + added + u"6000,c\n"},
      {"only the first four characters count", u"2500,a\n12,b\n", u"2000",
       u"2500,a\n12,b\n2000" + added},
      {"3998 gives the last code, 3999", u"3998,a\n5001,b\n", u"3999",
       u"3998,a\n3999" + added + u"5001,b\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("KISHITU.TXT", u"");
    Write("XKISHITU.TXT", c.before);
    SoilDictionary dictionary = Dictionary({u"新土"});
    EXPECT_EQ(dictionary.ResolveSoilCode(u"新土", u"T"), c.code);
    dictionary.Save();
    EXPECT_EQ(Extension(), FileBytes(c.after));
    EXPECT_EQ(Main(), FileBytes(c.code + added));
    EXPECT_FALSE(std::filesystem::exists(m_.dataFolder / "XKISHITU.TMP"));
  }
}

TEST_F(SoilDictionaryTest, RegistrationKeepsTheBytesOfEveryOtherLine) {
  // A lone lead byte and undefined bytes would come back as substitutes from decoded text.
  test::WriteBytes(m_.dataFolder / "XKISHITU.TXT", "2001,\x81\n2002,\xFD\x80,t\r5001,b");
  Write("KISHITU.TXT", u"");
  SoilDictionary dictionary = Dictionary({u"新土", u"別土"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"新土", u"T"), u"2003");
  dictionary.Save();
  const std::string before = "2001,\x81\r\n2002,\xFD\x80,t\r\n";
  const std::string first = FileBytes(u"2003,新土,T,T,    ,0000\n");
  EXPECT_EQ(Extension(), before + first + "5001,b\r\n");
  // A later save of the same dictionary goes on from what the first one wrote.
  EXPECT_EQ(dictionary.ResolveSoilCode(u"別土", u"U"), u"2004");
  dictionary.Save();
  EXPECT_EQ(Extension(), before + first + FileBytes(u"2004,別土,U,U,    ,0000\n") + "5001,b\r\n");
}

TEST_F(SoilDictionaryTest, NoCodeBelow4000LeftIsAFaultThatRegistersNothing) {
  // A code of 4000 would be found by no band: the name would be registered at every layer.
  Write("KISHITU.TXT", u"");
  Write("XKISHITU.TXT", u"3999,a\n");
  SoilDictionary dictionary = Dictionary({u"新土"});
  EXPECT_THROW(dictionary.ResolveSoilCode(u"新土", u"T"), SoilCodesExhausted);
  EXPECT_EQ(Extension(), FileBytes(u"3999,a\n"));
  EXPECT_EQ(Main(), "");
}

TEST_F(SoilDictionaryTest, NewNameMetTwiceIsRegisteredOnce) {
  for (const Text name : {u"新土", u"砂（細）"}) {
    SCOPED_TRACE(Utf8(name));
    Write("KISHITU.TXT", u"");
    Write("XKISHITU.TXT", u"2001,a\n5001,b\n");
    SoilDictionary dictionary = Dictionary({name});
    EXPECT_EQ(dictionary.ResolveSoilCode(name, u"T"), u"2002");
    EXPECT_EQ(dictionary.ResolveSoilCode(name, u"U"), u"2002");
    dictionary.Save();
    const Text record = u"2002," + name + u",T,T,    ,0000\n";
    EXPECT_EQ(Extension(), FileBytes(u"2001,a\n" + record + u"5001,b\n"));
    EXPECT_EQ(Main(), FileBytes(record));
    // A fresh run finds it too.
    EXPECT_EQ(Dictionary({name}).ResolveSoilCode(name, u"V"), u"2002");
    EXPECT_EQ(Main(), FileBytes(record));
  }
}

TEST_F(SoilDictionaryTest, FirstRecordInFileOrderWinsOnEitherSideOfTheInsertionPoint) {
  // New names go in between; 砂 stands twice after the first code of 4000, 礫 twice before it.
  Write("KISHITU.TXT", u"");
  Write("XKISHITU.TXT",
        u"2001,礫,a,a,    ,0000\n2002,礫,b,b,    ,0000\n4500,x,x,x,    ,0000\n"
        u"2100,砂,c,c,    ,0000\n2200,砂,d,d,    ,0000\n");
  SoilDictionary dictionary = Dictionary({u"新土", u"砂", u"礫"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"新土", u"T"), u"2003");
  EXPECT_EQ(dictionary.ResolveSoilCode(u"砂", u"T"), u"2100");
  EXPECT_EQ(dictionary.ResolveSoilCode(u"礫", u"T"), u"2001");
}

TEST_F(SoilDictionaryTest, WholeNameWithParenthesisIsCopiedWhole) {
  Write("KISHITU.TXT", u"");
  Write("XKISHITU.TXT", u"2001,砂（細）,x,x,    ,0000\n");
  SoilDictionary dictionary = Dictionary({u"砂（細）"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"砂（細）", u"t"), u"2001");
  dictionary.Save();
  EXPECT_EQ(Main(), FileBytes(u"2001,砂（細）,x,x,,0000\n"));
}

TEST_F(SoilDictionaryTest, AppendEndsAnUnendedLastLineFirst) {
  Write("KISHITU.TXT", u"2001,a,x,x,,0000");
  Write("XKISHITU.TXT", u"");
  SoilDictionary dictionary = Dictionary({u"新土", u"a"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"新土", u"T"), u"2000");
  dictionary.Save();
  EXPECT_EQ(Main(), FileBytes(u"2001,a,x,x,,0000\n2000,新土,T,T,    ,0000\n"));
  EXPECT_EQ(dictionary.ResolveSoilCode(u"a", u"T"), u"2001");
}

TEST_F(SoilDictionaryTest, ShortLastRecordGetsEmptyFields) {
  Write("KISHITU.TXT", u"");
  Write("XKISHITU.TXT", u"2001,a,x,x,,0000\n2002,b,y");
  SoilDictionary dictionary = Dictionary({u"b"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"b", u"t"), u"2002");
  dictionary.Save();
  EXPECT_EQ(Main(), FileBytes(u"2002,b,y,,,\n"));
}

TEST_F(SoilDictionaryTest, CommasAreQuotedAndUnwritableQuotesRefused) {
  // Written fields come back whole through the comma-field reading.
  for (const SoilRecord& record : {SoilRecord{u"2000", u"砂,礫", u"a,b", u"a,b", u"    ", u"0000"},
                                   SoilRecord{u"2000", u"砂\"礫", u"t", u"t", u"    ", u"0000"}}) {
    const std::optional<Text> line = FormatSoilRecord(record);
    ASSERT_TRUE(line);
    const std::vector<Text> read = LineFields(*line);
    ASSERT_EQ(read.size(), 6u) << Utf8(*line);
    EXPECT_EQ(read[1], record[1]);
    EXPECT_EQ(read[2], record[2]);
  }
  EXPECT_EQ(FormatSoilRecord({u"2000", u"砂,礫", u"t", u"t", u"    ", u"0000"}),
            u"2000,\"砂,礫\",t,t,    ,0000");
  EXPECT_FALSE(FormatSoilRecord({u"2000", u"\"砂", u"t", u"t", u"    ", u"0000"}));
  EXPECT_FALSE(FormatSoilRecord({u"2000", u"砂", u"\"a,b", u"t", u"    ", u"0000"}));

  Write("KISHITU.TXT", u"");
  Write("XKISHITU.TXT", u"2001,a\n");
  SoilDictionary dictionary = Dictionary({u"砂,礫", u"礫", u"\"砂", u"砂"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"砂,礫", u"t"), u"2002");
  EXPECT_EQ(dictionary.ResolveSoilCode(u"砂,礫", u"t"), u"2002");  // found again, not re-registered
  EXPECT_EQ(dictionary.ResolveSoilCode(u"礫", u"t"), u"2003");     // the next record is intact
  EXPECT_THROW(dictionary.ResolveSoilCode(u"\"砂", u"t"), RunFault);
  EXPECT_THROW(dictionary.ResolveSoilCode(u"砂", u"a\",b"), RunFault);
  dictionary.Save();
  EXPECT_EQ(Extension(),
            FileBytes(u"2001,a\n2002,\"砂,礫\",t,t,    ,0000\n2003,礫,t,t,    ,0000\n"));
  EXPECT_EQ(Main(), FileBytes(u"2002,\"砂,礫\",t,t,    ,0000\n2003,礫,t,t,    ,0000\n"));
}

TEST_F(SoilDictionaryTest, MissingExtensionDictionaryIsAFaultNamingIt) {
  Write("KISHITU.TXT", kMain);
  SoilDictionary dictionary = Dictionary({u"礫", u"新土"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"礫", u"t"), u"5010");  // never needs it
  try {
    dictionary.ResolveSoilCode(u"新土", u"t");
    FAIL() << "no fault";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path, u"C:\\DATA\\XKISHITU.TXT");
  }
  EXPECT_EQ(Main(), FileBytes(kMain));
  EXPECT_FALSE(std::filesystem::exists(m_.dataFolder / "XKISHITU.TXT"));
}

TEST_F(SoilDictionaryTest, EmptyNameTouchesNoFile) {
  EXPECT_EQ(Dictionary({}).ResolveSoilCode(u"", u"t"), u"0000");
}

TEST_F(SoilDictionaryTest, LoadCreatesAMissingMainDictionaryAndKeepsAnExistingOne) {
  LoadSoilDictionary(files_, u"C:\\DATA\\");
  EXPECT_EQ(Main(), "");
  Write("KISHITU.TXT", kMain);
  LoadSoilDictionary(files_, u"C:\\DATA\\");
  EXPECT_EQ(Main(), FileBytes(kMain));
}

TEST_F(SoilDictionaryTest, MarkerThatCannotBeMadeIsAProblemAndLosesNothing) {
  Write("KISHITU.TXT", u"");
  Write("XKISHITU.TXT", u"");
  faults_.only = [](const std::filesystem::path& p) { return p.filename() == "PATADD.txt"; };
  faults_.failAt = 1;
  SoilDictionary dictionary = Dictionary({u"新土", u"別土"});
  EXPECT_EQ(dictionary.ResolveSoilCode(u"新土", u"T"), u"2000");
  EXPECT_EQ(dictionary.ResolveSoilCode(u"別土", u"T"), u"2001");
  dictionary.Save();
  EXPECT_EQ(Main(), FileBytes(u"2000,新土,T,T,    ,0000\n2001,別土,T,T,    ,0000\n"));
  EXPECT_EQ(Extension(), Main());
  ASSERT_EQ(dictionary.Problems().size(), 1u);
  EXPECT_NE(dictionary.Problems()[0].file.find(u"PATADD.txt"), Text::npos)
      << Utf8(dictionary.Problems()[0].message);
}

TEST_F(SoilDictionaryTest, RegistrationCutOffAtAnyFileOperationLeavesBothFilesWhole) {
  constexpr char16_t kMainBefore[] = u"2001,a,x,x,,0000\n";
  constexpr char16_t kExtensionBefore[] = u"2001,a,x,x,    ,0000\n5001,b,y,y,    ,0000\n";
  const std::string mainAfter = FileBytes(Text(kMainBefore) + u"2002,新土,T,T,    ,0000\n");
  const std::string extensionAfter =
      FileBytes(u"2001,a,x,x,    ,0000\n2002,新土,T,T,    ,0000\n5001,b,y,y,    ,0000\n");
  for (int failAt = 1;; ++failAt) {
    SCOPED_TRACE(failAt);
    Write("KISHITU.TXT", kMainBefore);
    Write("XKISHITU.TXT", kExtensionBefore);
    SoilDictionary dictionary = Dictionary({u"新土"});
    faults_.calls = 0;
    faults_.failAt = failAt;
    bool cutOff = false;
    try {
      dictionary.ResolveSoilCode(u"新土", u"T");
      dictionary.Save();
    } catch (const FileError&) {
      cutOff = true;
    }
    const std::string main = Main();
    const std::string extension = Extension();
    EXPECT_FALSE(std::filesystem::exists(m_.dataFolder / "XKISHITU.TMP"));
    EXPECT_TRUE(main == FileBytes(kMainBefore) || main == mainAfter) << main;
    EXPECT_TRUE(extension == FileBytes(kExtensionBefore) || extension == extensionAfter)
        << extension;
    // The main dictionary never gains a record that the extension dictionary lacks.
    if (main == mainAfter) {
      EXPECT_EQ(extension, extensionAfter);
    }
    // The next run completes what was cut off, from either dictionary.
    faults_.failAt = 0;
    SoilDictionary next = Dictionary({u"新土"});
    EXPECT_EQ(next.ResolveSoilCode(u"新土", u"T"), u"2002");
    next.Save();
    EXPECT_EQ(test::SplitLines(Main()).size(), 2u);
    EXPECT_EQ(Extension(), extensionAfter);
    if (!cutOff && dictionary.Problems().empty()) {
      EXPECT_GT(failAt, 3);  // the rewrite, rename and append were each cut off once
      break;
    }
  }
}

}  // namespace
}  // namespace koris
