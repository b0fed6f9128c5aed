#include "support/scripted_boxes.h"

namespace koris::test {

int ScriptedBoxes::ShowMessage(TextView text, int code, const std::optional<Text>& title) {
  shown.push_back({Text(text), code, title});
  if (answers.empty()) return kAnswerOk;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace koris::test
