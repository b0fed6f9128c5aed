// Code page 932 and upper-casing through the system.
#include <windows.h>

#include "platform/codepage.h"
#include "platform/upper_case.h"

namespace koris {

std::vector<char16_t> SystemDecodeCp932(const std::vector<std::string>& characters) {
  std::vector<char16_t> answers(characters.size(), kNoCharacter);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const std::string& character = characters[i];
    wchar_t units[4];
    // Invalid sequences fail instead of turning into the system's own substitutes.
    const int count = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, character.data(),
                                          static_cast<int>(character.size()), units, 4);
    if (count == 1) answers[i] = static_cast<char16_t>(units[0]);
  }
  return answers;
}

std::vector<std::string> SystemEncodeCp932(TextView units) {
  std::vector<std::string> answers(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const wchar_t unit = static_cast<wchar_t>(units[i]);
    char bytes[4];
    BOOL replaced = FALSE;
    // No best fit: "¥" must never become "\".
    const int count = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &unit, 1, bytes, sizeof bytes,
                                          nullptr, &replaced);
    if (count > 0 && !replaced) answers[i] = std::string(bytes, static_cast<std::size_t>(count));
  }
  return answers;
}

char16_t SystemUpperCase(char16_t character) {
  wchar_t unit = static_cast<wchar_t>(character);
  CharUpperBuffW(&unit, 1);
  return static_cast<char16_t>(unit);
}

}  // namespace koris
