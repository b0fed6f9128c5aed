#pragma once
// The run's outside world on a terminal: messages on stderr, the folder question answered from
// the command line or asked on the terminal.
#include <functional>
#include <iosfwd>
#include <optional>

#include "run/run_host.h"

namespace koris::cli {

class TerminalHost : public RunHost {
 public:
  // Without an answer the question is read from in when interactive, and answered No otherwise.
  TerminalHost(Text source, Text destination, std::optional<bool> createFolder, std::istream& in,
               std::ostream& err, bool interactive);

  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override;
  Text SourceText() override { return source_; }
  Text DestinationText() override { return destination_; }
  void SetStatus(TextView text) override { status_ = Text(text); }
  void SetBusyPointer(bool) override {}
  void ProcessPendingEvents() override {}
  void FocusDestination() override {}

  const Text& Status() const { return status_; }
  // Called before each message goes out, so a line that rewrites itself makes way for it.
  void BeforeEachMessage(std::function<void()> clear) { beforeMessage_ = std::move(clear); }

 private:
  bool AnswerYes();

  Text source_;
  Text destination_;
  std::optional<bool> createFolder_;
  std::istream& in_;
  std::ostream& err_;
  bool interactive_;
  Text status_;
  std::function<void()> beforeMessage_;
};

}  // namespace koris::cli
