#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "conversion/conversion_run.h"
#include "run/messages.h"
#include "support/boring_log.h"
#include "support/machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::HeaderSection;
using test::Utf8;

// Every file under a folder with its bytes, and every folder, by relative path.
std::map<std::string, std::string> EntriesUnder(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).generic_string();
    entries[name] = entry.is_directory() ? "<folder>" : test::ReadBytes(entry.path());
  }
  return entries;
}

class RunReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* table : {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT"}) {
      machine.WriteData(table, u"");
    }
    machine.WriteData("L23.txt", u"");
    machine.WriteData("KISHITU.TXT", u"5010,砂,S,S,    ,0000\n");
    machine.WriteData("XKISHITU.TXT", u"2001,粘土,C,C,    ,0000\n5001,岩,R,R,    ,0000\n");
    machine.host.source = u"C:\\LOGS\\A.jdf";
    machine.host.destination = u"C:\\OUT";
    fs::create_directories(machine.OnC("OUT"));
  }

  void WriteSource(TextView text) const { test::WriteCp932(machine.OnC("LOGS/A.jdf"), text); }
  RunReport Run() { return ConversionRun(*machine.session, machine.host); }

  test::TestMachine machine;
};

TEST_F(RunReportTest, EachOutputFileIsWrittenWithItsLinesOrSaysWhyNot) {
  // "$C -1" writes X5.TXT empty; "$K 0" and the missing "$E", "$H", "$W" write nothing; "$G -1"
  // reads no entry, so X7.TXT is not made.
  WriteSource(HeaderSection() + u"$A 3\n" + test::LayerRecord(u"砂") + test::LayerRecord(u"粘土") +
              test::LayerRecord(u"新土") + u"$C -1\n$K 0\n$G -1\n");
  const RunReport report = Run();
  EXPECT_EQ(report.outcome, RunOutcome::Completed);
  EXPECT_FALSE(report.checkOnly);
  EXPECT_EQ(report.destination, u"C:\\OUT\\");

  struct Expected {
    const char16_t* file;
    OutputState state;
    long long lines;
    bool negative;
  };
  const std::vector<Expected> expected = {
      {u"CNT.TXT", OutputState::Written, 10, false},
      {u"Titl01.txt", OutputState::Written, 23, false},
      {u"Titl02.txt", OutputState::Written, 41, false},
      {u"X1.TXT", OutputState::Written, 3, false},
      {u"X3.TXT", OutputState::Written, 0, false},
      {u"X5.TXT", OutputState::Written, 0, true},
      {u"X12.TXT", OutputState::CountZero, 0, false},
      {u"X6.TXT", OutputState::SectionMissing, 0, false},
      {u"X7.TXT", OutputState::NoEntries, 0, true},
      {u"N8.TXT", OutputState::SectionMissing, 0, false},
      {u"N9.TXT", OutputState::SectionMissing, 0, false},
  };
  ASSERT_EQ(report.outputs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const OutputReport& output = report.outputs[i];
    EXPECT_EQ(output.File(), expected[i].file);
    EXPECT_EQ(output.state, expected[i].state) << Utf8(output.File());
    EXPECT_EQ(output.lines, expected[i].lines) << Utf8(output.File());
    EXPECT_EQ(output.negativeCount, expected[i].negative) << Utf8(output.File());
    // The report says what is on disk.
    const fs::path file = machine.OnC("OUT/" + Utf8(output.File()));
    EXPECT_EQ(fs::exists(file), output.state == OutputState::Written) << Utf8(output.File());
  }
  EXPECT_EQ(messages::OutputLine(report.outputs[5], false),
            u"X5.TXT: 書き込みました（0 行、$C セクションの件数が負です）");
  EXPECT_EQ(messages::OutputLine(report.outputs[6], true),
            u"X12.TXT: 書き込みません（$K セクションの件数が 0 です）");

  // 砂 is in the main dictionary; 粘土 is copied from the extension; 新土 gets the next code.
  ASSERT_EQ(report.registered.size(), 2u);
  EXPECT_EQ(report.registered[0].name, u"粘土");
  EXPECT_EQ(report.registered[0].code, u"2001");
  EXPECT_EQ(report.registered[0].source, NameSource::CopiedFromExtension);
  EXPECT_EQ(report.registered[1].name, u"新土");
  EXPECT_EQ(report.registered[1].code, u"2002");
  EXPECT_EQ(report.registered[1].source, NameSource::NewCode);
  EXPECT_EQ(messages::RegisteredLine(report.registered[1], false),
            u"土質名を登録しました: 新土 2002（新しいコード）");
  EXPECT_TRUE(report.problems.empty());
}

TEST_F(RunReportTest, EachProblemNamesItsFileAndWhereTheDataFileHasIt) {
  struct Case {
    const char* name;
    Text source;
    std::function<void()> prepare;
    RunOutcome outcome;
    RunProblem problem;               // its message only where the test knows it whole
    OutputFileId firstNotReached;
  };
  const std::vector<Case> cases = {
      {"short section",
       HeaderSection() + u"$C 2\n1.00\n",
       [] {},
       RunOutcome::EndedEarly,
       {messages::ShortSection(u"C:\\LOGS\\A.jdf", u'C', 37), u"C:\\LOGS\\A.jdf", u'C', 37},
       OutputFileId::X5},
      {"count beyond 16 bits",
       HeaderSection() + u"$K 40000\n",
       [] {},
       RunOutcome::EndedEarly,
       {messages::CountTooLarge(u"C:\\LOGS\\A.jdf", u'K', 35), u"C:\\LOGS\\A.jdf", u'K', 35},
       OutputFileId::X12},
      {"title file that cannot be replaced",
       HeaderSection(),
       [this] { fs::create_directories(machine.OnC("OUT/Titl01.txt")); },
       RunOutcome::CompletedWithProblems,
       {{}, u"C:\\OUT\\Titl01.txt", 0, 0},
       OutputFileId::Titl01},
      {"no source",
       Text(),
       [this] { machine.host.source = u"C:\\LOGS\\NONE.jdf"; },
       RunOutcome::EndedEarly,
       {messages::kNoSource, u"C:\\LOGS\\NONE.jdf", 0, 0},
       OutputFileId::Cnt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fs::remove_all(machine.OnC("OUT"));
    fs::create_directories(machine.OnC("OUT"));
    machine.host.source = u"C:\\LOGS\\A.jdf";
    WriteSource(c.source);
    c.prepare();
    const RunReport report = Run();
    EXPECT_EQ(report.outcome, c.outcome);
    ASSERT_EQ(report.problems.size(), 1u);
    const RunProblem& problem = report.problems[0];
    EXPECT_EQ(problem.file, c.problem.file) << Utf8(problem.message);
    EXPECT_EQ(problem.section, c.problem.section);
    EXPECT_EQ(problem.line, c.problem.line);
    if (c.problem.message.empty()) {
      EXPECT_NE(problem.message.find(c.problem.file), Text::npos) << Utf8(problem.message);
    } else {
      EXPECT_EQ(problem.message, c.problem.message);
    }
    EXPECT_EQ(report.Output(c.firstNotReached).state, OutputState::NotReached);
    EXPECT_EQ(messages::ProblemLine(problem).find(u'\n'), Text::npos);
  }
}

// The check goes the run's road: it reports what the run then does, and writes nothing.
TEST_F(RunReportTest, ACheckReportsWhatTheRunThenDoesAndWritesNothing) {
  WriteSource(HeaderSection() + u"$A 3\n" + test::LayerRecord(u"砂") + test::LayerRecord(u"粘土") +
              test::LayerRecord(u"新土") + u"$C 1\n1.00\n1.30\n10\n10\n10\n30\n$G -1\n");
  // A run makes the main dictionary; a check must not. Without it 砂 is new too: 2002, 新土 2003.
  fs::remove(machine.dataFolder / "KISHITU.TXT");
  const auto before = EntriesUnder(machine.scratch.Root());

  const RunReport check = CheckRun(*machine.session, u"C:\\LOGS\\A.jdf");
  EXPECT_EQ(EntriesUnder(machine.scratch.Root()), before);
  EXPECT_TRUE(check.checkOnly);
  EXPECT_EQ(check.outcome, RunOutcome::Completed);

  const RunReport run = Run();
  ASSERT_EQ(run.outcome, RunOutcome::Completed);
  ASSERT_EQ(check.outputs.size(), run.outputs.size());
  for (std::size_t i = 0; i < run.outputs.size(); ++i) {
    EXPECT_EQ(check.outputs[i].state, run.outputs[i].state) << Utf8(run.outputs[i].File());
    EXPECT_EQ(check.outputs[i].lines, run.outputs[i].lines) << Utf8(run.outputs[i].File());
  }
  ASSERT_EQ(check.registered.size(), 3u);
  ASSERT_EQ(run.registered.size(), check.registered.size());
  for (std::size_t i = 0; i < run.registered.size(); ++i) {
    EXPECT_EQ(check.registered[i].name, run.registered[i].name);
    EXPECT_EQ(check.registered[i].code, run.registered[i].code);
    EXPECT_EQ(check.registered[i].source, run.registered[i].source);
  }

  // A fault the run would meet is the check's too, with nothing written either.
  WriteSource(HeaderSection() + u"$A 1\n" + test::LayerRecord(u"次土") + u"$E 2\n1\n");
  const auto afterRun = EntriesUnder(machine.scratch.Root());
  const RunReport faulty = CheckRun(*machine.session, u"C:\\LOGS\\A.jdf");
  EXPECT_EQ(EntriesUnder(machine.scratch.Root()), afterRun);
  EXPECT_EQ(faulty.outcome, RunOutcome::EndedEarly);
  ASSERT_EQ(faulty.problems.size(), 1u);
  EXPECT_EQ(faulty.problems[0].section, u'E');
  ASSERT_EQ(faulty.registered.size(), 1u);
  EXPECT_EQ(faulty.registered[0].code, u"2004");
}

// What only the sheet shows of an exchange file reaches the check's reading beside what the stages
// read; a data file has none of it.
TEST_F(RunReportTest, ACheckOfAnExchangeFileReadsItsColumnsBeyondTheDataFile) {
  test::WriteBytes(machine.OnC("LOGS/BED0001.XML"),
                   "<ボーリング情報 DTD_version=\"3.00\"><コア情報><岩石土区分>"
                   "<岩石土区分_下端深度>2.00</岩石土区分_下端深度>"
                   "<岩石土区分_岩石土名>砂</岩石土区分_岩石土名></岩石土区分>"
                   "<試料採取><試料採取_上端深度>1.15</試料採取_上端深度>"
                   "<試料採取_試料番号>P-1</試料採取_試料番号></試料採取>"
                   "</コア情報></ボーリング情報>");
  LogReading reading;
  const RunReport check = CheckRun(*machine.session, u"C:\\LOGS\\BED0001.XML", &reading);
  EXPECT_EQ(check.outcome, RunOutcome::Completed);
  ASSERT_EQ(reading.layers.size(), 1u);
  ASSERT_EQ(reading.exchange.samples.size(), 1u);
  EXPECT_EQ(reading.exchange.samples[0].number, u"P-1");

  WriteSource(HeaderSection() + u"$A 1\n" + test::LayerRecord(u"砂"));
  LogReading data;
  EXPECT_EQ(CheckRun(*machine.session, u"C:\\LOGS\\A.jdf", &data).outcome, RunOutcome::Completed);
  EXPECT_EQ(data.layers.size(), 1u);
  EXPECT_TRUE(data.exchange.samples.empty());
}

}  // namespace
}  // namespace koris
