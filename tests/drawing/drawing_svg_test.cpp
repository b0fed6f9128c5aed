// koris2nv-cli --draw: the drawing of a log as SVG, compared as text with the drawings kept in
// golden/. After a change meant to alter them, KORIS_UPDATE_DRAWINGS=1 writes them anew; look at
// them (rsvg-convert) before committing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/xml_reader.h"
#include "drawing/drawing_probes.h"
#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::kExamples;
using test::ReadBytes;

const fs::path kTests = fs::path(KORIS_TEST_DIR);

// Counts the elements of a document; the parser throws XmlError where it is no XML.
class ElementCount : public XmlHandler {
 public:
  void StartElement(TextView name, const std::vector<XmlAttribute>&) override {
    if (count == 0) root = Text(name);
    ++count;
  }
  void Characters(TextView) override {}
  void EndElement(TextView) override {}
  Text root;
  std::size_t count = 0;
};

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
  }
  return files;
}

// The sample's header section alone.
std::string HeaderOnly() {
  const std::string sample = ReadBytes(kExamples / "sample.jdf");
  return sample.substr(0, sample.find("$A"));
}

// The first line where two documents differ, or nothing: a whole drawing is too long to show.
std::optional<std::string> FirstDifference(const std::string& actual, const std::string& kept) {
  std::size_t start = 0;
  for (int line = 1;; ++line) {
    const std::size_t a = actual.find('\n', start);
    const std::size_t k = kept.find('\n', start);
    const std::string actualLine = actual.substr(start, a == std::string::npos ? a : a - start);
    const std::string keptLine = kept.substr(start, k == std::string::npos ? k : k - start);
    if (actualLine != keptLine) {
      return "line " + std::to_string(line) + ":\n  drawn: " + actualLine +
             "\n  kept:  " + keptLine;
    }
    if (a == std::string::npos || k == std::string::npos) return std::nullopt;
    start = a + 1;
  }
}

class DrawingSvgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kExamples / "data", scratch.DataFolder(), fs::copy_options::recursive);
  }
  test::CliScratch scratch;
};

TEST_F(DrawingSvgTest, DrawsTheSampleAndALogWithEverySectionAsKept) {
  struct Case {
    const char* golden;
    std::string log;
  };
  const Case cases[] = {
      {"sample.svg", ReadBytes(kExamples / "sample.jdf")},
      {"every_section.svg", test::FixtureCp932(kTests / "drawing" / "every_section.txt")},
  };
  const bool update = std::getenv("KORIS_UPDATE_DRAWINGS") != nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const fs::path log = scratch / "LOGS" / "log.jdf";
    test::WriteBytes(log, c.log);
    const auto data = Snapshot(scratch.DataFolder());

    const CliResult drawn = scratch.Run({"--draw", log.string(), "log.svg"});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_EQ(drawn.err, "");
    EXPECT_EQ(Snapshot(scratch.DataFolder()), data) << "a drawing registers no name";

    const std::string svg = ReadBytes(scratch / "log.svg");
    ElementCount elements;
    const auto reader = MakeXmlReader(elements);
    reader->Feed(svg);
    reader->Finish();
    EXPECT_EQ(elements.root, u"svg");
    const fs::path golden = kTests / "drawing" / "golden" / c.golden;
    if (update) test::WriteBytes(golden, svg);
    const std::string kept = ReadBytes(golden);
    EXPECT_EQ(FirstDifference(svg, kept), std::nullopt);
    EXPECT_EQ(svg.size(), kept.size());
  }
}

TEST_F(DrawingSvgTest, ALogARunCannotReadDrawsNothingAndSaysWhyAsTheRunDoes) {
  struct Case {
    const char* name;
    std::string log;  // nothing: no such file
  };
  const Case cases[] = {
      {"no such file", ""},
      {"no header", test::Cp932(u"$A 1\r\n1.00\r\n砂\r\n\r\n\r\n\r\n\r\n")},
      {"section ends early", HeaderOnly() + "$C 3\r\n1.00\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path log = scratch / "LOGS" / (std::string(c.name) + ".jdf");
    if (!c.log.empty()) test::WriteBytes(log, c.log);
    fs::create_directories(scratch / "OUT");
    const auto before = Snapshot(scratch.Root());

    const CliResult drawn = scratch.Run({"--draw", log.string(), "OUT/log.svg"});
    const CliResult run = scratch.Run({"--yes", log.string(), "RUN"});
    EXPECT_EQ(drawn.exitCode, 1);
    EXPECT_FALSE(drawn.err.empty());
    EXPECT_NE(run.err.find(drawn.err), std::string::npos) << drawn.err << "\n" << run.err;
    EXPECT_FALSE(fs::exists(scratch / "OUT" / "log.svg"));
    fs::remove_all(scratch / "RUN");
    EXPECT_EQ(Snapshot(scratch.Root()), before);
  }
}

TEST_F(DrawingSvgTest, UsageErrorsAndAFileThatCannotBeWritten) {
  const std::string sample = (kExamples / "sample.jdf").string();
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--draw", sample},
           // One log into one file: its type is the file's, --svg cannot make a PDF file SVG.
           {"--draw", "--svg", sample, "a.pdf"},
           {"--draw", "--json", sample, "a.svg"},
           {"--draw", "--check", sample, "a.svg"},
       }) {
    EXPECT_EQ(scratch.Run(args).exitCode, 2) << args.size();
  }
  const CliResult unwritable = scratch.Run({"--draw", sample, "NO SUCH FOLDER/a.svg"});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_FALSE(unwritable.err.empty());
  EXPECT_FALSE(fs::exists(scratch / "NO SUCH FOLDER"));
}

}  // namespace
}  // namespace koris
