#pragma once
// Whole numbers as the digits a reader sees: in messages, counts, codes and numbered names.
#include "platform/text.h"

namespace koris {

// The decimal digits of value, "-" before a negative one: "12", "-4"; no sign space, no padding.
Text Digits(long long value);

}  // namespace koris
