// Code page 932 and upper-casing through ICU.
#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/codepage.h"
#include "platform/upper_case.h"

namespace koris {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

void ThrowOnFailure(UErrorCode status) {
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("code page 932 through ICU: ") + u_errorName(status));
  }
}

Converter OpenConverter() {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open("windows-31j", &status));
  ThrowOnFailure(status);
  return converter;
}

// ICU's table for this code page comes from another vendor and rotates three control codes
// (0x1A, 0x1C and 0x7F map to U+001C, U+007F and U+001A); code page 932 keeps every one-byte
// control code as it is.
bool IsRotatedControl(unsigned int code) { return code == 0x1A || code == 0x1C || code == 0x7F; }

// What ICU gives for a byte sequence that is not a character.
bool IsSubstitute(char16_t unit) { return unit == u'\uFFFD' || unit == u'\x1A'; }

}  // namespace

// All characters go through ICU in one call, each followed by a space, which is never part of a
// double-byte character, so that whatever ICU makes of one ends before the next. A character is
// answered when it gives exactly one unit that is no substitute, followed by the space.
std::vector<char16_t> SystemDecodeCp932(const std::vector<std::string>& characters) {
  std::string bytes;
  std::vector<std::size_t> starts;
  for (const std::string& character : characters) {
    starts.push_back(bytes.size());
    bytes += character;
    bytes += ' ';
  }
  std::u16string units(bytes.size(), u'\0');
  std::vector<std::int32_t> offsets(bytes.size());
  const Converter converter = OpenConverter();
  const char* source = bytes.data();
  UChar* target = units.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_toUnicode(converter.get(), &target, target + units.size(), &source,
                 bytes.data() + bytes.size(), offsets.data(), true, &status);
  ThrowOnFailure(status);
  const auto count = static_cast<std::size_t>(target - units.data());

  // Offsets only grow, so the units of a character and its space stand together.
  std::vector<std::size_t> first(characters.size(), 0);
  std::vector<std::size_t> number(characters.size(), 0);
  for (std::size_t unit = 0; unit < count; ++unit) {
    const auto at = static_cast<std::size_t>(offsets[unit]);
    const std::size_t i = static_cast<std::size_t>(
                              std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) -
                          1;
    if (number[i]++ == 0) first[i] = unit;
  }
  std::vector<char16_t> answers(characters.size(), kNoCharacter);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string& character = characters[i];
    if (character.size() == 1 && IsRotatedControl(static_cast<unsigned char>(character[0]))) {
      answers[i] = static_cast<unsigned char>(character[0]);
      continue;
    }
    const bool whole = number[i] == 2 && static_cast<std::size_t>(offsets[first[i]]) == starts[i] &&
                       units[first[i] + 1] == u' ';
    if (whole && !IsSubstitute(units[first[i]])) answers[i] = units[first[i]];
  }
  return answers;
}

std::vector<std::string> SystemEncodeCp932(TextView units) {
  const Converter converter = OpenConverter();
  // Without ICU's substitute, a unit that has no form stops the conversion with an error.
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
  ThrowOnFailure(status);
  std::vector<std::string> answers(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (IsRotatedControl(unit)) {
      answers[i] = std::string(1, static_cast<char>(unit));
      continue;
    }
    char bytes[8];
    status = U_ZERO_ERROR;
    const std::int32_t length =
        ucnv_fromUChars(converter.get(), bytes, sizeof bytes, &units[i], 1, &status);
    ucnv_resetFromUnicode(converter.get());
    if (U_SUCCESS(status) && length > 0)
      answers[i] = std::string(bytes, static_cast<std::size_t>(length));
  }
  return answers;
}

char16_t SystemUpperCase(char16_t character) { return static_cast<char16_t>(u_toupper(character)); }

}  // namespace koris
