// Whole runs of koris2nv-cli over the fixtures in cases/: every output file compared byte for
// byte with a file written by hand. Fixtures are UTF-8 with line feeds; the test turns them into
// code page 932 with CR LF.
#include <gtest/gtest.h>

#include "support/cli_process.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::ReadBytes;
using test::ScratchFolder;

const fs::path kCases = fs::path(KORIS_TEST_DIR) / "observations" / "cases";

const std::vector<std::string> kAllOutputs = {"CNT.TXT", "Titl01.txt", "Titl02.txt", "X1.TXT",
                                              "X3.TXT",  "X5.TXT",     "X12.TXT",    "X6.TXT",
                                              "X7.TXT",  "N8.TXT",     "N9.TXT"};

// Drive C: in a scratch folder, the settings file naming C:\DATA\ as the data folder.
class CliMachine {
 public:
  CliMachine() { test::WriteCliSettings(scratch_ / "config", DriveC()); }

  fs::path DriveC() const { return scratch_ / "c"; }

  void CopyFixture(const fs::path& from, const fs::path& to) const {
    test::WriteBytes(to, test::FixtureCp932(from));
  }

  // Runs the program on C:\SRC\<name>.jdf into C:\WORK\PROJ\SITE\BORE.
  CliResult Convert(const std::string& caseName) const {
    CopyFixture(kCases / caseName / "input.jdf", DriveC() / "SRC" / (caseName + ".jdf"));
    return cli_.Run({"--yes", "C:\\SRC\\" + caseName + ".jdf", "C:\\WORK\\PROJ\\SITE\\BORE"});
  }

  fs::path Output(const std::string& name) const { return DriveC() / "WORK/PROJ/SITE/BORE" / name; }

 private:
  ScratchFolder scratch_;
  test::CliProgram cli_{
      scratch_ / "prog", scratch_.Root(), {{"XDG_CONFIG_HOME", (scratch_ / "config").string()}}};
};

TEST(CliEndToEndTest, EverySectionGivesAllElevenFilesThenMissingSectionsKeepThem) {
  CliMachine machine;
  for (const auto& entry : fs::directory_iterator(kCases / "every_section" / "data")) {
    machine.CopyFixture(entry.path(), machine.DriveC() / "DATA" / entry.path().filename());
  }
  const std::string dictionary = ReadBytes(machine.DriveC() / "DATA" / "KISHITU.TXT");

  const CliResult everySection = machine.Convert("every_section");
  ASSERT_EQ(everySection.exitCode, 0) << everySection.err;
  for (const std::string& name : kAllOutputs) {
    EXPECT_EQ(ReadBytes(machine.Output(name)),
              test::FixtureCp932(kCases / "every_section" / "expected" / name))
        << name;
  }
  // Every layer name was known: the dictionary is as it was.
  EXPECT_EQ(ReadBytes(machine.DriveC() / "DATA" / "KISHITU.TXT"), dictionary);

  // "$W", "$A" and "$Z" in that order and nothing else: their files are new, the others stay.
  const CliResult someSections = machine.Convert("some_sections");
  ASSERT_EQ(someSections.exitCode, 0) << someSections.err;
  for (const std::string& name : kAllOutputs) {
    const fs::path rewritten = kCases / "some_sections" / "expected" / name;
    const fs::path expected =
        fs::exists(rewritten) ? rewritten : kCases / "every_section" / "expected" / name;
    EXPECT_TRUE(fs::exists(machine.Output(name))) << name;
    EXPECT_EQ(ReadBytes(machine.Output(name)), test::FixtureCp932(expected)) << name;
  }
}

}  // namespace
}  // namespace koris
