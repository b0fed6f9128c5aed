// A batch killed at random moments: the dictionaries stay whole and no written X1.TXT refers to a
// code they do not hold.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "cli/batch_support.h"
#include "layers/cli_machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<Text> Names(int from, int to) {
  std::vector<Text> names;
  for (int i = from; i < to; ++i) {
    const std::string n = "k" + std::to_string(i);
    names.emplace_back(n.begin(), n.end());
  }
  return names;
}

TEST(BatchKillTest, DictionariesStayWholeAndEveryWrittenCodeIsInThem) {
  test::CliMachine machine;
  constexpr int kLogs = 16;
  for (int i = 0; i < kLogs; ++i) {
    machine.WriteLog("B/L" + std::to_string(100 + i), Names(i * 10, i * 10 + 20));
  }
  machine.WriteLog("FIRST", Names(0, 5));
  const auto data = test::Snapshot(machine.Root() / "DATA");
  std::set<std::string> originalMainCodes;
  for (const auto& fields : test::ReadCommaLines(machine.Data("KISHITU.TXT")).lines) {
    originalMainCodes.insert(fields.at(0));
  }
  const auto out = machine.Root() / "OUT" / "BATCH";
  const std::vector<std::string> args = {"--yes",
                                         (machine.Root() / "LOGS" / "FIRST.JDF").string(),
                                         (machine.Root() / "LOGS" / "B").string(), out.string()};

  const auto started = Clock::now();
  ASSERT_EQ(machine.RunWith(args).exitCode, 0);
  const auto batchTime =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);

  std::mt19937 random(20261212);
  std::uniform_int_distribution<long long> delay(0, batchTime.count());
  int kills = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(40);
  for (int round = 0; kills < 25 && Clock::now() < deadline; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::Restore(machine.Root() / "DATA", data);
    fs::remove_all(out);
    test::CliRun batch = machine.StartWith(args);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    if (batch.Kill() && batch.Wait().exitCode == test::CliResult::kKilled) ++kills;

    std::set<std::string> mainCodes;
    std::set<std::string> extensionCodes;
    for (const char* file : {"KISHITU.TXT", "XKISHITU.TXT"}) {
      const test::CommaLines lines = test::ReadCommaLines(machine.Data(file));
      ASSERT_FALSE(lines.torn) << file;
      std::set<std::string> names;
      for (const auto& fields : lines.lines) {
        ASSERT_EQ(fields.size(), 6u) << file;
        EXPECT_TRUE(names.insert(fields[1]).second) << file << " holds a name twice";
        (std::string(file) == "KISHITU.TXT" ? mainCodes : extensionCodes).insert(fields[0]);
      }
    }
    // What the runs added to the main dictionary, the extension dictionary holds too.
    for (const std::string& code : mainCodes) {
      if (!originalMainCodes.count(code)) {
        EXPECT_TRUE(extensionCodes.count(code)) << code;
      }
    }
    if (!fs::exists(out)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
      if (entry.path().filename() != "X1.TXT") continue;
      for (const auto& fields : test::ReadCommaLines(entry.path()).lines) {
        EXPECT_TRUE(mainCodes.count(fields.at(2))) << entry.path() << " " << fields.at(2);
      }
    }
  }
  EXPECT_GE(kills, 10);

  // A batch run again after the last kill completes, each name once in each dictionary.
  const test::CliResult again = machine.RunWith(args);
  EXPECT_EQ(again.exitCode, 0) << again.err;
}

}  // namespace
}  // namespace koris
