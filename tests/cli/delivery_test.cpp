// koris2nv-cli --draw SOURCE... FOLDER: a delivery's sheets, a bad log among good ones, and the
// sheets' type on a build that writes PDF and on one that cannot.
#include <gtest/gtest.h>

#include "pdf/pdf_document.h"
#include "platform/codec.h"
#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::Has;
using test::ReadBytes;

const fs::path kExamplesFolder = fs::path(KORIS_TEST_DIR) / ".." / "examples";

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class DeliveryCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kExamplesFolder / "data", scratch.DataFolder(), fs::copy_options::recursive);
    for (const char* name : {"sample.jdf", "BED0001.XML"}) {
      test::WriteBytes(scratch / ("LOGS/" + std::string(name)), ReadBytes(kExamplesFolder / name));
    }
    test::WriteBytes(scratch / "LOGS/BAD.jdf", "no header\r\n");
    test::WriteBytes(scratch / "LOGS/SUB/inner.jdf", ReadBytes(kExamplesFolder / "sample.jdf"));
  }

  test::CliScratch scratch;
};

// A folder's logs into a folder made for them: PDF where the build writes it, else SVG with one
// note; the bad log is named in the summary with its reason and costs only its own sheet.
TEST_F(DeliveryCliTest, EachLogGetsItsSheetAndTheBadOneIsNamed) {
  const bool pdf = PdfWritable();
  const CliResult drawn = scratch.Run({"--draw", "LOGS", "OUT/SHEETS"});
  EXPECT_EQ(drawn.exitCode, 1) << drawn.err;
  const std::string note = EncodeUtf8(u"柱状図を SVG で保存します");
  EXPECT_EQ(CountOf(drawn.err, note), pdf ? 0u : 1u) << drawn.err;
  const fs::path out = scratch / "OUT/SHEETS";
  const std::vector<std::string> written = {pdf ? "BED0001.PDF" : "BED0001.SVG",
                                            pdf ? "sample.pdf" : "sample.svg"};
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(out)) {
    found.push_back(entry.path().filename().string());
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, written);
  for (const std::string& name : written) {
    EXPECT_TRUE(ReadBytes(out / name).starts_with(pdf ? "%PDF" : "<?xml")) << name;
  }
  // The bad log's row, with its reason.
  const std::size_t row = drawn.out.find("BAD.jdf | ");
  ASSERT_NE(row, std::string::npos) << drawn.out;
  const std::string line = drawn.out.substr(row, drawn.out.find('\n', row) - row);
  const std::string failed = EncodeUtf8(u"| 保存できませんでした: ");
  EXPECT_TRUE(Has(line, failed) && !line.ends_with(failed)) << line;
  EXPECT_EQ(CountOf(drawn.out, failed), 1u) << drawn.out;
  EXPECT_TRUE(Has(drawn.out, EncodeUtf8(u"2 / 3 件の柱状図を保存しました。"))) << drawn.out;

  // --svg asks for SVG on every build, and says nothing of it.
  const CliResult svg =
      scratch.Run({"--draw", "--svg", "LOGS/sample.jdf", "LOGS/BED0001.XML", "SVG"});
  EXPECT_EQ(svg.exitCode, 0) << svg.err;
  EXPECT_EQ(svg.err, "");
  EXPECT_TRUE(ReadBytes(scratch / "SVG/sample.svg").starts_with("<?xml"));
  EXPECT_TRUE(ReadBytes(scratch / "SVG/BED0001.SVG").starts_with("<?xml"));
}

TEST_F(DeliveryCliTest, WhatADeliveryCannotTake) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--draw", "--svg", "--scale", "50", "LOGS", "OUT"},
           {"--check", "--svg", "LOGS/sample.jdf"},
           // FOLDER is a file.
           {"--draw", "LOGS", "LOGS/sample.jdf"},
       }) {
    const CliResult refused = scratch.Run(args);
    EXPECT_EQ(refused.exitCode, 2) << args[1] << '\n' << refused.err;
    EXPECT_EQ(refused.out, "");
  }
  EXPECT_FALSE(fs::exists(scratch / "OUT"));
}

}  // namespace
}  // namespace koris
