// koris2nv-cli run as a subprocess on a scratch folder, the data folder named on the command line.
#include <gtest/gtest.h>

#include "support/boring_log.h"
#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::Has;
using test::WriteCp932;

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::CliScratch::WriteEmptyTables(scratch.DataFolder());
    WriteCp932(At("LOGS/A.jdf"), test::HeaderSection());
  }

  fs::path At(const std::string& relative) const { return scratch / relative; }
  std::string Native(const std::string& relative) const {
    return At(relative).lexically_normal().string();
  }

  // Started in the scratch folder, which relative paths are taken from.
  CliResult Run(const std::vector<std::string>& args) const { return scratch.Run(args); }
  CliResult RunAlone(const std::vector<std::string>& args) const {
    return scratch.Program().Run(args);
  }

  test::CliScratch scratch;
};

TEST_F(CliTest, HelpAndUsageErrors) {
  const CliResult help = RunAlone({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(Has(help.out,
                  "Usage: koris2nv-cli [--yes|--no] [--data-folder FOLDER] SOURCE "
                  "DESTINATION"))
      << help.out;
  for (const char* documented :
       {"\n  --help ", "--version", "--data-folder", "--dictionary", "relative", "Exit status"}) {
    EXPECT_TRUE(Has(help.out, documented)) << documented;
  }

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{},
        {"C:\\LOGS\\A.jdf"},
        {"--yes", "--no", "a", "b"},
        {"--bogus", "a", "b"},
        {"--check", "a", "b"},
        {"--dictionary", "a"},
        {"--dictionary", "--check", "a"},
        {"--dictionary", "--yes"},
        {"a", "b", "--data-folder"},
        {"--data-folder=", "a", "b"},
        {"--data-folder", "C:\\DATA", "--data-folder", "C:\\DATA", "a", "b"}}) {
    const CliResult usage = RunAlone(args);
    EXPECT_EQ(usage.exitCode, 2) << usage.err;
    EXPECT_TRUE(Has(usage.err, "Usage:")) << usage.err;
    EXPECT_EQ(usage.out, "");
  }
}

// A call has one mode: a second one, or an option the mode does not take, is a usage error and
// never a run, whichever comes first on the line.
TEST_F(CliTest, OneModePerCall) {
  const std::vector<std::string> modes = {"--check", "--dictionary", "--to-jdf", "--draw"};
  std::vector<std::vector<std::string>> refused;
  for (const std::string& first : modes) {
    for (const std::string& second : modes) {
      if (first == second) continue;
      // Bare, as --dictionary takes it, and with two paths, as --to-jdf and --draw take them.
      refused.push_back({first, second});
      refused.push_back({first, second, "LOGS/A.jdf", "OUT"});
    }
  }
  // What a mode does not take; the conversion, without a mode flag, takes every option.
  const std::vector<std::pair<std::string, std::vector<std::string>>> notTaken = {
      {"--check", {"--yes", "--no"}},
      {"--dictionary", {"--yes", "--no"}},
      {"--to-jdf", {"--json", "--yes", "--no"}},
      {"--draw", {"--json", "--yes", "--no"}},
  };
  for (const auto& [mode, options] : notTaken) {
    for (const std::string& option : options) {
      refused.push_back({mode, option, "LOGS/A.jdf", "OUT"});
      refused.push_back({option, mode, "LOGS/A.jdf", "OUT"});
    }
  }
  refused.push_back({"--dictionary", "--", "--help"});
  const std::string usageText = RunAlone({"--help"}).out;
  for (const std::vector<std::string>& args : refused) {
    const CliResult usage = Run(args);
    EXPECT_EQ(usage.exitCode, 2) << args[0] << ' ' << args[1] << '\n' << usage.err;
    EXPECT_TRUE(usage.err.starts_with("koris2nv-cli: ")) << usage.err;
    EXPECT_TRUE(usage.err.ends_with(usageText)) << usage.err;
    EXPECT_EQ(usage.out, "");
  }
  EXPECT_FALSE(fs::exists(At("OUT")));

  // --help and --version answer whatever else the line holds, as long as no "--" came before.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--dictionary", "--to-jdf", "--help"},
        {"--bogus", "-h"},
        {"--yes", "--no", "--data-folder", "--data-folder", "--help"},
        {"--draw", "--json", "--version"}}) {
    const CliResult answered = Run(args);
    EXPECT_EQ(answered.exitCode, 0) << args.back() << '\n' << answered.err;
    EXPECT_TRUE(answered.out.starts_with(args.back() == "--version" ? "koris2nv-cli " : "Usage:"))
        << answered.out;
    EXPECT_EQ(answered.err, "");
  }
}

TEST_F(CliTest, VersionNamesTheProgram) {
  const CliResult version = RunAlone({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("koris2nv-cli ")) << version.out;
  EXPECT_NE(version.out.find_first_of("0123456789"), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");
}

// Native paths as scripts give them: relative to the current folder (the scratch folder) or
// absolute, and the data folder named without a settings file, which no run writes.
TEST_F(CliTest, PathsAndTheDataFolderAsScriptsGiveThem) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    std::string written;  // an output file under the scratch folder after exit 0
  };
  const std::vector<Case> cases = {
      {"relative source and destination",
       {"--data-folder", Native("DATA"), "LOGS/A.jdf", "OUT"},
       0,
       "OUT/CNT.TXT"},
      {"a relative destination that climbs and ends with a slash",
       {"--data-folder", Native("DATA"), "LOGS/A.jdf", "LOGS/../OUT2/"},
       0,
       "OUT2/CNT.TXT"},
      {"absolute source and destination",
       {"--data-folder", Native("DATA"), Native("LOGS/A.jdf"), Native("OUT3")},
       0,
       "OUT3/CNT.TXT"},
      {"a relative data folder", {"--data-folder=DATA/", "LOGS/A.jdf", "OUT4"}, 0, "OUT4/CNT.TXT"},
      {"a data folder that is a file", {"--data-folder", "LOGS/A.jdf", "LOGS/A.jdf", "X"}, 2, ""},
      {"a missing data folder", {"--data-folder", Native("NONE"), "LOGS/A.jdf", "X"}, 2, ""},
      {"no data folder and no settings file", {"LOGS/A.jdf", "X"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"--yes"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult result = RunAlone(args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    if (c.exitCode == 0) {
      EXPECT_TRUE(fs::exists(At(c.written))) << c.written;
    } else {
      EXPECT_EQ(result.err, " ZOVRIN の設定がありません.\n");
      EXPECT_FALSE(fs::exists(At("X")));
    }
  }
  EXPECT_FALSE(fs::exists(At("config/koris2nv/ZovrinV5.ini")));
}

TEST_F(CliTest, ACompletedRunPrintsTheCompletionText) {
  fs::create_directories(At("OUT"));
  const CliResult result = Run({"LOGS/A.jdf", "OUT"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("変換が正常に終了しました。\nCNT.TXT: ")) << result.out;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(fs::exists(At("OUT/CNT.TXT")));
}

TEST_F(CliTest, TheFolderQuestionIsAnsweredFromTheCommandLineOrNo) {
  const std::string destination = Native("NEW/SUB");
  const CliResult unasked = Run({"LOGS/A.jdf", destination});
  EXPECT_EQ(unasked.exitCode, 1);
  EXPECT_TRUE(Has(unasked.err, "フォルダがありません。新規作成しますか？\nno")) << unasked.err;
  EXPECT_EQ(unasked.out, "");
  EXPECT_FALSE(fs::exists(At("NEW")));

  const CliResult declined = Run({"--no", "LOGS/A.jdf", destination});
  EXPECT_EQ(declined.exitCode, 1);
  EXPECT_FALSE(fs::exists(At("NEW")));

  const CliResult accepted = Run({"--yes", Native("LOGS/A.jdf"), destination});
  EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
  EXPECT_TRUE(fs::exists(At("NEW/SUB/CNT.TXT")));
}

TEST_F(CliTest, MessagesOfARunThatEndsEarlyGoToStderr) {
  fs::create_directories(At("OUT"));
  const CliResult missing = Run({"LOGS/NONE.jdf", "OUT"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "変換元ファイルが選択されていません。\n");

  const CliResult badPath = Run({"LOGS/A.jdf", "my data"});
  EXPECT_EQ(badPath.exitCode, 1);
  EXPECT_TRUE(Has(badPath.err, "指定されたパスは正しくありません。")) << badPath.err;

  WriteCp932(At("LOGS/B.jdf"), u"$Z 2\nh\n");
  const CliResult shortHeader = Run({"LOGS/B.jdf", "OUT"});
  EXPECT_EQ(shortHeader.exitCode, 1);
  EXPECT_TRUE(Has(shortHeader.err, "$Z")) << shortHeader.err;
  EXPECT_TRUE(Has(shortHeader.err, test::Utf8(test::CliScratch::DriveForm(At("LOGS/B.jdf")))))
      << shortHeader.err;
  EXPECT_TRUE(Has(shortHeader.err, "3 行目")) << shortHeader.err;
  EXPECT_EQ(shortHeader.out, "");
}

// A run is stopped when the test kills it or when it runs past its time.
TEST_F(CliTest, ARunIsKilledOnRequestOrPastItsTime) {
  const CliResult late = scratch.Program().Run({"--help"}, {}, std::chrono::milliseconds(0));
  EXPECT_TRUE(late.timedOut);
  EXPECT_EQ(late.exitCode, CliResult::kKilled);

  test::CliRun killed = scratch.Program().Start({"--help"});
  EXPECT_TRUE(killed.Kill());
  const CliResult result = killed.Wait();
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitCode, CliResult::kKilled);
}

}  // namespace
}  // namespace koris
