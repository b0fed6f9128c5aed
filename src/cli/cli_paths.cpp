#include "cli/cli_paths.h"

#include <filesystem>
#include <system_error>

#include "platform/ascii.h"
#include "platform/codec.h"
#include "platform/path_text.h"

namespace koris::cli {
namespace {

bool IsDriveForm(const std::string& text) {
  return text.size() >= 2 && text[1] == ':' && IsAsciiLetter(text[0]);
}

}  // namespace

Text PathForRun(const DriveTable& drives, const std::string& argument) {
  const Text text = DecodeUtf8(argument);
  if (text.empty() || IsDriveForm(argument)) return text;
  // Through the program's text, not the bytes: Windows would read them in its ANSI code page.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(PathFromText(text), error);
  if (error) return text;
  return drives.ToDriveForm(absolute.lexically_normal()).value_or(text);
}

}  // namespace koris::cli
