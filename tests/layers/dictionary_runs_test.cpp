// Whole runs of koris2nv-cli on one data folder: two at once, and runs killed at random moments.
// Neither may lose a registration or a line of either dictionary file.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "layers/cli_machine.h"
#include "layers/soil_record_index.h"
#include "support/split_lines.h"

namespace koris {
namespace {

using test::CliMachine;
using test::CliResult;
using test::CliRun;
using test::ReadBytes;
using test::Utf8;
using Clock = std::chrono::steady_clock;

std::vector<Text> Lines(const std::filesystem::path& file) {
  return test::SplitLines(ReadBytes(file));
}

// How often each name stands in a dictionary file.
std::map<Text, int> NameCounts(const std::filesystem::path& file) {
  std::map<Text, int> counts;
  for (const Text& line : Lines(file)) {
    const std::vector<Text> fields = LineFields(line);
    if (fields.size() > 1) ++counts[fields[1]];
  }
  return counts;
}

std::vector<Text> Names(const std::string& prefix, int first, int count) {
  std::vector<Text> names;
  for (int i = first; i < first + count; ++i) {
    const std::string digits = prefix + std::to_string(i);
    names.push_back(u"新" + DecodeUtf8(digits));
  }
  return names;
}

TEST(DictionaryRunsTest, TwoRunsAtOnceEachRegisterEveryNameOnce) {
  CliMachine machine;
  const std::vector<std::string> runs = {"A", "B"};
  for (int round = 0; round < 3; ++round) {
    std::map<std::string, std::vector<Text>> names;
    for (const std::string& run : runs) {
      names[run] = Names(run + std::to_string(round) + "-", 0, 200);
      machine.WriteLog(run, names[run]);
    }
    std::vector<CliRun> started;
    for (const std::string& run : runs) started.push_back(machine.Start(run));
    for (CliRun& run : started) {
      const CliResult result = run.Wait(test::CliProgram::kTimeout);
      EXPECT_EQ(result.exitCode, 0) << result.err;
    }
    const std::map<Text, int> inMain = NameCounts(machine.Data("KISHITU.TXT"));
    const std::map<Text, int> inExtension = NameCounts(machine.Data("XKISHITU.TXT"));
    for (const std::string& run : runs) {
      for (const Text& name : names[run]) {
        ASSERT_EQ(inMain.count(name) ? inMain.at(name) : 0, 1) << Utf8(name);
        ASSERT_EQ(inExtension.count(name) ? inExtension.at(name) : 0, 1) << Utf8(name);
      }
    }
    EXPECT_FALSE(std::filesystem::exists(machine.Data("KISHITU.LCK")));
  }
}

// Lines of `before` that `after` no longer holds in the same order.
int LinesLost(const std::vector<Text>& before, const std::vector<Text>& after) {
  std::size_t at = 0;
  int lost = 0;
  for (const Text& line : before) {
    std::size_t found = at;
    while (found < after.size() && after[found] != line) ++found;
    if (found == after.size()) {
      ++lost;
    } else {
      at = found + 1;
    }
  }
  return lost;
}

bool IsWholeRecord(const Text& line) {
  const std::vector<Text> fields = LineFields(line);
  return fields.size() == 6 && fields[0].size() == 4 &&
         fields[0].find_first_not_of(u"0123456789") == Text::npos;
}

TEST(DictionaryRunsTest, RunsKilledAtRandomMomentsLoseNoLineAndNoCode) {
  CliMachine machine;
  const std::string kMain = ReadBytes(machine.Data("KISHITU.TXT"));
  const std::string kExtension = ReadBytes(machine.Data("XKISHITU.TXT"));
  constexpr int kNames = 300;
  constexpr int kKillsWanted = 100;

  // How long a whole run takes here, so the kills spread over all of it: the faster of two, as
  // the first also warms the caches.
  auto runTime = std::chrono::microseconds::max();
  for (const std::string prefix : {"t-", "u-"}) {
    machine.WriteLog("run", Names(prefix, 0, kNames));
    const auto started = Clock::now();
    const CliResult result = machine.Run("run");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    runTime = std::min(
        runTime, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started));
  }

  std::mt19937 random(20261212);
  // Most kills land inside the run; the few that come late leave a completed run.
  std::uniform_int_distribution<long long> delay(0, runTime.count());
  int kills = 0;
  int completed = 0;
  int staleLocks = 0;
  int linesLost = 0;
  int mainCodesMissing = 0;
  int halfWritten = 0;  // killed between the extension and the main dictionary
  const auto deadline = Clock::now() + std::chrono::seconds(55);
  for (int iteration = 0; kills < kKillsWanted && Clock::now() < deadline; ++iteration) {
    // Fresh dictionaries now and then, so the allotted codes stay below 4000.
    if (iteration % 6 == 0) {
      test::WriteBytes(machine.Data("KISHITU.TXT"), kMain);
      test::WriteBytes(machine.Data("XKISHITU.TXT"), kExtension);
    }
    // Two thirds new names, one third from the run before, which may have been cut off.
    std::vector<Text> names = Names("k" + std::to_string(iteration) + "-", 0, kNames * 2 / 3);
    const std::vector<Text> earlier =
        Names("k" + std::to_string(iteration - 1) + "-", 0, kNames / 3);
    names.insert(names.end(), earlier.begin(), earlier.end());
    machine.WriteLog("run", names);
    const std::vector<Text> mainBefore = Lines(machine.Data("KISHITU.TXT"));
    const std::vector<Text> extensionBefore = Lines(machine.Data("XKISHITU.TXT"));
    staleLocks += std::filesystem::exists(machine.Data("KISHITU.LCK")) ? 1 : 0;

    CliRun run = machine.Start("run");
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    const bool running = run.Kill() && run.Wait().exitCode == CliResult::kKilled;
    (running ? kills : completed) += 1;

    SCOPED_TRACE("iteration " + std::to_string(iteration));
    ASSERT_TRUE(std::filesystem::exists(machine.Data("KISHITU.TXT")));
    ASSERT_TRUE(std::filesystem::exists(machine.Data("XKISHITU.TXT")));
    const std::vector<Text> main = Lines(machine.Data("KISHITU.TXT"));
    const std::vector<Text> extension = Lines(machine.Data("XKISHITU.TXT"));
    linesLost += LinesLost(mainBefore, main) + LinesLost(extensionBefore, extension);
    const std::set<Text> oldExtension(extensionBefore.begin(), extensionBefore.end());
    std::set<std::pair<Text, Text>> registered;  // code and name
    std::map<Text, int> inExtension;
    for (const Text& line : extension) {
      if (!oldExtension.count(line)) {
        EXPECT_TRUE(IsWholeRecord(line)) << Utf8(line);
      }
      const std::vector<Text> fields = LineFields(line);
      if (fields.size() < 2) continue;
      registered.emplace(fields[0], fields[1]);
      // A name is never registered twice, whatever moment the run before was cut off at.
      EXPECT_EQ(++inExtension[fields[1]], 1) << Utf8(fields[1]);
    }
    // The main dictionary only grows at its end, by whole records whose code and name the
    // extension dictionary holds.
    for (std::size_t i = mainBefore.size(); i < main.size(); ++i) {
      EXPECT_TRUE(IsWholeRecord(main[i])) << Utf8(main[i]);
      const std::vector<Text> fields = LineFields(main[i]);
      if (fields.size() < 2 || !registered.count({fields[0], fields[1]})) ++mainCodesMissing;
    }
    for (const auto& [name, count] : NameCounts(machine.Data("KISHITU.TXT"))) {
      EXPECT_EQ(count, 1) << Utf8(name);
    }
    halfWritten += extension.size() > extensionBefore.size() && main.size() == mainBefore.size();
    if (HasFailure()) break;
  }
  std::cout << "[ figures  ] kills " << kills << ", runs completed " << completed
            << ", killed between the two files " << halfWritten << ", stale locks taken over "
            << staleLocks << ", lines lost " << linesLost
            << ", main codes missing from the extension " << mainCodesMissing << " (one run "
            << runTime.count() / 1000 << " ms)\n";
  EXPECT_GE(kills, kKillsWanted);
  EXPECT_EQ(linesLost, 0);
  EXPECT_EQ(mainCodesMissing, 0);

  // A run left alone afterwards completes what the killed ones left.
  const CliResult last = machine.Run("run");
  ASSERT_EQ(last.exitCode, 0) << last.err;
  EXPECT_FALSE(std::filesystem::exists(machine.Data("KISHITU.LCK")));
  const std::map<Text, int> inMain = NameCounts(machine.Data("KISHITU.TXT"));
  const std::map<Text, int> inExtension = NameCounts(machine.Data("XKISHITU.TXT"));
  for (const Text& line : test::SplitLines(ReadBytes(machine.Root() / "LOGS" / "run.JDF"))) {
    if (line.rfind(u"新", 0) != 0) continue;
    EXPECT_EQ(inMain.count(line), 1u) << Utf8(line);
    EXPECT_EQ(inExtension.count(line), 1u) << Utf8(line);
  }
}

}  // namespace
}  // namespace koris
