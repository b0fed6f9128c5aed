#pragma once
// A fuzzer input that holds several files: the parts stand in a fixed order, each ended by the
// separator line; the last part needs no separator. Files after the last part are not written.
#include <string_view>
#include <vector>

namespace koris::fuzz {

inline constexpr std::string_view kPartSeparator = "\n=====\n";

std::vector<std::string_view> SplitParts(std::string_view input);

}  // namespace koris::fuzz
