#pragma once
// ASCII letter case, the only case the program folds itself: drive letters, names on disk and the
// loose keys of the keyword lookups. Works on bytes and on UTF-16 units alike.

namespace koris {

template <typename Char>
constexpr bool IsAsciiLetter(Char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <typename Char>
constexpr Char AsciiUpper(Char c) {
  return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <typename Char>
constexpr Char AsciiLower(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

}  // namespace koris
