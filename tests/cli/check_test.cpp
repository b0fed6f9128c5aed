// koris2nv-cli --check: what a run would do, with nothing written anywhere.
#include <gtest/gtest.h>

#include "cli/batch_support.h"
#include "layers/cli_machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::Has;
using test::Snapshot;

// The lines of the report that name registrations, with the check's wording made the run's.
std::vector<std::string> Registrations(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = out.substr(start, end - start);
    if (!line.starts_with("土質名を登録")) continue;
    line.replace(0, line.find(':'), "土質名を登録しました");
    lines.push_back(line);
  }
  return lines;
}

TEST(CheckTest, WritesNothingAndReportsTheNamesTheRunThenRegisters) {
  test::CliMachine machine;
  // 礫 is in the extension dictionary only; the other two are new.
  machine.WriteLog("A", {u"砂", u"礫", u"新しい土", u"もう一つの土"});
  fs::create_directories(machine.Root() / "OUT" / "A");
  test::WriteBytes(machine.Root() / "OUT" / "A" / "X1.TXT", "an earlier run's file");
  const auto before = Snapshot(machine.Root());
  const auto programBefore = Snapshot(machine.ProgramFolder());

  const test::CliResult check =
      machine.RunWith({"--check", (machine.Root() / "LOGS" / "A.JDF").string()});
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_EQ(check.err, "");
  EXPECT_TRUE(Has(check.out, "X1.TXT: 書き込みます（4 行）")) << check.out;
  EXPECT_TRUE(Has(check.out, "土質名を登録します: 礫 2001（XKISHITU.TXT から写しました）"))
      << check.out;
  EXPECT_TRUE(Has(check.out, "土質名を登録します: 新しい土 2003（新しいコード）")) << check.out;
  EXPECT_EQ(Snapshot(machine.Root()), before);
  EXPECT_EQ(Snapshot(machine.ProgramFolder()), programBefore);

  const test::CliResult json =
      machine.RunWith({"--check", "--json", (machine.Root() / "LOGS" / "A.JDF").string()});
  EXPECT_EQ(json.exitCode, 0) << json.err;
  EXPECT_TRUE(json.out.starts_with("{")) << json.out;
  EXPECT_TRUE(Has(json.out, "\"check\": true")) << json.out;
  EXPECT_TRUE(Has(json.out, "\"source\": \"new code\"")) << json.out;
  EXPECT_EQ(Snapshot(machine.Root()), before);

  const test::CliResult run = machine.Run("A");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Registrations(run.out), Registrations(check.out)) << run.out;
  EXPECT_EQ(Registrations(run.out).size(), 3u) << run.out;
}

TEST(CheckTest, ExitsWithOneWhenTheRunWouldNotCompleteWithoutProblems) {
  test::CliMachine machine;
  struct Case {
    const char* name;
    std::vector<Text> layers;
    Text after;
    std::string report;  // a line of the report
  };
  const std::vector<Case> cases = {
      {"short section", {u"砂"}, u"$C 2\n1.00\n", "問題: データファイルの $C セクションが"},
      {"no free code", {u"砂", u"使えない土"}, u"", "問題: 土質名「使えない土」を登録できません"},
  };
  // The extension's last code below 4000 is 3999: a new name has no code left.
  test::WriteCp932(machine.Data("XKISHITU.TXT"), u"3999,礫,G,G,    ,0000\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    machine.WriteLog("A", c.layers, c.after);
    const auto before = Snapshot(machine.Root());
    const test::CliResult check =
        machine.RunWith({"--check", (machine.Root() / "LOGS" / "A.JDF").string()});
    EXPECT_EQ(check.exitCode, 1) << check.err;
    EXPECT_TRUE(Has(check.out, c.report)) << check.out;
    EXPECT_EQ(Snapshot(machine.Root()), before);
  }
  const test::CliResult missing =
      machine.RunWith({"--check", (machine.Root() / "LOGS" / "NONE.JDF").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(Has(missing.out, "問題: 変換元ファイルが選択されていません。")) << missing.out;
}

}  // namespace
}  // namespace koris
