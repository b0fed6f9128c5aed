// Whole runs of koris2nv-cli over the fixtures in cases/: every output file compared byte for
// byte with a file written by hand. Fixtures are UTF-8 with line feeds; the test turns them into
// code page 932 with CR LF.
#include <gtest/gtest.h>

#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::ReadBytes;

const fs::path kCases = fs::path(KORIS_TEST_DIR) / "observations" / "cases";

const std::vector<std::string> kAllOutputs = {"CNT.TXT", "Titl01.txt", "Titl02.txt", "X1.TXT",
                                              "X3.TXT",  "X5.TXT",     "X12.TXT",    "X6.TXT",
                                              "X7.TXT",  "N8.TXT",     "N9.TXT"};

// A file's bytes as the comparison takes them. The first three lines of CNT.TXT are folder names
// counted from the drive's root, which a scratch folder is not at; the header stage's tests hold
// them.
std::string Comparable(const std::string& name, std::string bytes) {
  if (name == "CNT.TXT") {
    for (int line = 0; line < 3; ++line) bytes.erase(0, bytes.find('\n') + 1);
  }
  return bytes;
}

// Runs of the program on the fixture cases in a scratch folder, its data folder named on the
// command line.
class CaseRuns {
 public:
  void CopyFixture(const fs::path& from, const fs::path& to) const {
    test::WriteBytes(to, test::FixtureCp932(from));
  }

  fs::path Data(const fs::path& name) const { return scratch_.DataFolder() / name; }

  // Runs the program on SRC/<name>.jdf into WORK/PROJ/SITE/BORE, whose last three folder names
  // CNT.TXT holds.
  CliResult Convert(const std::string& caseName) const {
    const fs::path source = scratch_ / "SRC" / (caseName + ".jdf");
    CopyFixture(kCases / caseName / "input.jdf", source);
    return scratch_.Run({"--yes", source.string(), "WORK/PROJ/SITE/BORE"});
  }

  fs::path Output(const std::string& name) const { return scratch_ / "WORK/PROJ/SITE/BORE" / name; }

 private:
  test::CliScratch scratch_;
};

TEST(CliEndToEndTest, EverySectionGivesAllElevenFilesThenMissingSectionsKeepThem) {
  CaseRuns machine;
  for (const auto& entry : fs::directory_iterator(kCases / "every_section" / "data")) {
    machine.CopyFixture(entry.path(), machine.Data(entry.path().filename()));
  }
  const std::string dictionary = ReadBytes(machine.Data("KISHITU.TXT"));

  const CliResult everySection = machine.Convert("every_section");
  ASSERT_EQ(everySection.exitCode, 0) << everySection.err;
  for (const std::string& name : kAllOutputs) {
    EXPECT_EQ(Comparable(name, ReadBytes(machine.Output(name))),
              Comparable(name, test::FixtureCp932(kCases / "every_section" / "expected" / name)))
        << name;
  }
  // Every layer name was known: the dictionary is as it was.
  EXPECT_EQ(ReadBytes(machine.Data("KISHITU.TXT")), dictionary);

  // "$W", "$A" and "$Z" in that order and nothing else: their files are new, the others stay.
  const CliResult someSections = machine.Convert("some_sections");
  ASSERT_EQ(someSections.exitCode, 0) << someSections.err;
  for (const std::string& name : kAllOutputs) {
    const fs::path rewritten = kCases / "some_sections" / "expected" / name;
    const fs::path expected =
        fs::exists(rewritten) ? rewritten : kCases / "every_section" / "expected" / name;
    EXPECT_TRUE(fs::exists(machine.Output(name))) << name;
    EXPECT_EQ(Comparable(name, ReadBytes(machine.Output(name))),
              Comparable(name, test::FixtureCp932(expected)))
        << name;
  }
}

}  // namespace
}  // namespace koris
