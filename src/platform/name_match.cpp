#include "platform/name_match.h"

#include <algorithm>

#include "platform/ascii.h"

namespace koris {

namespace {

bool MatchesOne(TextView name, TextView pattern) {
  // Greedy match with one back-track point: the last "*" seen.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starAt = TextView::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starAt = p++;
      starName = n;
    } else if (p < pattern.size() &&
               (pattern[p] == u'?' || AsciiUpper(pattern[p]) == AsciiUpper(name[n]))) {
      ++p;
      ++n;
    } else if (starAt != TextView::npos) {
      p = starAt + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesPattern(TextView name, TextView patterns) {
  for (std::size_t start = 0;;) {
    const std::size_t end = patterns.find(u';', start);
    if (MatchesOne(name, patterns.substr(start, end - start))) return true;
    if (end == TextView::npos) return false;
    start = end + 1;
  }
}

bool ListsBefore(TextView a, TextView b) {
  const bool folded = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char16_t x, char16_t y) { return AsciiUpper(x) < AsciiUpper(y); });
  const bool foldedAfter = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(),
      [](char16_t x, char16_t y) { return AsciiUpper(x) < AsciiUpper(y); });
  if (folded != foldedAfter) return folded;
  return a < b;
}

}  // namespace koris
