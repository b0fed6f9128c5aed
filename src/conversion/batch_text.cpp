#include "conversion/batch_text.h"

#include "run/messages.h"
#include "text/digits.h"
#include "text/drive_path.h"

namespace koris::batch_text {

Text Heading(const BatchItem& item) {
  Text heading = u"== " + item.source;
  if (!item.destination.empty()) heading += u" -> " + item.destination;
  return heading;
}

Text Progress(std::size_t index, std::size_t total, TextView source) {
  const TextView name = drive_path::Name(source);
  return u"[" + Digits(static_cast<long long>(index + 1)) + u"/" +
         Digits(static_cast<long long>(total)) + u"] " + Text(name);
}

Text CompletedLine(const std::vector<BatchRow>& rows) {
  return Digits(static_cast<long long>(CompletedCount(rows))) + u" / " +
         Digits(static_cast<long long>(rows.size())) + u" 件が正常に終了しました。";
}

std::vector<Text> Summary(const std::vector<BatchRow>& rows, std::size_t planned) {
  std::vector<Text> lines = {u"", u"ファイル | 変換先 | 結果 | 登録した土質名"};
  for (const BatchRow& row : rows) {
    lines.push_back(row.source + u" | " + row.destination + u" | " +
                    Text(messages::OutcomeText(row.outcome)) + u" | " +
                    Digits(static_cast<long long>(row.registered)));
  }
  ProblemCounts problems;
  for (const BatchRow& row : rows) AddProblemCounts(problems, row.problems);
  for (Text& line : ProblemCountLines(problems)) lines.push_back(std::move(line));
  lines.push_back(CompletedLine(rows));
  if (rows.size() < planned) {
    lines.push_back(u"中止しました。残りの " +
                    Digits(static_cast<long long>(planned - rows.size())) +
                    u" 件は変換していません。");
  }
  return lines;
}

}  // namespace koris::batch_text
