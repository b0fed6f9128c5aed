#pragma once
// What ICU's code page 932 converter makes of each character on its own, asked once per process,
// so that most characters are converted by a look-up. A character is answered only where ICU's
// answer cannot depend on what stands around it; every other one is left to ICU itself.
#include <array>
#include <cstdint>
#include <vector>

namespace koris {

struct Cp932Tables {
  // Marks a byte, a pair of bytes or a unit the tables leave to ICU.
  static constexpr char16_t kAskIcu = 0xFFFF;
  static constexpr std::uint32_t kEncodeAskIcu = 0;

  // The unit of each byte that is a character by itself.
  std::array<char16_t, 256> single;
  // For each lead byte of a double-byte character, its row of `pairs` (-1 for other bytes); the
  // row holds the unit of the lead byte followed by each trail byte.
  std::array<std::int16_t, 256> leadRow;
  std::vector<char16_t> pairs;
  // For each UTF-16 unit: the number of bytes (1 or 2) in bits 16 and up, the bytes below, the
  // first in bits 8 to 15 when there are two.
  std::vector<std::uint32_t> encode;

  static const Cp932Tables& Get();
};

}  // namespace koris
