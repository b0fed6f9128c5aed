#pragma once
// Message boxes answered by the test: each box is recorded, and answered from a queue of buttons.
#include <deque>
#include <optional>
#include <vector>

#include "run/run_host.h"

namespace koris::test {

struct ShownBox {
  Text text;
  int code;
  std::optional<Text> title;
};

class ScriptedBoxes : public MessageBoxes {
 public:
  std::deque<int> answers;  // next button for each box; OK when empty
  std::vector<ShownBox> shown;

  int ShowMessage(TextView text, int code, const std::optional<Text>& title) override;
};

}  // namespace koris::test
