#pragma once
// The command line of koris2nv-cli.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace koris::cli {

struct Options {
  std::optional<bool> createFolder;  // --yes / --no; nothing asks on a terminal
  std::string source;                // as given (UTF-8)
  std::string destination;
};

struct HelpWanted {};

struct UsageError {
  std::string reason;
};

std::variant<Options, HelpWanted, UsageError> ParseOptions(const std::vector<std::string>& args);

extern const char kUsage[];

}  // namespace koris::cli
