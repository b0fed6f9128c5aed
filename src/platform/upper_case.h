#pragma once
// The system's upper-casing: ICU's on Linux, the system's on Windows.
#include "platform/text.h"

namespace koris {

// The upper-case form of one character, one character for one, so full-width letters stay
// full-width.
char16_t SystemUpperCase(char16_t character);

}  // namespace koris
