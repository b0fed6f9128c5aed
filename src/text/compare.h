#pragma once
// The loose comparison of keyword lookups: letter case, full-width/half-width form and
// hiragana/katakana are ignored; every other difference counts.
#include "text/text.h"

namespace koris {

bool LooseEquals(TextView a, TextView b);

// The one form shared by every text loosely equal to text: LooseEquals(a, b) is
// LooseKey(a) == LooseKey(b), so a table can be indexed by it.
Text LooseKey(TextView text);

}  // namespace koris
