#pragma once
// What the system's own code page 932 makes of each character on its own: ICU's "windows-31j"
// converter on Linux, the system's conversion on Windows. The program's conversions
// (platform/codec.h) are built from these answers, with one rule of their own for whatever is no
// character, so both systems write the same bytes.
#include <string>
#include <vector>

#include "platform/text.h"

namespace koris {

// The answer for a byte sequence that the system does not take for one character.
inline constexpr char16_t kNoCharacter = 0xFFFF;

// The unit of each character given (one or two bytes each), or kNoCharacter.
std::vector<char16_t> SystemDecodeCp932(const std::vector<std::string>& characters);

// The bytes of each unit on its own; empty where the system has no form of its own for it (no
// best-fit replacement counts as a form).
std::vector<std::string> SystemEncodeCp932(TextView units);

}  // namespace koris
