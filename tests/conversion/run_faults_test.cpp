// A whole run with every file operation made to fail in turn: each failure ends the run with one
// message naming the file, and leaves every file as it was or as a clean run writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <optional>

#include "conversion/conversion_run.h"
#include "platform/codec.h"
#include "run/messages.h"
#include "support/faulty_file_system.h"
#include "support/machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::Utf8;

const fs::path kCase = fs::path(KORIS_TEST_DIR) / "observations" / "cases" / "every_section";

const std::vector<std::string> kOutputs = {"CNT.TXT", "Titl01.txt", "Titl02.txt", "X1.TXT",
                                           "X3.TXT",  "X5.TXT",     "X12.TXT",    "X6.TXT",
                                           "X7.TXT",  "N8.TXT",     "N9.TXT"};

struct Operation {
  FileOp op;
  fs::path native;
};

// Records every operation the run asks about and fails the one at failAt.
class CountingFaults : public test::FaultInjector {
 public:
  explicit CountingFaults(std::optional<std::size_t> failAt) : failAt_(failAt) {}
  bool ShouldFail(FileOp op, const fs::path& native) override {
    seen.push_back({op, native.lexically_normal()});
    return failAt_ && seen.size() - 1 == *failAt_;
  }
  std::vector<Operation> seen;

 private:
  std::optional<std::size_t> failAt_;
};

// Every regular file under a folder, by relative path.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const fs::path& root) {
  Snapshot files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), root).generic_string()] = ReadBytes(entry.path());
    }
  }
  return files;
}

// How the destination looks before the run.
enum class Start { MissingDestination, OldOutputs };

// One machine: the data folder of the fixture with "粘土" left out of the main dictionary, so
// the run registers it; the program folder on drive C:, so the "PATADD.txt" marker is made.
class FaultMachine {
 public:
  FaultMachine(Start start, std::optional<std::size_t> failAt)
      : faults(failAt),
        files(*machine.drives, &faults),
        session(files, machine.OnC("PROG"), u"C:\\DATA\\") {
    for (const auto& entry : fs::directory_iterator(kCase / "data")) {
      test::WriteBytes(machine.dataFolder / entry.path().filename(),
                       test::FixtureCp932(entry.path()));
    }
    test::WriteCp932(machine.dataFolder / "KISHITU.TXT", u"5012,砂,,,    ,0000\n");
    test::WriteBytes(machine.OnC("SRC/BORE.JDF"), test::FixtureCp932(kCase / "input.jdf"));
    fs::create_directories(machine.OnC("PROG"));
    fs::create_directories(machine.OnC("OUT"));
    if (start == Start::OldOutputs) {
      for (const std::string& name : kOutputs) {
        test::WriteBytes(machine.OnC("OUT/BORE/" + name), "old " + name + "\r\n");
      }
    } else {
      machine.host.boxes.answers = {BoxAnswer::Yes};
    }
    machine.host.source = u"C:\\SRC\\BORE.JDF";
    machine.host.destination = u"C:\\OUT\\BORE";
    before = TakeSnapshot(machine.driveC);
  }

  RunOutcome Run() { return ConversionRun(session, machine.host).outcome; }

  // The name the run gives a file on drive C:, as messages show it.
  std::string DriveForm(const fs::path& native) const {
    std::string name =
        "C:\\" + fs::relative(native, machine.driveC.lexically_normal()).generic_string();
    for (char& c : name) c = c == '/' ? '\\' : c;
    return name;
  }

  test::TestMachine machine;
  CountingFaults faults;
  test::FaultyFileSystem files;
  Session session;
  Snapshot before;
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The failed run's messages, the question about the folder left out.
std::vector<Text> FaultMessages(const test::ScriptedHost& host) {
  std::vector<Text> texts;
  for (const test::ShownBox& message : host.boxes.shown) {
    if (message.kind != BoxKind::YesNoQuestion) texts.push_back(message.text);
  }
  return texts;
}

// Each file is either as it was before the run or as the clean run left it; nothing else exists.
void ExpectWholeOrUntouched(const Snapshot& before, const Snapshot& clean, const Snapshot& after,
                            const std::string& where) {
  std::map<std::string, int> names;
  for (const auto* snapshot : {&before, &clean, &after}) {
    for (const auto& [name, bytes] : *snapshot) names[name] = 0;
  }
  for (const auto& [name, unused] : names) {
    EXPECT_EQ(name.find(".koris-tmp-"), std::string::npos) << where << ": " << name;
    const auto now = after.find(name);
    const auto old = before.find(name);
    const auto done = clean.find(name);
    const bool asBefore = now == after.end() ? old == before.end()
                                             : old != before.end() && old->second == now->second;
    const bool asClean = now == after.end() ? done == clean.end()
                                            : done != clean.end() && done->second == now->second;
    EXPECT_TRUE(asBefore || asClean) << where << ": " << name << " is neither as before nor whole";
  }
}

// The codes of the records of a dictionary file.
std::vector<std::string> Codes(const Snapshot& snapshot, const std::string& name) {
  std::vector<std::string> codes;
  const auto file = snapshot.find(name);
  if (file == snapshot.end()) return codes;
  std::size_t start = 0;
  while (start < file->second.size()) {
    const std::size_t end = file->second.find("\r\n", start);
    const std::string line = file->second.substr(start, end - start);
    codes.push_back(line.substr(0, line.find(',')));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return codes;
}

TEST(RunFaultsTest, EveryFailedOperationEndsTheRunWithOneMessageAndNothingHalfWritten) {
  std::size_t injected = 0;
  for (const Start start : {Start::MissingDestination, Start::OldOutputs}) {
    FaultMachine clean(start, std::nullopt);
    ASSERT_EQ(clean.Run(), RunOutcome::Completed)
        << (clean.machine.host.boxes.shown.empty()
                ? ""
                : Utf8(clean.machine.host.boxes.shown.back().text));
    const Snapshot cleanFiles = TakeSnapshot(clean.machine.driveC);
    // The run did register a name, make the marker and write every output.
    ASSERT_NE(cleanFiles.at("DATA/KISHITU.TXT"), clean.before.at("DATA/KISHITU.TXT"));
    ASSERT_NE(cleanFiles.at("DATA/XKISHITU.TXT"), clean.before.at("DATA/XKISHITU.TXT"));
    ASSERT_TRUE(cleanFiles.count("PROG/PATADD.txt"));
    for (const std::string& name : kOutputs) ASSERT_TRUE(cleanFiles.count("OUT/BORE/" + name));

    const std::size_t operations = clean.faults.seen.size();
    for (std::size_t i = 0; i < operations; ++i) {
      FaultMachine run(start, i);
      const RunOutcome outcome = run.Run();
      const Operation& failed = run.faults.seen.at(i);
      const std::string where = "operation " + std::to_string(i) + " of " +
                                std::to_string(operations) + " on " + failed.native.string();
      const test::ScriptedHost& host = run.machine.host;
      ++injected;

      ASSERT_NE(outcome, RunOutcome::Completed) << where;
      const std::vector<Text> shown = FaultMessages(host);
      ASSERT_EQ(shown.size(), 1u) << where;
      EXPECT_NE(Lower(Utf8(shown[0])).find(Lower(run.DriveForm(failed.native))), std::string::npos)
          << where << ": " << Utf8(shown[0]);
      if (outcome == RunOutcome::EndedEarly) {
        EXPECT_EQ(host.Status(), u"") << where;
      } else {
        EXPECT_EQ(host.Status(), messages::kDoneWithProblems) << where;
      }
      EXPECT_TRUE(host.pointers.empty() || host.pointers == (std::vector<bool>{true, false}))
          << where;

      const Snapshot after = TakeSnapshot(run.machine.driveC);
      ExpectWholeOrUntouched(run.before, cleanFiles, after, where);
      // A code added to the main dictionary is one the extension dictionary holds too.
      const std::vector<std::string> extension = Codes(after, "DATA/XKISHITU.TXT");
      const std::vector<std::string> main = Codes(after, "DATA/KISHITU.TXT");
      for (std::size_t added = Codes(run.before, "DATA/KISHITU.TXT").size(); added < main.size();
           ++added) {
        const std::string& code = main[added];
        EXPECT_NE(std::find(extension.begin(), extension.end(), code), extension.end())
            << where << ": " << code;
      }
    }
  }
  std::cout << "[ faults ] " << injected << " injected faults\n";
}

}  // namespace
}  // namespace koris
