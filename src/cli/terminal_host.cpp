#include "cli/terminal_host.h"

#include <istream>
#include <ostream>
#include <string>

#include "platform/codec.h"

namespace koris::cli {

TerminalHost::TerminalHost(Text source, Text destination, std::optional<bool> createFolder,
                           std::istream& in, std::ostream& err, bool interactive)
    : source_(std::move(source)),
      destination_(std::move(destination)),
      createFolder_(createFolder),
      in_(in),
      err_(err),
      interactive_(interactive) {}

BoxAnswer TerminalHost::ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) {
  if (beforeMessage_) beforeMessage_();
  if (title) err_ << '[' << EncodeUtf8(*title) << "]\n";
  err_ << EncodeUtf8(text) << '\n';
  if (kind != BoxKind::YesNoQuestion) {
    err_.flush();
    return BoxAnswer::Ok;
  }
  const bool yes = AnswerYes();
  return yes ? BoxAnswer::Yes : BoxAnswer::No;
}

bool TerminalHost::AnswerYes() {
  if (createFolder_) {
    err_ << (*createFolder_ ? "yes (--yes)" : "no (--no)") << '\n';
    return *createFolder_;
  }
  if (!interactive_) {
    err_ << "no (no terminal to ask)\n";
    return false;
  }
  for (;;) {
    err_ << "[y/n] ";
    err_.flush();
    std::string answer;
    if (!std::getline(in_, answer)) {
      err_ << "\nno\n";
      return false;
    }
    if (answer == "y" || answer == "Y" || answer == "yes") return true;
    if (answer == "n" || answer == "N" || answer == "no") return false;
  }
}

}  // namespace koris::cli
