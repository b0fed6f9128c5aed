// One run of koris2nv-cli over a small boring log: the layer outputs and the soil-name
// dictionary it extends, compared byte for byte with files written by hand. The case files are
// kept as UTF-8 with LF and turned into Shift-JIS with CR LF at test time.
#include <gtest/gtest.h>

#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

const fs::path kCase = fs::path(KORIS_TEST_DIR) / "layers" / "cases" / "x1_x3";

std::string Expected(const std::string& name) {
  return test::FixtureCp932(kCase / "expected" / name);
}

TEST(X1X3EndToEndTest, LayerOutputsAndDictionaryMatchTheHandWrittenFiles) {
  const test::CliScratch scratch;
  fs::create_directories(scratch / "OUT");
  for (const auto& entry : fs::directory_iterator(kCase / "data")) {
    test::WriteBytes(scratch.Data(entry.path().filename().string()),
                     test::FixtureCp932(entry.path()));
  }
  test::WriteBytes(scratch / "LOGS/BORE.JDF", test::FixtureCp932(kCase / "BORE.JDF"));

  const test::CliResult run = scratch.Run({"--yes", "LOGS/BORE.JDF", "OUT"});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  EXPECT_EQ(ReadBytes(scratch / "OUT" / "X1.TXT"), Expected("X1.TXT"));
  EXPECT_EQ(ReadBytes(scratch / "OUT" / "X3.TXT"), Expected("X3.TXT"));
  EXPECT_EQ(ReadBytes(scratch.Data("KISHITU.TXT")), Expected("KISHITU.TXT"));
  EXPECT_EQ(ReadBytes(scratch.Data("XKISHITU.TXT")), Expected("XKISHITU.TXT"));
  EXPECT_FALSE(fs::exists(scratch.Data("XKISHITU.TMP")));
  EXPECT_TRUE(fs::exists(scratch.Program().Folder() / "PATADD.txt"));
  // The "$C 0" section is skipped, so its file is not made.
  EXPECT_FALSE(fs::exists(scratch / "OUT" / "X5.TXT"));
}

}  // namespace
}  // namespace koris
