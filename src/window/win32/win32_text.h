#pragma once
// Text and the system's wide strings both hold UTF-16, so the window hands text across unit for
// unit.
#include <string>

#include "platform/text.h"

namespace koris {

inline std::wstring ToWide(TextView text) { return std::wstring(text.begin(), text.end()); }

inline Text FromWide(std::wstring_view text) { return Text(text.begin(), text.end()); }

}  // namespace koris
