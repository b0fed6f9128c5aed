#include "exchange/text_forms.h"

#include <algorithm>

#include "run/messages.h"

namespace koris {
namespace {

// Characters that JIS-based mappings give where code page 932 has a character of its own.
constexpr std::pair<char16_t, char16_t> kLookAlikes[] = {
    {u'\u301C', u'\uFF5E'},  // wave dash
    {u'\u2016', u'\u2225'},  // double vertical line
    {u'\u2212', u'\uFF0D'},  // minus sign
    {u'\u2014', u'\u2015'},  // em dash
    {u'\u00A2', u'\uFFE0'},  // cent sign
    {u'\u00A3', u'\uFFE1'},  // pound sign
    {u'\u00AC', u'\uFFE2'},  // not sign
};

bool IsSpaceAround(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsControl(char16_t c) { return c < 0x20 || c == 0x7F; }

struct Decimal {
  bool negative = false;
  TextView whole;
  TextView fraction;
};

std::optional<Decimal> DecimalOf(TextView text) {
  Decimal decimal;
  if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
    decimal.negative = text[0] == u'-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find(u'.');
  decimal.whole = text.substr(0, point);
  if (point != TextView::npos) decimal.fraction = text.substr(point + 1);
  const auto digits = [](TextView part) { return std::all_of(part.begin(), part.end(), IsDigit); };
  if (!digits(decimal.whole) || !digits(decimal.fraction)) return std::nullopt;
  if (decimal.whole.empty() && decimal.fraction.empty()) return std::nullopt;
  return decimal;
}

// Digits without leading zeros, "0" for none.
Text WithoutLeadingZeros(TextView digits) {
  const std::size_t first = digits.find_first_not_of(u'0');
  return first == TextView::npos ? Text(u"0") : Text(digits.substr(first));
}

// Adds one to a text of decimal digits.
Text PlusOne(Text digits) {
  for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
    if (*c != u'9') {
      ++*c;
      return digits;
    }
    *c = u'0';
  }
  return u"1" + digits;
}

}  // namespace

Text ElementText(TextView raw) {
  std::size_t begin = 0;
  std::size_t end = raw.size();
  while (begin < end && IsSpaceAround(raw[begin])) ++begin;
  while (end > begin && IsSpaceAround(raw[end - 1])) --end;
  Text text(raw.substr(begin, end - begin));
  for (char16_t& c : text) {
    for (const auto& [other, own] : kLookAlikes) {
      if (c == other) c = own;
    }
  }
  return text;
}

Text OneLine(TextView text) {
  Text line(text);
  std::replace_if(line.begin(), line.end(), IsControl, u' ');
  return line;
}

std::vector<Text> RemarkLines(TextView text) {
  std::vector<Text> lines;
  Text line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool literalBreak = text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n';
    const bool lineEnd = text[i] == u'\n' || text[i] == u'\r';
    if (!literalBreak && !lineEnd) {
      line += text[i];
      continue;
    }
    // CR LF is one line end, and "\n" two characters.
    if (literalBreak || (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) ++i;
    lines.push_back(OneLine(line));
    line.clear();
  }
  lines.push_back(OneLine(line));
  return lines;
}

bool IsNumber(TextView text) { return DecimalOf(text).has_value(); }

std::optional<Text> DepthText(TextView text) {
  const auto decimal = DecimalOf(text);
  if (!decimal) return std::nullopt;
  Text fraction(decimal->fraction);
  if (fraction.size() < 2) fraction.append(2 - fraction.size(), u'0');
  return Text(decimal->negative ? u"-" : u"") + WithoutLeadingZeros(decimal->whole) + u"." +
         fraction;
}

std::optional<Text> LevelText(TextView text) {
  const auto decimal = DecimalOf(text);
  if (!decimal) return std::nullopt;
  const std::size_t sign = text[0] == u'+' || text[0] == u'-' ? 1 : 0;
  const Text whole = decimal->whole.empty() ? Text() : WithoutLeadingZeros(decimal->whole);
  return Text(text.substr(0, sign)) + whole + Text(text.substr(sign + decimal->whole.size()));
}

std::optional<Text> WholeNumber(TextView text, bool inTenths) {
  const auto decimal = DecimalOf(text);
  if (!decimal || decimal->negative) return std::nullopt;
  Text whole(decimal->whole);
  Text fraction(decimal->fraction);
  if (inTenths) {
    // Dividing by ten moves the last whole digit behind the point.
    if (whole.empty()) whole = u"0";
    fraction.insert(fraction.begin(), whole.back());
    whole.pop_back();
  }
  Text rounded = WithoutLeadingZeros(whole);
  return !fraction.empty() && fraction[0] >= u'5' ? PlusOne(rounded) : rounded;
}

std::optional<int> DatePart(TextView text, int max) {
  if (text.size() > 4 || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  int value = 0;
  for (const char16_t c : text) value = value * 10 + (c - u'0');
  if (value > max) return std::nullopt;
  return value;
}

std::optional<Date> DateOf(TextView text) {
  const std::size_t first = text.find_first_of(u"-/");
  if (first == TextView::npos) return std::nullopt;
  const std::size_t second = text.find(text[first], first + 1);
  const TextView yearText = text.substr(0, first);
  const TextView monthText = text.substr(first + 1, second - std::min(second, first + 1));
  const TextView dayText = second == TextView::npos ? TextView(u"0") : text.substr(second + 1);
  if (yearText.empty() || monthText.empty() || dayText.empty()) return std::nullopt;
  const auto year = DatePart(yearText, 9999);
  const auto month = DatePart(monthText, 12);
  const auto day = DatePart(dayText, 31);
  if (!year || !month || !day) return std::nullopt;
  return Date{*year, *month, *day};
}

Text MonthDay(const Date& date) {
  if (date.month == 0 && date.day == 0) return Text();
  return (date.month == 0 ? Text() : messages::Number(date.month)) + u"/" +
         (date.day == 0 ? Text() : messages::Number(date.day));
}

std::optional<int> CodeOf(TextView text) {
  if (text.empty()) return std::nullopt;
  return DatePart(text, 9999);
}

std::optional<int> EraYearOf(int year) {
  if (year >= 1966 && year <= 1988) return year - 1925;
  if (year >= 1989 && year <= 2028) return year - 1988;
  return std::nullopt;
}

}  // namespace koris
