// koris2nv-cli run as a subprocess on a scratch machine: drive C: and a settings folder.
#include <gtest/gtest.h>

#include <csignal>

#include "support/cli_process.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::CliResult;
using test::ReadBytes;
using test::WriteCp932;

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteCliSettings(scratch / "config", scratch / "c");
    for (const char* table :
         {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT", "L23.txt"}) {
      WriteCp932(scratch / "c" / "DATA" / table, u"");
    }
    Text header = u"$Z 33\n";
    for (int i = 1; i <= 33; ++i) header += u"h\n";
    WriteCp932(scratch / "c" / "LOGS" / "A.jdf", header);
  }

  std::filesystem::path OnC(const std::string& relative) const { return scratch / "c" / relative; }

  // Started in the scratch folder, which relative paths are taken from.
  CliResult Run(const std::vector<std::string>& args) const { return cli.Run(args); }

  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  test::ScratchFolder scratch;
  test::CliProgram cli{
      scratch / "prog", scratch.Root(), {{"XDG_CONFIG_HOME", (scratch / "config").string()}}};
};

TEST_F(CliTest, HelpAndUsageErrors) {
  const CliResult help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(Has(help.out,
                  "Usage: koris2nv-cli [--yes|--no] [--data-folder FOLDER] SOURCE "
                  "DESTINATION"))
      << help.out;
  for (const char* documented : {"--version", "--data-folder", "relative", "Exit status"}) {
    EXPECT_TRUE(Has(help.out, documented)) << documented;
  }

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{},
        {"C:\\LOGS\\A.jdf"},
        {"--yes", "--no", "a", "b"},
        {"--bogus", "a", "b"},
        {"--check", "a", "b"},
        {"a", "b", "--data-folder"},
        {"--data-folder=", "a", "b"},
        {"--data-folder", "C:\\DATA", "--data-folder", "C:\\DATA", "a", "b"}}) {
    const CliResult usage = Run(args);
    EXPECT_EQ(usage.exitCode, 2) << usage.err;
    EXPECT_TRUE(Has(usage.err, "Usage:")) << usage.err;
    EXPECT_EQ(usage.out, "");
  }
}

TEST_F(CliTest, NoUsableSettingIsRefused) {
  const auto ini = scratch / "config" / "koris2nv" / "ZovrinV5.ini";
  for (const Text& contents : {Text(u"[ZOVRIN]\nC:\\NONE\\\n"), Text()}) {
    if (contents.empty()) {
      std::filesystem::remove(ini);
    } else {
      WriteCp932(ini, contents);
    }
    const CliResult result = Run({"C:\\LOGS\\A.jdf", "C:\\OUT"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, " ZOVRIN の設定がありません.\n");
    EXPECT_FALSE(std::filesystem::exists(OnC("OUT")));
  }
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST_F(CliTest, VersionNamesTheProgram) {
  const CliResult version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("koris2nv-cli ")) << version.out;
  EXPECT_NE(version.out.find_first_of("0123456789"), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");
}

// Paths as scripts give them: relative to the current folder (the scratch folder), absolute or in
// drive form, and a data folder named without a settings file.
TEST_F(CliTest, PathsAndTheDataFolderAsScriptsGiveThem) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    std::string written;  // an output file under drive C: after exit 0
  };
  const std::string data = (scratch / "c" / "DATA").string();
  const std::vector<Case> cases = {
      {"relative source and destination", {"c/LOGS/A.jdf", "c/OUT"}, 0, "OUT/CNT.TXT"},
      {"a relative destination that climbs and ends with a slash",
       {"c/LOGS/A.jdf", "c/LOGS/../OUT2/"},
       0,
       "OUT2/CNT.TXT"},
      {"an absolute destination",
       {"C:\\LOGS\\A.jdf", (scratch / "c" / "OUT3").string()},
       0,
       "OUT3/CNT.TXT"},
      {"a native data folder",
       {"--data-folder", data, "c/LOGS/A.jdf", "C:\\OUT4"},
       0,
       "OUT4/CNT.TXT"},
      {"a data folder in drive form",
       {"--data-folder=C:\\DATA", "c/LOGS/A.jdf", "C:\\OUT5"},
       0,
       "OUT5/CNT.TXT"},
      {"a relative data folder",
       {"--data-folder", "c/DATA/", "c/LOGS/A.jdf", "C:\\OUT6"},
       0,
       "OUT6/CNT.TXT"},
      {"a data folder that is a file",
       {"--data-folder", "c/LOGS/A.jdf", "c/LOGS/A.jdf", "c/X"},
       2,
       ""},
      {"a missing data folder", {"--data-folder", "C:\\NONE", "c/LOGS/A.jdf", "c/X"}, 2, ""},
  };
  const auto ini = scratch / "config" / "koris2nv" / "ZovrinV5.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A data folder named on the command line needs no settings file.
    if (c.args[0].starts_with("--data-folder")) std::filesystem::remove(ini);
    std::vector<std::string> args = {"--yes"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = Run(args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    if (c.exitCode == 0) {
      EXPECT_TRUE(std::filesystem::exists(OnC(c.written))) << c.written;
    } else {
      EXPECT_EQ(result.err, " ZOVRIN の設定がありません.\n");
      EXPECT_FALSE(std::filesystem::exists(OnC("X")));
    }
  }
  // Naming the data folder writes no settings file.
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST_F(CliTest, ACompletedRunPrintsTheCompletionText) {
  std::filesystem::create_directories(OnC("OUT"));
  // The source as a native relative path, the destination in drive form.
  const CliResult result = Run({"c/LOGS/A.jdf", "C:\\OUT"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("変換が正常に終了しました。\nCNT.TXT: ")) << result.out;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::exists(OnC("OUT/CNT.TXT")));
}

TEST_F(CliTest, TheFolderQuestionIsAnsweredFromTheCommandLineOrNo) {
  const std::string native = (scratch / "c" / "NEW" / "SUB").string();
  const CliResult unasked = Run({"C:\\LOGS\\A.jdf", native});
  EXPECT_EQ(unasked.exitCode, 1);
  EXPECT_TRUE(Has(unasked.err, "フォルダがありません。新規作成しますか？\nno")) << unasked.err;
  EXPECT_EQ(unasked.out, "");
  EXPECT_FALSE(std::filesystem::exists(OnC("NEW")));

  const CliResult declined = Run({"--no", "C:\\LOGS\\A.jdf", native});
  EXPECT_EQ(declined.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(OnC("NEW")));

  const CliResult accepted = Run({"--yes", (scratch / "c" / "LOGS" / "A.jdf").string(), native});
  EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
  EXPECT_TRUE(std::filesystem::exists(OnC("NEW/SUB/CNT.TXT")));
}

TEST_F(CliTest, MessagesOfARunThatEndsEarlyGoToStderr) {
  std::filesystem::create_directories(OnC("OUT"));
  const CliResult missing = Run({"C:\\LOGS\\NONE.jdf", "C:\\OUT"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "変換元ファイルが選択されていません。\n");

  const CliResult badPath = Run({"C:\\LOGS\\A.jdf", "C:\\my data"});
  EXPECT_EQ(badPath.exitCode, 1);
  EXPECT_TRUE(Has(badPath.err, "指定されたパスは正しくありません。")) << badPath.err;

  WriteCp932(OnC("LOGS/B.jdf"), u"$Z 2\nh\n");
  const CliResult shortHeader = Run({"C:\\LOGS\\B.jdf", "C:\\OUT"});
  EXPECT_EQ(shortHeader.exitCode, 1);
  EXPECT_TRUE(Has(shortHeader.err, "$Z")) << shortHeader.err;
  EXPECT_TRUE(Has(shortHeader.err, "C:\\LOGS\\B.jdf")) << shortHeader.err;
  EXPECT_TRUE(Has(shortHeader.err, "3 行目")) << shortHeader.err;
  EXPECT_EQ(shortHeader.out, "");
}

// The helper that starts the program: the stdin text a test gives reaches the run (a data file
// named /dev/stdin is read from it), and without any the run sees an empty file.
TEST_F(CliTest, TheStdinTextGivenIsWhatTheRunReads) {
  const CliResult given = cli.Run({"--yes", "/dev/stdin", "C:\\OUT"}, ReadBytes(OnC("LOGS/A.jdf")));
  EXPECT_EQ(given.exitCode, 0) << given.err;
  EXPECT_TRUE(std::filesystem::exists(OnC("OUT/CNT.TXT")));

  const CliResult none = cli.Run({"--yes", "/dev/stdin", "C:\\OUT"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(Has(none.err, "Z:\\dev\\stdin")) << none.err;
}

// A run is stopped when the test kills it or when it runs past its time.
TEST_F(CliTest, ARunIsKilledOnRequestOrPastItsTime) {
  const CliResult late = cli.Run({"--help"}, {}, std::chrono::milliseconds(0));
  EXPECT_TRUE(late.timedOut);
  EXPECT_EQ(late.exitCode, CliResult::kKilled);

  test::CliRun killed = cli.Start({"--help"});
  EXPECT_TRUE(killed.Kill());
  const CliResult result = killed.Wait();
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitCode, CliResult::kKilled);
}

}  // namespace
}  // namespace koris
