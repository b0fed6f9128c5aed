// One run of koris2nv-cli over a small boring log: the layer outputs and the soil-name
// dictionary it extends, compared byte for byte with files written by hand. The case files are
// kept as UTF-8 with LF and turned into Shift-JIS with CR LF at test time.
#include <gtest/gtest.h>

#include "support/cli_process.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

const fs::path kCase = fs::path(KORIS_TEST_DIR) / "layers" / "cases" / "x1_x3";

std::string Expected(const std::string& name) {
  return test::FixtureCp932(kCase / "expected" / name);
}

TEST(X1X3EndToEndTest, LayerOutputsAndDictionaryMatchTheHandWrittenFiles) {
  test::ScratchFolder scratch;
  const fs::path driveC = scratch / "c";
  test::WriteCliSettings(scratch / "config", driveC);
  fs::create_directories(driveC / "OUT");
  for (const auto& entry : fs::directory_iterator(kCase / "data")) {
    test::WriteBytes(driveC / "DATA" / entry.path().filename(), test::FixtureCp932(entry.path()));
  }
  test::WriteBytes(driveC / "LOGS" / "BORE.JDF", test::FixtureCp932(kCase / "BORE.JDF"));

  const test::CliProgram cli(scratch / "prog", scratch.Root(),
                             {{"XDG_CONFIG_HOME", (scratch / "config").string()}});
  const test::CliResult run = cli.Run({"--yes", "C:\\LOGS\\BORE.JDF", "C:\\OUT"});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  EXPECT_EQ(ReadBytes(driveC / "OUT" / "X1.TXT"), Expected("X1.TXT"));
  EXPECT_EQ(ReadBytes(driveC / "OUT" / "X3.TXT"), Expected("X3.TXT"));
  EXPECT_EQ(ReadBytes(driveC / "DATA" / "KISHITU.TXT"), Expected("KISHITU.TXT"));
  EXPECT_EQ(ReadBytes(driveC / "DATA" / "XKISHITU.TXT"), Expected("XKISHITU.TXT"));
  EXPECT_FALSE(fs::exists(driveC / "DATA" / "XKISHITU.TMP"));
  EXPECT_TRUE(fs::exists(cli.Folder() / "PATADD.txt"));
  // The "$C 0" section is skipped, so its file is not made.
  EXPECT_FALSE(fs::exists(driveC / "OUT" / "X5.TXT"));
}

}  // namespace
}  // namespace koris
