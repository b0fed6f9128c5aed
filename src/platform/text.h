#pragma once
// Text is held as UTF-16, one unit per character: every character of code page 932 lies in the
// basic multilingual plane, so positions and lengths count characters as the original did.
#include <string>
#include <string_view>

namespace koris {

using Text = std::u16string;
using TextView = std::u16string_view;

}  // namespace koris
