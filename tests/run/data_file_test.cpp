#include "run/data_file.h"

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "run/run_fault.h"
#include "support/machine.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::Utf8;

class DataFileTest : public ::testing::Test {
 protected:
  DataFile Open(TextView contents) {
    test::WriteCp932(machine.OnC("LOGS/A.jdf"), contents);
    return DataFile(*machine.files, kPath);
  }

  static constexpr char16_t kPath[] = u"C:\\LOGS\\A.jdf";
  test::TestMachine machine;
};

TEST_F(DataFileTest, EverySearchStartsAtTheTopAndTakesTheFirstMarker) {
  DataFile data = Open(u"$W 1\nw1\n $A 9\n$A 1\na1\n$Z 1\nz1\n$A 1\nsecond\n$a 5\n");
  SectionCount count = data.FindSection(u'A');
  EXPECT_EQ(count.records, 1);
  EXPECT_EQ(data.ReadLine(), u"a1");
  count = data.FindSection(u'Z');
  EXPECT_EQ(data.ReadLine(), u"z1");
  count = data.FindSection(u'W');
  EXPECT_EQ(data.ReadField(), u"w1");

  count = data.FindSection(u'K');
  EXPECT_TRUE(count.skipped);
  EXPECT_TRUE(data.AtEnd());
}

TEST_F(DataFileTest, ASectionThatEndsEarlyNamesFileSectionAndLine) {
  DataFile data = Open(u"$Z 1\nz\n$C 2\nl1\n");
  data.FindSection(u'C');
  EXPECT_EQ(data.ReadLine(), u"l1");
  try {
    data.ReadLine();
    FAIL() << "no fault";
  } catch (const RunFault& fault) {
    const std::string text = Utf8(fault.message);
    EXPECT_NE(text.find("C:\\LOGS\\A.jdf"), std::string::npos) << text;
    EXPECT_NE(text.find("$C"), std::string::npos) << text;
    EXPECT_NE(text.find("5 行目"), std::string::npos) << text;
  }
  data.FindSection(u'W');
  EXPECT_THROW(data.ReadField(), RunFault);
}

TEST_F(DataFileTest, ACountBeyondSixteenBitsNamesTheMarkerLine) {
  DataFile data = Open(u"$Z 1\nz\n$C40000\n");
  try {
    data.FindSection(u'C');
    FAIL() << "no fault";
  } catch (const RunFault& fault) {
    const std::string text = Utf8(fault.message);
    EXPECT_NE(text.find("C:\\LOGS\\A.jdf"), std::string::npos) << text;
    EXPECT_NE(text.find("$C"), std::string::npos) << text;
    EXPECT_NE(text.find("3 行目"), std::string::npos) << text;
  }
}

// The file is read a piece at a time; wherever a piece ends (inside a line end, a double-byte
// character or a marker line), the markers, lines and line numbers are those of the whole file.
TEST_F(DataFileTest, APieceEndingAnywhereChangesNoLine) {
  constexpr std::size_t kPiece = 64 * 1024;
  const std::string tail =
      "$C 2\r\n\x95\x5C"
      "1\r\n";  // "表1" after the marker line
  for (const std::size_t cut : {0, 1, 5, 6, 7, 8}) {
    std::string bytes;
    std::size_t lines = 0;
    for (; kPiece - cut - bytes.size() > 101; ++lines) bytes += std::string(98, 'a') + "\r\n";
    bytes += std::string(kPiece - cut - bytes.size() - 2, 'b') + "\r\n";
    ++lines;
    test::WriteBytes(machine.OnC("LOGS/A.jdf"), bytes + tail);
    DataFile data(*machine.files, kPath);
    EXPECT_EQ(data.FindSection(u'C').records, 2) << cut;
    EXPECT_EQ(data.ReadLine(), u"表1") << cut;
    try {
      data.ReadLine();
      FAIL() << "no fault at " << cut;
    } catch (const RunFault& fault) {
      const std::string expected = std::to_string(lines + 3) + " 行目";
      EXPECT_NE(Utf8(fault.message).find(expected), std::string::npos) << cut;
    }
  }
}

TEST_F(DataFileTest, AFileThatCannotBeReadIsAFileError) {
  EXPECT_THROW(DataFile(*machine.files, u"C:\\LOGS\\NONE.jdf"), FileError);
}

}  // namespace
}  // namespace koris
