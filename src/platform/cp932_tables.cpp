#include "platform/cp932_tables.h"

#include <string>

#include "platform/codepage.h"

namespace koris {
namespace {

constexpr unsigned int kBytes = 256;

// The one-byte characters: ASCII with its control codes, and the half-width katakana.
bool IsSingleByteCharacter(unsigned int byte) {
  return byte <= 0x7F || (byte >= 0xA1 && byte <= 0xDF);
}

bool IsLeadByte(unsigned int byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void FillDecoding(Cp932Tables& tables) {
  std::vector<std::string> characters;
  for (unsigned int byte = 0; byte < kBytes; ++byte) {
    characters.emplace_back(1, static_cast<char>(byte));
  }
  std::int16_t rows = 0;
  for (unsigned int lead = 0; lead < kBytes; ++lead) {
    tables.leadRow[lead] = IsLeadByte(lead) ? rows++ : std::int16_t{-1};
    if (!IsLeadByte(lead)) continue;
    for (unsigned int trail = 0; trail < kBytes; ++trail) {
      // Only what can be a character is asked: the system may take long over the rest.
      if (Cp932Tables::IsTrailByte(trail)) {
        characters.push_back({static_cast<char>(lead), static_cast<char>(trail)});
      } else {
        characters.push_back("  ");
      }
    }
  }
  const std::vector<char16_t> answers = SystemDecodeCp932(characters);
  for (unsigned int byte = 0; byte < kBytes; ++byte) {
    tables.single[byte] = IsSingleByteCharacter(byte) ? answers[byte] : kNoCharacter;
  }
  tables.pairs.assign(answers.begin() + kBytes, answers.end());
  for (unsigned int lead = 0; lead < kBytes; ++lead) {
    if (tables.leadRow[lead] < 0) continue;
    for (unsigned int trail = 0; trail < kBytes; ++trail) {
      if (!Cp932Tables::IsTrailByte(trail)) {
        tables.pairs[static_cast<std::size_t>(tables.leadRow[lead]) * kBytes + trail] =
            kNoCharacter;
      }
    }
  }
}

// The units some character decodes to, each with the bytes the system writes for it when those
// bytes decode back to it; the system's replacements for other units are no form of their own.
void FillEncoding(Cp932Tables& tables) {
  std::u16string units;
  std::vector<bool> seen(0x10000, false);
  const auto take = [&](char16_t unit) {
    if (unit == kNoCharacter || seen[unit]) return;
    seen[unit] = true;
    units += unit;
  };
  for (const char16_t unit : tables.single) take(unit);
  for (const char16_t unit : tables.pairs) take(unit);

  const std::vector<std::string> forms = SystemEncodeCp932(units);
  tables.encode.assign(0x10000, 0);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::string& form = forms[i];
    const auto first = form.empty() ? 0u : static_cast<unsigned char>(form[0]);
    char16_t back = kNoCharacter;
    if (form.size() == 1) {
      back = tables.single[first];
    } else if (form.size() == 2 && tables.leadRow[first] >= 0) {
      back = tables.pairs[static_cast<std::size_t>(tables.leadRow[first]) * kBytes +
                          static_cast<unsigned char>(form[1])];
    }
    if (back != units[i]) continue;
    std::uint32_t code = first;
    if (form.size() == 2) code = code << 8 | static_cast<unsigned char>(form[1]);
    tables.encode[units[i]] = static_cast<std::uint32_t>(form.size()) << 16 | code;
  }
}

Cp932Tables Build() {
  Cp932Tables tables;
  FillDecoding(tables);
  FillEncoding(tables);
  return tables;
}

}  // namespace

const Cp932Tables& Cp932Tables::Get() {
  static const Cp932Tables tables = Build();
  return tables;
}

}  // namespace koris
