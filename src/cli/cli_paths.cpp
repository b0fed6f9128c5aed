#include "cli/cli_paths.h"

#include <filesystem>
#include <system_error>

#include "text/ascii.h"
#include "text/codec.h"

namespace koris::cli {
namespace {

bool IsDriveForm(const std::string& text) {
  return text.size() >= 2 && text[1] == ':' && IsAsciiLetter(text[0]);
}

// A native path that no drive reaches stays as given, so the run reports it as it would any
// path it cannot find.
Text InDriveForm(const DriveTable& drives, const std::filesystem::path& native,
                 const std::string& argument) {
  return drives.ToDriveForm(native).value_or(DecodeUtf8(argument));
}

}  // namespace

Text SourceForRun(const DriveTable& drives, const std::string& argument) {
  if (argument.empty() || IsDriveForm(argument)) return DecodeUtf8(argument);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(argument, error);
  if (error) return DecodeUtf8(argument);
  return InDriveForm(drives, absolute.lexically_normal(), argument);
}

Text DestinationForRun(const DriveTable& drives, const std::string& argument) {
  if (!argument.starts_with('/')) return DecodeUtf8(argument);
  return InDriveForm(drives, std::filesystem::path(argument).lexically_normal(), argument);
}

}  // namespace koris::cli
