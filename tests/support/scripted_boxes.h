#pragma once
// Message boxes answered by the test: each box is recorded, and answered from a queue of buttons.
#include <deque>
#include <optional>
#include <vector>

#include "run/run_host.h"

namespace koris::test {

struct ShownBox {
  Text text;
  BoxKind kind;
  std::optional<Text> title;
};

class ScriptedBoxes : public MessageBoxes {
 public:
  std::deque<BoxAnswer> answers;  // next button for each box; OK when empty
  std::vector<ShownBox> shown;

  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override;
};

}  // namespace koris::test
