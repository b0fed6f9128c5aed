#include "support/scripted_boxes.h"

namespace koris::test {

BoxAnswer ScriptedBoxes::ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) {
  shown.push_back({Text(text), kind, title});
  if (answers.empty()) return BoxAnswer::Ok;
  const BoxAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace koris::test
