#include "conversion/batch_run.h"

#include <gtest/gtest.h>

#include "support/boring_log.h"
#include "support/machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::HeaderSection;
using test::Utf8;

Text Log(const std::vector<Text>& names) { return HeaderSection() + test::LayerSection(names); }

TEST(BatchRunTest, EachDataFileGetsAFolderOfItsOwn) {
  test::TestMachine m;
  for (const char* name :
       {"A/b.JDF", "A/a.jdf", "A/c.Jdf", "A/notes.txt", "A/d.jdf.bak", "B/A.jdf", "B/b.jdf"}) {
    test::WriteBytes(m.OnC(name), "");
  }
  fs::create_directories(m.OnC("EMPTY"));
  const std::vector<Text> sources = {u"C:\\A", u"C:\\B\\", u"C:\\EMPTY", u"C:\\NONE.jdf",
                                     u"C:\\A/a.jdf"};
  const std::vector<BatchItem> items = PlanBatch(*m.files, sources, u"C:\\OUT\\");
  struct Expected {
    const char16_t* source;
    const char16_t* destination;
  };
  const std::vector<Expected> expected = {
      {u"C:\\A\\a.jdf", u"C:\\OUT\\a"},    {u"C:\\A\\b.JDF", u"C:\\OUT\\b"},
      {u"C:\\A\\c.Jdf", u"C:\\OUT\\c"},    {u"C:\\B\\A.jdf", u"C:\\OUT\\A~2"},
      {u"C:\\B\\b.jdf", u"C:\\OUT\\b~2"},  {u"C:\\EMPTY", u""},
      {u"C:\\NONE.jdf", u"C:\\OUT\\NONE"}, {u"C:\\A/a.jdf", u"C:\\OUT\\a~3"},
  };
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].source, expected[i].source) << i;
    EXPECT_EQ(items[i].destination, expected[i].destination) << Utf8(items[i].source);
    EXPECT_EQ(items[i].refused.has_value(), items[i].destination.empty()) << i;
  }
  // Listing alone gives the same sources and names no destination.
  const std::vector<BatchItem> listed = ListSources(*m.files, sources);
  ASSERT_EQ(listed.size(), items.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].source, items[i].source) << i;
    EXPECT_EQ(listed[i].destination, u"") << i;
    EXPECT_EQ(listed[i].refused.has_value(), items[i].refused.has_value()) << i;
  }
  EXPECT_TRUE(DestinationIsFile(*m.files, u"C:\\A\\a.jdf"));
  EXPECT_FALSE(DestinationIsFile(*m.files, u"C:\\A\\"));
  EXPECT_FALSE(DestinationIsFile(*m.files, u"C:\\NEW"));
}

// Another program registers a name between two files of a batch: the batch reads the changed
// dictionary again, finds that name and allots its next code after it.
TEST(BatchRunTest, WhatAnotherProgramRegisteredBetweenTwoFilesIsFoundNotRegisteredAgain) {
  test::TestMachine m;
  for (const char* table : {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT"}) {
    m.WriteData(table, u"");
  }
  m.WriteData("L23.txt", u"");
  m.WriteData("KISHITU.TXT", u"5010,砂,S,S,    ,0000\n");
  m.WriteData("XKISHITU.TXT", u"2001,粘土,C,C,    ,0000\n5001,岩,R,R,    ,0000\n");
  test::WriteCp932(m.OnC("LOGS/ONE.jdf"), Log({u"砂", u"一土"}));
  test::WriteCp932(m.OnC("LOGS/TWO.jdf"), Log({u"他土", u"二土", u"一土"}));
  m.host.boxes.answers = {BoxAnswer::Yes};

  std::vector<RunReport> reports;
  const std::vector<BatchRow> rows =
      RunBatch(*m.session, PlanBatch(*m.files, {u"C:\\LOGS"}, u"C:\\OUT"), m.host,
               {.starting = {},
                .finished =
                    [&](const BatchItem&, const RunReport& report) {
                      reports.push_back(report);
                      if (reports.size() > 1) return;
                      // The other program, between the files: its own registration of 他土, code
                      // 2003.
                      test::WriteCp932(m.dataFolder / "XKISHITU.TXT",
                                       u"2001,粘土,C,C,    ,0000\n2002,一土,T,T,    ,0000\n"
                                       u"2003,他土,X,X,    ,0000\n5001,岩,R,R,    ,0000\n");
                      test::WriteCp932(m.dataFolder / "KISHITU.TXT",
                                       u"5010,砂,S,S,    ,0000\n2002,一土,T,T,    ,0000\n"
                                       u"2003,他土,X,X,    ,0000\n");
                    }},
               BatchWork::Convert);
  ASSERT_EQ(rows.size(), 2u);
  // Both folders were missing: one question, its answer for both.
  EXPECT_EQ(m.host.boxes.shown.size(), 1u);
  EXPECT_EQ(rows[0].outcome, RunOutcome::Completed);
  EXPECT_EQ(rows[1].outcome, RunOutcome::Completed);
  ASSERT_EQ(reports[1].registered.size(), 1u);
  EXPECT_EQ(reports[1].registered[0].name, u"二土");
  EXPECT_EQ(reports[1].registered[0].code, u"2004");
  EXPECT_EQ(test::ReadBytes(m.dataFolder / "KISHITU.TXT"),
            test::FileBytes(u"5010,砂,S,S,    ,0000\n2002,一土,T,T,    ,0000\n"
                            u"2003,他土,X,X,    ,0000\n2004,二土,T,T,    ,0000\n"));
  EXPECT_EQ(test::ReadBytes(m.OnC("OUT/TWO/X1.TXT")),
            test::FileBytes(u"  1,   1.00,2003,他土\n  2,   1.00,2004,二土\n"
                            u"  3,   1.00,2002,一土\n"));
  // The session keeps nothing after the batch.
  EXPECT_FALSE(m.session->keepBetweenRuns);
  EXPECT_EQ(m.session->keptDictionary, nullptr);
  EXPECT_EQ(m.session->keptL23, nullptr);
}

TEST(BatchRunTest, AStopBeforeAnItemLeavesTheItemsDoneAndRunsNoMore) {
  test::TestMachine m;
  for (const char* name : {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT"}) {
    m.WriteData(name, u"");
  }
  m.WriteData("KISHITU.TXT", u"5010,砂,S,S,    ,0000\n");
  for (const char* name : {"LOGS/A.jdf", "LOGS/B.jdf", "LOGS/C.jdf"}) {
    test::WriteCp932(m.OnC(name), Log({u"砂"}));
  }
  m.host.boxes.answers = {BoxAnswer::Yes};
  std::vector<std::size_t> started;
  const std::vector<BatchRow> rows =
      RunBatch(*m.session, PlanBatch(*m.files, {u"C:\\LOGS"}, u"C:\\OUT"), m.host,
               {.starting =
                    [&](std::size_t index, const BatchItem&) {
                      started.push_back(index);
                      return index < 1;
                    },
                .finished = {}},
               BatchWork::Convert);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].outcome, RunOutcome::Completed);
  EXPECT_EQ(started, (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(std::filesystem::exists(m.OnC("OUT/A/X1.TXT")));
  EXPECT_FALSE(std::filesystem::exists(m.OnC("OUT/B")));
}

// A batch that checks reads each item as a check of it alone would and writes nothing; a refused
// item is reported and shown as in a batch that converts.
TEST(BatchRunTest, ACheckingBatchChecksEachItemAndWritesNothing) {
  test::TestMachine m;
  for (const char* name : {"L1.TXT", "L2.TXT", "L4.TXT", "L8.TXT", "L10.TXT", "L100.TXT"}) {
    m.WriteData(name, u"");
  }
  m.WriteData("KISHITU.TXT", u"5010,砂,S,S,    ,0000\n");
  m.WriteData("XKISHITU.TXT", u"2001,粘土,C,C,    ,0000\n5001,岩,R,R,    ,0000\n");
  test::WriteCp932(m.OnC("LOGS/A.jdf"), Log({u"砂", u"新土"}));
  test::WriteCp932(m.OnC("LOGS/B.jdf"), u"$Z 2\nh\n");
  fs::create_directories(m.OnC("EMPTY"));
  const auto dictionary = test::ReadBytes(m.dataFolder / "KISHITU.TXT");
  const auto extension = test::ReadBytes(m.dataFolder / "XKISHITU.TXT");

  std::vector<RunReport> reports;
  const std::vector<BatchRow> rows = RunBatch(
      *m.session, PlanBatch(*m.files, {u"C:\\LOGS", u"C:\\EMPTY"}, u"C:\\OUT"), m.host,
      {.starting = {},
       .finished = [&](const BatchItem&, const RunReport& report) { reports.push_back(report); }},
      BatchWork::Check);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].outcome, RunOutcome::Completed);
  EXPECT_EQ(rows[0].registered, 1u);
  EXPECT_EQ(rows[1].outcome, RunOutcome::EndedEarly);
  EXPECT_EQ(rows[2].outcome, RunOutcome::EndedEarly);
  for (const RunReport& report : reports) EXPECT_TRUE(report.checkOnly);
  ASSERT_EQ(reports[2].problems.size(), 1u);
  // The refused folder is the one box: a check asks nothing and shows its faults in its report.
  ASSERT_EQ(m.host.boxes.shown.size(), 1u);
  EXPECT_EQ(m.host.boxes.shown[0].text, reports[2].problems[0].message);
  EXPECT_FALSE(fs::exists(m.OnC("OUT")));
  EXPECT_EQ(test::ReadBytes(m.dataFolder / "KISHITU.TXT"), dictionary);
  EXPECT_EQ(test::ReadBytes(m.dataFolder / "XKISHITU.TXT"), extension);
  EXPECT_FALSE(m.session->keepBetweenRuns);
}

}  // namespace
}  // namespace koris
