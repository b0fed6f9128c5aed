#pragma once
// The lines of code page 932 bytes as the program reads them, for checking files line by line.
#include <string_view>
#include <vector>

#include "text/line_reader.h"

namespace koris::test {

inline std::vector<Text> SplitLines(std::string_view bytes) {
  const TextLines lines = TextLines::FromBytes(bytes);
  std::vector<Text> texts;
  for (auto line = lines.LineFrom(0); line; line = lines.LineFrom(line->next)) {
    texts.emplace_back(line->text);
  }
  return texts;
}

}  // namespace koris::test
