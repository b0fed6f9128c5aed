#pragma once
// Code page 932 as tables: the shape of the code page (which bytes are characters by themselves,
// which begin a double-byte character, which may follow) is fixed here, and what each character
// means is asked of the system once per process (platform/codepage.h).
#include <array>
#include <cstdint>
#include <vector>

namespace koris {

struct Cp932Tables {
  // The unit of each byte that is a character by itself; kNoCharacter for the others.
  std::array<char16_t, 256> single;
  // For each lead byte of a double-byte character, its row of `pairs` (-1 for other bytes); the
  // row holds the unit of the lead byte followed by each byte, kNoCharacter where that is no
  // character (a trail byte that is not assigned, or a byte that cannot follow).
  std::array<std::int16_t, 256> leadRow;
  std::vector<char16_t> pairs;
  // For each UTF-16 unit with a form of its own: the number of bytes (1 or 2) in bits 16 and up,
  // the bytes below, the first in bits 8 to 15 when there are two; 0 for units without a form.
  std::vector<std::uint32_t> encode;

  static bool IsTrailByte(unsigned int byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
  }

  static const Cp932Tables& Get();
};

}  // namespace koris
