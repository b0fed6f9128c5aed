#include "run/output_file.h"

#include <gtest/gtest.h>

#include "support/machine.h"

namespace koris {
namespace {

TEST(OutputFile, WritesCodePage932LinesWithCrLfOnlyOnCommit) {
  test::TestMachine machine;
  test::WriteBytes(machine.OnC("OUT/X5.TXT"), "old");
  OutputFile out(OutputFileId::X5, u"C:\\OUT\\X5.TXT");
  out.WriteLine(u"  1,粘土～砂");
  out.WriteLine(u"");
  EXPECT_EQ(test::ReadBytes(machine.OnC("OUT/X5.TXT")), "old");
  out.Commit(*machine.files);
  EXPECT_EQ(test::ReadBytes(machine.OnC("OUT/X5.TXT")), test::Cp932(u"  1,粘土～砂\r\n\r\n"));
}

TEST(OutputFile, AnUncommittedFileLeavesNothing) {
  test::TestMachine machine;
  std::filesystem::create_directories(machine.OnC("OUT"));
  {
    OutputFile out(OutputFileId::X1, u"C:\\OUT\\X1.TXT");
    out.WriteLine(u"x");
  }
  EXPECT_TRUE(std::filesystem::is_empty(machine.OnC("OUT")));
}

}  // namespace
}  // namespace koris
