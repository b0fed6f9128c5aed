#pragma once
// The loose comparison of keyword lookups: letter case, full-width/half-width form and
// hiragana/katakana are ignored; every other difference counts.
#include "platform/text.h"

namespace koris {

// The one form shared by every text loosely equal to text: a and b are loosely equal when their
// keys are equal, so a table can be indexed by it.
Text LooseKey(TextView text);

}  // namespace koris
