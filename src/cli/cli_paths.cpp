#include "cli/cli_paths.h"

#include <filesystem>
#include <system_error>

#include "platform/ascii.h"
#include "platform/codec.h"

namespace koris::cli {
namespace {

bool IsDriveForm(const std::string& text) {
  return text.size() >= 2 && text[1] == ':' && IsAsciiLetter(text[0]);
}

}  // namespace

Text PathForRun(const DriveTable& drives, const std::string& argument) {
  if (argument.empty() || IsDriveForm(argument)) return DecodeUtf8(argument);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(argument, error);
  if (error) return DecodeUtf8(argument);
  return drives.ToDriveForm(absolute.lexically_normal()).value_or(DecodeUtf8(argument));
}

}  // namespace koris::cli
