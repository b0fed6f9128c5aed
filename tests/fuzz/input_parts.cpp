#include "fuzz/input_parts.h"

#include <cstring>

namespace koris::fuzz {

std::vector<std::string_view> SplitParts(std::string_view input) {
  std::vector<std::string_view> parts;
  while (input.size() >= kPartSeparator.size()) {
    // memmem rather than string_view::find: libFuzzer watches memmem's arguments and learns the
    // separator from them.
    const void* found =
        memmem(input.data(), input.size(), kPartSeparator.data(), kPartSeparator.size());
    if (found == nullptr) break;
    const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - input.data());
    parts.push_back(input.substr(0, length));
    input.remove_prefix(length + kPartSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

}  // namespace koris::fuzz
