#pragma once
// The loose comparison of keyword lookups: letter case, full-width/half-width form and
// hiragana/katakana are ignored; every other difference counts.
#include "platform/text.h"

namespace koris {

// The one form shared by every text loosely equal to text: a and b are loosely equal when their
// keys are equal, so a table can be indexed by it.
Text LooseKey(TextView text);

// The loose key with the long-vowel sign and the dashes that look like it made one, and spaces
// (one-byte and full-width) left out: names with equal keys are one name written differently,
// as ローム and ロ－ム.
Text SpellingKey(TextView text);

}  // namespace koris
