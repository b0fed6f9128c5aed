#pragma once
// How the names of a listing are matched and ordered: letter case ignored for ASCII letters, as
// Windows does for the names the program meets.
#include <string_view>

#include "platform/text.h"

namespace koris {

// "*" stands for any run of characters, "?" for one; letter case ignored. Patterns joined by ";"
// are alternatives, as "*.jdf;*.xml".
bool MatchesPattern(TextView name, TextView pattern);

// Order of listings: letter case ignored, then exact order so the result is stable.
bool ListsBefore(TextView a, TextView b);

}  // namespace koris
