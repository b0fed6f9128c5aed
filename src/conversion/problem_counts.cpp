/*
 * Counts a batch's problems by topic and turns those counts into one summary line. CountProblems
 * tallies one file's problems, AddProblemCounts adds them into a running total, and
 * ProblemCountLines prints the total.
 */
#include "conversion/problem_counts.h"

#include <utility>

#include "text/digits.h"

namespace koris {
namespace {

constexpr std::pair<ProblemTopic, TextView> kTopicNames[] = {
    {ProblemTopic::RecordLeftOut, u"読めない記録"},
    {ProblemTopic::UnreadableDate, u"日付が読めない"},
    {ProblemTopic::YearOutOfRange, u"和暦にできない年"},
    {ProblemTopic::NoCp932Form, u"シフトJISにない文字"},
    {ProblemTopic::LayerWithoutName, u"土質名の要素がない層"},
    {ProblemTopic::NotANumber, u"数値でない見出しの値"},
    {ProblemTopic::WaterBelowHole, u"孔底より深い水位"},
    {ProblemTopic::Other, u"その他"},
};

}  // namespace

ProblemCounts CountProblems(const std::vector<RunProblem>& problems) {
  ProblemCounts counts;
  // Only topics that occur get an entry, each with a count of at least one.
  for (const RunProblem& problem : problems) ++counts[problem.topic];
  return counts;
}

void AddProblemCounts(ProblemCounts& total, const ProblemCounts& more) {
  for (const auto& [topic, count] : more) total[topic] += count;
}

std::vector<Text> ProblemCountLines(const ProblemCounts& counts) {
  Text line;
  // The table's order fixes the line's order, and only topics listed in it are printed.
  for (const auto& [topic, name] : kTopicNames) {
    const auto found = counts.find(topic);
    if (found == counts.end() || found->second == 0) continue;
    // The first kind opens the line with the label, and each later kind follows a separator.
    line += (line.empty() ? u"問題の種類: " : u"、") + Text(name) + u" " + Digits(found->second) +
            u" 件";
  }
  if (line.empty()) return {};
  return {line};
}

}  // namespace koris
