#pragma once
// The system's dialog that asks where to save a drawing as SVG.
#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/text.h"

namespace koris {

// Asks, owned by owner, for the file to save into, opening on proposed (a folder and a name, or
// a name alone); nothing when cancelled.
using SvgFileChooser = std::function<std::optional<std::filesystem::path>(
    HWND owner, const std::filesystem::path& proposed)>;

// The system's save dialog, offering the SVG type and adding ".svg" to a name without it.
std::optional<std::filesystem::path> ChooseSvgFile(HWND owner,
                                                   const std::filesystem::path& proposed);

}  // namespace koris
