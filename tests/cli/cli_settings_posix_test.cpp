// koris2nv-cli on Linux with a settings file in its settings folder: the data folder it names and
// drive C: as a link in dosdevices/ beside it, so paths in drive form reach the scratch folder.
#include <gtest/gtest.h>

#include "support/boring_log.h"
#include "support/cli_process.h"
#include "support/cli_scratch.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::ReadBytes;
using test::WriteCp932;

// The settings of koris2nv-cli under configHome (its XDG_CONFIG_HOME): drive C: linked to driveC
// and ZovrinV5.ini naming C:\DATA\ as the data folder.
void WriteCliSettings(const fs::path& configHome, const fs::path& driveC) {
  const fs::path settings = configHome / "koris2nv";
  fs::create_directories(settings / "dosdevices");
  fs::create_directories(driveC / "DATA");
  fs::create_directory_symlink(driveC, settings / "dosdevices" / "c:");
  WriteCp932(settings / "ZovrinV5.ini", u"[ZOVRIN]\nC:\\DATA\\\n");
}

class CliSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteCliSettings(scratch / "config", scratch / "c");
    test::CliScratch::WriteEmptyTables(OnC("DATA"));
    WriteCp932(OnC("LOGS/A.jdf"), test::HeaderSection());
  }

  fs::path OnC(const std::string& relative) const { return scratch / "c" / relative; }
  fs::path Ini() const { return scratch / "config" / "koris2nv" / "ZovrinV5.ini"; }
  CliResult Run(const std::vector<std::string>& args) const { return cli.Run(args); }

  test::ScratchFolder scratch;
  test::CliProgram cli{
      scratch / "prog", scratch.Root(), {{"XDG_CONFIG_HOME", (scratch / "config").string()}}};
};

TEST_F(CliSettingsTest, NoUsableSettingIsRefused) {
  for (const Text& contents : {Text(u"[ZOVRIN]\nC:\\NONE\\\n"), Text()}) {
    if (contents.empty()) {
      fs::remove(Ini());
    } else {
      WriteCp932(Ini(), contents);
    }
    const CliResult result = Run({"C:\\LOGS\\A.jdf", "C:\\OUT"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, " ZOVRIN の設定がありません.\n");
    EXPECT_FALSE(fs::exists(OnC("OUT")));
  }
  EXPECT_FALSE(fs::exists(Ini()));
}

// Paths in drive form go through the drive links; native ones are turned into drive form, a data
// folder named on the command line in either form wins over the settings file, which stays.
TEST_F(CliSettingsTest, PathsInDriveFormReachTheLinkedDrives) {
  const std::string ini = ReadBytes(Ini());
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"C:\\LOGS\\A.jdf", "C:\\OUT1"}, "OUT1/CNT.TXT"},
      {{"c/LOGS/A.jdf", "C:\\OUT2"}, "OUT2/CNT.TXT"},
      {{"C:\\LOGS\\A.jdf", (scratch / "c" / "OUT3").string()}, "OUT3/CNT.TXT"},
      {{"--data-folder=C:\\DATA", "c/LOGS/A.jdf", "C:\\OUT4"}, "OUT4/CNT.TXT"},
  };
  for (const auto& [args, written] : cases) {
    SCOPED_TRACE(written);
    std::vector<std::string> all = {"--yes"};
    all.insert(all.end(), args.begin(), args.end());
    const CliResult result = Run(all);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(fs::exists(OnC(written)));
  }
  EXPECT_EQ(ReadBytes(Ini()), ini);
}

// The helper that starts the program: the stdin text a test gives reaches the run (a data file
// named /dev/stdin is read from it), and without any the run sees an empty file.
TEST_F(CliSettingsTest, TheStdinTextGivenIsWhatTheRunReads) {
  const CliResult given = cli.Run({"--yes", "/dev/stdin", "C:\\OUT"}, ReadBytes(OnC("LOGS/A.jdf")));
  EXPECT_EQ(given.exitCode, 0) << given.err;
  EXPECT_TRUE(fs::exists(OnC("OUT/CNT.TXT")));

  const CliResult none = cli.Run({"--yes", "/dev/stdin", "C:\\OUT"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("Z:\\dev\\stdin"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace koris
