// The problems of a batch's files counted by kind for the line of its summary.
#include "conversion/problem_counts.h"

#include <gtest/gtest.h>

namespace koris {
namespace {

RunProblem Problem(ProblemTopic topic) { return {.message = u"m", .file = u"F", .topic = topic}; }

TEST(ProblemCounts, AreSummedOverTheFilesInAFixedOrderOfKinds) {
  ProblemCounts total;
  AddProblemCounts(
      total, CountProblems({Problem(ProblemTopic::UnreadableDate), Problem(ProblemTopic::Other),
                            Problem(ProblemTopic::UnreadableDate)}));
  AddProblemCounts(total, CountProblems({Problem(ProblemTopic::RecordLeftOut),
                                         Problem(ProblemTopic::NoCp932Form),
                                         Problem(ProblemTopic::UnreadableDate)}));
  AddProblemCounts(total, CountProblems({}));
  EXPECT_EQ(
      ProblemCountLines(total),
      std::vector<Text>{u"問題の種類: 読めない記録 1 件、日付が読めない 3 件、シフトJISにない文字 "
                        u"1 件、その他 1 件"});
  // Every kind has its name.
  for (const ProblemTopic topic : {ProblemTopic::YearOutOfRange, ProblemTopic::LayerWithoutName,
                                   ProblemTopic::NotANumber, ProblemTopic::WaterBelowHole}) {
    const std::vector<Text> lines = ProblemCountLines(CountProblems({Problem(topic)}));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with(u" 1 件"));
  }
  EXPECT_TRUE(ProblemCountLines({}).empty());
}

}  // namespace
}  // namespace koris
