#pragma once
// The bytes a program file holds for a text: code page 932 with each "\n" written as CR LF.
#include <string>

#include "support/scratch.h"

namespace koris::test {

inline std::string FileBytes(TextView text) {
  std::string bytes;
  for (const char c : Cp932(text)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

}  // namespace koris::test
