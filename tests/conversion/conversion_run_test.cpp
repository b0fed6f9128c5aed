#include "conversion/conversion_run.h"

#include <gtest/gtest.h>

#include <new>

#include "run/messages.h"
#include "support/boring_log.h"
#include "support/faulty_file_system.h"
#include "support/machine.h"

namespace koris {
namespace {

using test::HeaderSection;
using test::Utf8;

Text PenetrationRecord() { return u"1.00\n1.30\n10\n10\n10\n30\n"; }

class ConversionRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* table : {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT"}) {
      machine.WriteData(table, u"");
    }
    machine.WriteData("L23.txt", u"");
    host().source = u"C:\\LOGS\\A.jdf";
    host().destination = u"C:\\OUT";
  }

  test::ScriptedHost& host() { return machine.host; }
  void WriteSource(TextView text) const { test::WriteCp932(machine.OnC("LOGS/A.jdf"), text); }
  RunOutcome Run() { return ConversionRun(*machine.session, machine.host).outcome; }
  bool OnC(const std::string& relative) const {
    return std::filesystem::exists(machine.OnC(relative));
  }

  // Checks that the run ended early with exactly one fault message that contains each part.
  void ExpectOneFault(RunOutcome outcome, const std::vector<std::string>& parts) {
    EXPECT_EQ(outcome, RunOutcome::EndedEarly);
    ASSERT_EQ(host().boxes.shown.size(), 1u);
    const std::string text = Utf8(host().boxes.shown[0].text);
    for (const std::string& part : parts) EXPECT_NE(text.find(part), std::string::npos) << text;
    EXPECT_EQ(host().boxes.shown[0].kind, BoxKind::Exclamation);
    EXPECT_EQ(host().Status(), u"");
    EXPECT_EQ(host().pointers, (std::vector<bool>{true, false}));
  }

  test::TestMachine machine;
};

TEST_F(ConversionRunTest, AHeaderOnlyFileCompletesWithTheHeaderFiles) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  WriteSource(HeaderSection());
  EXPECT_EQ(Run(), RunOutcome::Completed);
  EXPECT_TRUE(host().boxes.shown.empty());
  EXPECT_EQ(host().statuses, (std::vector<Text>{messages::kBusy, messages::kDone}));
  EXPECT_EQ(host().pendingEventCalls, 1);
  EXPECT_EQ(host().pointers, (std::vector<bool>{true, false}));
  for (const char* name : {"CNT.TXT", "Titl01.txt", "Titl02.txt"})
    EXPECT_TRUE(OnC("OUT/" + std::string(name)));
  EXPECT_FALSE(OnC("OUT/X1.TXT"));
  EXPECT_FALSE(OnC("OUT/N9.TXT"));
}

// Records the folders made, in order, without failing anything.
class FolderRecorder : public test::FaultInjector {
 public:
  bool ShouldFail(FileOp op, const std::filesystem::path& native) override {
    if (op == FileOp::MakeFolder) made.push_back(native);
    return false;
  }
  std::vector<std::filesystem::path> made;
};

TEST_F(ConversionRunTest, YesMakesEveryMissingLevelOutermostFirstAfterOneQuestion) {
  FolderRecorder recorder;
  test::FaultyFileSystem files(*machine.drives, &recorder);
  Session session(files, machine.programFolder, u"C:\\DATA\\");
  std::filesystem::create_directories(machine.OnC("OUT"));
  WriteSource(HeaderSection());
  host().destination = u"C:\\OUT\\A\\B\\C";
  host().boxes.answers = {BoxAnswer::Yes};

  EXPECT_EQ(ConversionRun(session, host()).outcome, RunOutcome::Completed);
  ASSERT_EQ(host().boxes.shown.size(), 1u);
  EXPECT_EQ(host().boxes.shown[0].text, messages::kCreateFolder);
  EXPECT_EQ(host().boxes.shown[0].kind, BoxKind::YesNoQuestion);
  EXPECT_EQ(host().boxes.shown[0].title, std::nullopt);
  ASSERT_EQ(recorder.made.size(), 3u);
  EXPECT_EQ(recorder.made[0].lexically_normal(), machine.OnC("OUT/A").lexically_normal());
  EXPECT_EQ(recorder.made[1].lexically_normal(), machine.OnC("OUT/A/B").lexically_normal());
  EXPECT_EQ(recorder.made[2].lexically_normal(), machine.OnC("OUT/A/B/C").lexically_normal());
  EXPECT_TRUE(OnC("OUT/A/B/C/CNT.TXT"));
}

// Fails one kind of operation on files of one name.
class FailingOperation : public test::FaultInjector {
 public:
  FailingOperation(FileOp op, std::string name) : op_(op), name_(std::move(name)) {}
  bool ShouldFail(FileOp op, const std::filesystem::path& native) override {
    return op == op_ && native.lexically_normal().filename() == name_;
  }

 private:
  FileOp op_;
  std::string name_;
};

TEST_F(ConversionRunTest, AFolderThatCannotBeMadeEndsTheRunBeforeThePointerChanges) {
  FailingOperation failure(FileOp::MakeFolder, "B");
  test::FaultyFileSystem files(*machine.drives, &failure);
  Session session(files, machine.programFolder, u"C:\\DATA\\");
  WriteSource(HeaderSection());
  host().destination = u"C:\\A\\B";
  host().boxes.answers = {BoxAnswer::Yes};

  EXPECT_EQ(ConversionRun(session, host()).outcome, RunOutcome::EndedEarly);
  ASSERT_EQ(host().boxes.shown.size(), 2u);
  const std::string text = Utf8(host().boxes.shown[1].text);
  EXPECT_NE(text.find("フォルダを作成できません。\nC:\\A\\B"), std::string::npos) << text;
  EXPECT_EQ(host().Status(), u"");
  EXPECT_TRUE(host().pointers.empty());
  EXPECT_TRUE(OnC("A"));
  EXPECT_FALSE(OnC("A/B"));
}

TEST_F(ConversionRunTest, AProblemThatDoesNotEndTheRunIsShownInsteadOfTheCompletionText) {
  FailingOperation failure(FileOp::Create, "Titl01.txt");
  test::FaultyFileSystem files(*machine.drives, &failure);
  Session session(files, machine.programFolder, u"C:\\DATA\\");
  std::filesystem::create_directories(machine.OnC("OUT"));
  WriteSource(HeaderSection() + u"$C 1\n" + PenetrationRecord());

  EXPECT_EQ(ConversionRun(session, host()).outcome, RunOutcome::CompletedWithProblems);
  ASSERT_EQ(host().boxes.shown.size(), 1u);
  EXPECT_NE(Utf8(host().boxes.shown[0].text).find("Titl01.txt"), std::string::npos);
  EXPECT_EQ(host().boxes.shown[0].kind, BoxKind::Exclamation);
  EXPECT_EQ(host().Status(), messages::kDoneWithProblems);
  EXPECT_EQ(host().pointers, (std::vector<bool>{true, false}));
  EXPECT_TRUE(OnC("OUT/X5.TXT"));
}

TEST_F(ConversionRunTest, NoWritesNothingAndLeavesThePointer) {
  WriteSource(HeaderSection());
  host().destination = u"C:\\NEW\\SUB";
  host().boxes.answers = {BoxAnswer::No};
  EXPECT_EQ(Run(), RunOutcome::EndedEarly);
  EXPECT_EQ(host().boxes.shown.size(), 1u);
  EXPECT_EQ(host().Status(), u"");
  EXPECT_TRUE(host().pointers.empty());
  EXPECT_FALSE(OnC("NEW"));
}

TEST_F(ConversionRunTest, ARejectedDestinationIsReportedWithItsOwnTitle) {
  WriteSource(HeaderSection());
  host().destination = u"C:\\my data";
  EXPECT_EQ(Run(), RunOutcome::EndedEarly);
  ASSERT_EQ(host().boxes.shown.size(), 1u);
  EXPECT_EQ(host().boxes.shown[0].text, messages::kBadPath);
  EXPECT_EQ(host().boxes.shown[0].kind, BoxKind::Exclamation);
  EXPECT_EQ(host().boxes.shown[0].title, u"C:\\my data");
  EXPECT_EQ(host().focusCalls, 1);
  EXPECT_EQ(host().Status(), u"");
  EXPECT_TRUE(host().pointers.empty());
}

TEST_F(ConversionRunTest, AnEmptyOrMissingSourceIsNotSelected) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  for (const Text& source : {Text(u"   "), Text(u"C:\\LOGS\\NONE.jdf"), Text(u"Q:\\A.jdf")}) {
    host().source = source;
    host().boxes.shown.clear();
    EXPECT_EQ(Run(), RunOutcome::EndedEarly) << Utf8(source);
    ASSERT_EQ(host().boxes.shown.size(), 1u) << Utf8(source);
    EXPECT_EQ(host().boxes.shown[0].text, messages::kNoSource);
    EXPECT_EQ(host().boxes.shown[0].kind, BoxKind::Plain);
    EXPECT_EQ(host().boxes.shown[0].title, std::nullopt);
    EXPECT_EQ(host().Status(), u"");
  }
  EXPECT_TRUE(host().pointers.empty());
  EXPECT_TRUE(std::filesystem::is_empty(machine.OnC("OUT")));
}

TEST_F(ConversionRunTest, MarkersInAnyOrderWithTheirCountingRules) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  test::WriteBytes(machine.OnC("OUT/X12.TXT"), "old remarks");
  WriteSource(u"$C1,3\n" + PenetrationRecord() + u"$K 0.4\n $E 1\n1\n2\n3\n4\n5\n$A 0.4\n" +
              HeaderSection());
  EXPECT_EQ(Run(), RunOutcome::Completed)
      << (host().boxes.shown.empty() ? "" : Utf8(host().boxes.shown[0].text));
  EXPECT_TRUE(OnC("OUT/CNT.TXT"));
  // "$A 0.4" is not 0: both layer files are made, with no record.
  EXPECT_EQ(test::ReadBytes(machine.OnC("OUT/X1.TXT")), "");
  EXPECT_EQ(test::ReadBytes(machine.OnC("OUT/X3.TXT")), "");
  // "$C1,3" reads one record.
  const std::string x5 = test::ReadBytes(machine.OnC("OUT/X5.TXT"));
  EXPECT_EQ(std::count(x5.begin(), x5.end(), '\n'), 1) << x5;
  // "$K 0.4" rounds to 0 and a marker after a space is none: those files stay as they were.
  EXPECT_EQ(test::ReadBytes(machine.OnC("OUT/X12.TXT")), "old remarks");
  EXPECT_FALSE(OnC("OUT/X6.TXT"));
}

TEST_F(ConversionRunTest, TheOutputGoesIntoTheValidatedFolder) {
  WriteSource(HeaderSection());
  host().destination = u"  C:out";
  host().boxes.answers = {BoxAnswer::Yes};
  EXPECT_EQ(Run(), RunOutcome::Completed);
  EXPECT_TRUE(OnC("out/CNT.TXT"));
  EXPECT_TRUE(OnC("out/Titl01.txt"));
}

TEST_F(ConversionRunTest, AShortSectionEndsTheRunAndKeepsThePreviousFile) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  test::WriteBytes(machine.OnC("OUT/X5.TXT"), "previous run");
  WriteSource(HeaderSection() + u"$C 2\n" + PenetrationRecord());
  ExpectOneFault(Run(), {"C:\\LOGS\\A.jdf", "$C", "42 行目"});
  EXPECT_EQ(test::ReadBytes(machine.OnC("OUT/X5.TXT")), "previous run");
}

TEST_F(ConversionRunTest, ACountBeyondSixteenBitsEndsTheRun) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  WriteSource(HeaderSection() + u"$K 40000\n");
  ExpectOneFault(Run(), {"C:\\LOGS\\A.jdf", "$K", "35 行目"});
  EXPECT_FALSE(OnC("OUT/X12.TXT"));
}

TEST_F(ConversionRunTest, AFileWithoutHeaderEndsTheRunBeforeAnythingIsWritten) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  for (const Text& contents : {Text(u"$A 1\n1\n2\n3\n4\n5\n6\n"), Text(u"$Z 0\n$A 0.4\n")}) {
    host().boxes.shown.clear();
    host().pointers.clear();
    WriteSource(contents);
    ExpectOneFault(Run(), {"C:\\LOGS\\A.jdf", "$Z"});
    EXPECT_TRUE(std::filesystem::is_empty(machine.OnC("OUT")));
  }
}

TEST_F(ConversionRunTest, AMissingTableEndsTheRunNamingIt) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  std::filesystem::remove(machine.dataFolder / "L100.TXT");
  WriteSource(HeaderSection());
  ExpectOneFault(Run(), {"ファイルを開けません。", "L100.TXT"});
  EXPECT_TRUE(std::filesystem::is_empty(machine.OnC("OUT")));
}

// Runs out of memory when a table is opened.
class MemoryRunsOut : public test::FaultInjector {
 public:
  bool ShouldFail(FileOp, const std::filesystem::path& native) override {
    if (native.filename() == "L4.TXT") throw std::bad_alloc();
    return false;
  }
};

TEST_F(ConversionRunTest, AnUnexpectedFailureStillEndsInOneMessage) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  MemoryRunsOut failure;
  test::FaultyFileSystem files(*machine.drives, &failure);
  Session session(files, machine.programFolder, u"C:\\DATA\\");
  WriteSource(HeaderSection());
  ExpectOneFault(ConversionRun(session, host()).outcome, {"予期しないエラー", "C:\\LOGS\\A.jdf"});
  EXPECT_TRUE(std::filesystem::is_empty(machine.OnC("OUT")));
}

TEST_F(ConversionRunTest, ATwiceRunGivesTheSameFiles) {
  std::filesystem::create_directories(machine.OnC("OUT"));
  WriteSource(HeaderSection() + u"$C 1\n" + PenetrationRecord());
  ASSERT_EQ(Run(), RunOutcome::Completed);
  const std::string first = test::ReadBytes(machine.OnC("OUT/X5.TXT"));
  ASSERT_EQ(Run(), RunOutcome::Completed);
  EXPECT_EQ(test::ReadBytes(machine.OnC("OUT/X5.TXT")), first);
}

}  // namespace
}  // namespace koris
