#pragma once
// Field and number helpers shared by every stage.
#include <vector>

#include "platform/text.h"

namespace koris {

// Plain decimal with optional sign, point and exponent, spaces (one-byte or U+3000) around
// allowed; full-width digits, signs, point and exponent letter count the same as their one-byte
// forms. Anything else gives 0: no thousands separators, currency signs, hexadecimal, infinity or
// NaN texts. Values beyond single precision give an infinity with the text's sign; values too small
// for it give a zero with that sign.
float NumOrZero(TextView text);

// Occurrences of any delimiter character, counted by character (never by byte).
int FieldCount(TextView text, TextView delimiters);

// Fills table from slot 1 upward; slot 0 is never written, later slots keep what they held.
// The table grows when it has too few slots.
void SplitFields(TextView text, TextView delimiters, std::vector<Text>& table);

// Length in bytes of the code page 932 form.
int AnsiByteLen(TextView text);

// Bytes [start, start + length) of the code page 932 form (start counts from 1), as text. A cut
// that falls inside a double-byte character leaves that character out at either end, so no lone
// lead or trail byte is ever decoded. A start below 1 is taken as 1; a length of 0 or less gives
// the empty text.
Text AnsiMidBytes(TextView text, int start, int length);

// One-byte spaces only, as every trim of this program.
Text TrimSpaces(TextView text);
Text TrimTrailingSpaces(TextView text);
// The same without a copy.
TextView WithoutTrailingSpaces(TextView text);

}  // namespace koris
