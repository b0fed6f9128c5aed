#pragma once
// How names on disk are compared: letter case ignored for ASCII letters, as Windows does for
// the names the program meets; a leading "." stands in for the hidden attribute.
#include <string_view>

#include "text/text.h"

namespace koris {

// Native (UTF-8) names equal when ASCII letters are folded.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// Names starting with "." are hidden.
bool IsHiddenName(TextView name);

// "*" stands for any run of characters, "?" for one; letter case ignored.
bool MatchesPattern(TextView name, TextView pattern);

// Order of listings: letter case ignored, then exact order so the result is stable.
bool ListsBefore(TextView a, TextView b);

}  // namespace koris
