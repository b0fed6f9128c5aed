#pragma once
// Native paths as the program's text and back: UTF-8 names on Linux, UTF-16 names on Windows.
#include <filesystem>

#include "platform/text.h"

namespace koris {

std::filesystem::path PathFromText(TextView text);
Text TextFromPath(const std::filesystem::path& path);

}  // namespace koris
