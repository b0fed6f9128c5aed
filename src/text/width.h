#pragma once
// Digits, capitals and katakana between their one-byte and full-width forms.
#include "platform/text.h"

namespace koris {

Text ToFullWidth(TextView text);
Text ToHalfWidth(TextView text);

}  // namespace koris
