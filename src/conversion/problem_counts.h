#pragma once
// The problems of the files of a batch counted by kind, so that a user converting an archive sees
// what kind of trouble it has, not only which files had some.
#include <map>
#include <vector>

#include "run/run_report.h"

namespace koris {

using ProblemCounts = std::map<ProblemTopic, long long>;

ProblemCounts CountProblems(const std::vector<RunProblem>& problems);
void AddProblemCounts(ProblemCounts& total, const ProblemCounts& more);

// "問題の種類: 日付が読めない 12 件、読めない記録 3 件": the kinds in a fixed order, those with
// none left out; no line at all without problems.
std::vector<Text> ProblemCountLines(const ProblemCounts& counts);

}  // namespace koris
