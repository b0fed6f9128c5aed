// One run of koris2nv-cli over a small boring log: the layer outputs and the soil-name
// dictionary it extends, compared byte for byte with files written by hand. The case files are
// kept as UTF-8 with LF and turned into Shift-JIS with CR LF at test time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

const fs::path kCase = fs::path(KORIS_TEST_DIR) / "layers" / "cases" / "x1_x3";

std::string Expected(const std::string& name) {
  return test::FixtureCp932(kCase / "expected" / name);
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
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

  const std::string command = "XDG_CONFIG_HOME=" + Quoted(scratch / "config") + " " +
                              Quoted(KORIS_CLI) + " --yes 'C:\\LOGS\\BORE.JDF' 'C:\\OUT' >" +
                              Quoted(scratch / "out.txt") + " 2>" + Quoted(scratch / "err.txt") +
                              " </dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << ReadBytes(scratch / "err.txt");

  EXPECT_EQ(ReadBytes(driveC / "OUT" / "X1.TXT"), Expected("X1.TXT"));
  EXPECT_EQ(ReadBytes(driveC / "OUT" / "X3.TXT"), Expected("X3.TXT"));
  EXPECT_EQ(ReadBytes(driveC / "DATA" / "KISHITU.TXT"), Expected("KISHITU.TXT"));
  EXPECT_EQ(ReadBytes(driveC / "DATA" / "XKISHITU.TXT"), Expected("XKISHITU.TXT"));
  EXPECT_FALSE(fs::exists(driveC / "DATA" / "XKISHITU.TMP"));
  EXPECT_TRUE(fs::exists(fs::path(KORIS_CLI).parent_path() / "PATADD.txt"));
  // The "$C 0" section is skipped, so its file is not made.
  EXPECT_FALSE(fs::exists(driveC / "OUT" / "X5.TXT"));
}

}  // namespace
}  // namespace koris
