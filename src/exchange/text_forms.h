#pragma once
// How the texts of the exchange file are written into the data file, so that a run of the file
// and a run of a data file typed from it agree.
#include <optional>
#include <vector>

#include "platform/text.h"

namespace koris {

// An element's text as the data file carries it: the characters that other mappings of Japanese
// put where code page 932 has its own (U+301C for U+FF5E and the like) replaced by that, and
// one-byte spaces, tabs and line ends around it removed.
Text ElementText(TextView raw);

// One line of the data file: every control character inside (a tab, a line end) becomes one
// space, as no line may hold a line end and a remark's line that began with one would end its
// record.
Text OneLine(TextView text);

// A remark's lines: a literal "\n" or a line end breaks it, each line made OneLine.
std::vector<Text> RemarkLines(TextView text);

// A plain decimal number: digits with at most one point, an optional sign before them.
bool IsNumber(TextView text);

// A depth without leading zeros and with at least two decimals: 004.15 -> 4.15, 4.5 -> 4.50,
// 12 -> 12.00, +1.5 -> 1.50. Nothing when the text is no number.
std::optional<Text> DepthText(TextView text);

// A level as written, without the leading zeros of its whole part: 000.80 -> 0.80, 3.4 -> 3.4.
// Nothing when the text is no number.
std::optional<Text> LevelText(TextView text);

// A count rounded half up to a whole number without zero padding: 07 -> 7. With inTenths, the
// text counts millimetres and the result centimetres: 45 -> 5. Nothing for a text that is no
// number or is negative.
std::optional<Text> WholeNumber(TextView text, bool inTenths = false);

// A date as far as it is known: a part of 0 is unknown.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
  bool Known() const { return year != 0 || month != 0 || day != 0; }
};

// "YYYY-MM-DD", "YYYY/MM/DD" or "YYYY-MM", the parts of one to four digits; a part of zeros is
// unknown ("0000-00-00" is no date, "2000-01-00" a year and a month). Nothing for any other text
// or a month above 12 or a day above 31.
std::optional<Date> DateOf(TextView text);
// A year, month or day of its own: one to four digits up to max, 0 (unknown) for zeros or no
// text; nothing otherwise.
std::optional<int> DatePart(TextView text, int max);
// "month/day" as far as the date knows it: "3/5", "3/" for a month alone, "/5" for a day alone;
// empty without both.
Text MonthDay(const Date& date);

// A code of one to four digits, leading zeros and all ("01" is 1); nothing for no text or any
// other.
std::optional<int> CodeOf(TextView text);

// The two-digit era year the header's year line holds, written so that the data file's rule
// reads the year back: 1966-1988 as year - 1925, 1989-2028 as year - 1988; nothing outside.
std::optional<int> EraYearOf(int year);

}  // namespace koris
