#include "text/cp932_tables.h"

#include <unicode/ucnv.h>

#include <string>

#include "text/cp932_icu.h"

namespace koris {
namespace {

constexpr std::size_t kBytes = 256;
constexpr std::size_t kUnits = 0x10000;
constexpr char kSeparator = ' ';

// None of the rotated control codes is among them: each ends the character before it.
bool IsTrailByte(std::size_t byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

bool IsSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// What ICU gives for a byte sequence that is not a character.
bool IsSubstitute(char16_t unit) { return unit == u'\uFFFD' || unit == u'\x1A'; }

struct Decoded {
  std::u16string units;
  std::vector<std::int32_t> offsets;  // the source byte each unit came from
};

Decoded DecodeWithOffsets(UConverter* converter, const std::string& bytes) {
  Decoded decoded;
  decoded.units.resize(bytes.size());
  decoded.offsets.resize(bytes.size());
  const char* source = bytes.data();
  UChar* target = decoded.units.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetToUnicode(converter);
  ucnv_toUnicode(converter, &target, target + decoded.units.size(), &source,
                 bytes.data() + bytes.size(), decoded.offsets.data(), true, &status);
  ThrowOnIcuFailure(status, "code page 932 tables");
  const auto count = static_cast<std::size_t>(target - decoded.units.data());
  decoded.units.resize(count);
  decoded.offsets.resize(count);
  return decoded;
}

// Each sample is a character candidate of `width` bytes followed by a space, which is never part
// of a double-byte character, so that whatever ICU makes of a candidate ends before the next one.
// A candidate is answered when it gives exactly one unit that is no substitute, followed by the
// space.
std::vector<char16_t> DecodeSamples(UConverter* converter, const std::string& samples,
                                    std::size_t width) {
  const std::size_t stride = width + 1;
  const std::size_t count = samples.size() / stride;
  const Decoded decoded = DecodeWithOffsets(converter, samples);
  // Offsets only grow, so the units of a sample stand together.
  std::vector<std::uint8_t> unitCount(count, 0);
  std::vector<std::size_t> firstUnit(count, 0);
  for (std::size_t i = 0; i < decoded.units.size(); ++i) {
    const std::size_t sample = static_cast<std::size_t>(decoded.offsets[i]) / stride;
    if (unitCount[sample]++ == 0) firstUnit[sample] = i;
  }
  std::vector<char16_t> answers(count, Cp932Tables::kAskIcu);
  for (std::size_t sample = 0; sample < count; ++sample) {
    if (unitCount[sample] != 2) continue;
    const std::size_t first = firstUnit[sample];
    const char16_t unit = decoded.units[first];
    const bool whole = decoded.offsets[first] == static_cast<std::int32_t>(sample * stride) &&
                       decoded.units[first + 1] == kSeparator;
    if (whole && !IsSubstitute(unit) && !IsSurrogate(unit)) answers[sample] = unit;
  }
  return answers;
}

void FillDecoding(UConverter* converter, Cp932Tables& tables) {
  std::string singles;
  for (std::size_t byte = 0; byte < kBytes; ++byte) {
    singles += static_cast<char>(byte);
    singles += kSeparator;
  }
  const std::vector<char16_t> single = DecodeSamples(converter, singles, 1);
  std::copy(single.begin(), single.end(), tables.single.begin());

  UBool starters[kBytes];
  UErrorCode status = U_ZERO_ERROR;
  ucnv_getStarters(converter, starters, &status);
  ThrowOnIcuFailure(status, "code page 932 tables");
  std::string pairs;
  std::int16_t rows = 0;
  for (std::size_t lead = 0; lead < kBytes; ++lead) {
    const bool isLead = tables.single[lead] == Cp932Tables::kAskIcu && starters[lead];
    tables.leadRow[lead] = isLead ? rows++ : std::int16_t{-1};
    if (!isLead) continue;
    for (std::size_t trail = 0; trail < kBytes; ++trail) {
      // Only the trail bytes of the code page are asked: ICU takes long over every byte sequence
      // that is no character, and a pair left out is simply left to ICU.
      if (IsTrailByte(trail)) {
        pairs += static_cast<char>(lead);
        pairs += static_cast<char>(trail);
      } else {
        pairs += "  ";
      }
      pairs += kSeparator;
    }
  }
  tables.pairs = DecodeSamples(converter, pairs, 2);
  for (std::size_t byte = 0; byte < kBytes; ++byte) {
    if (IsRotatedControl(static_cast<unsigned int>(byte))) {
      tables.single[byte] = static_cast<char16_t>(byte);
    }
  }
}

// Each unit a byte or pair decodes to stands for a character by itself, and the converter keeps
// no state between characters, so its bytes are the same wherever it stands. Other units (those
// without a code page 932 form, the surrogates) are left to ICU, which takes long over each.
void FillEncoding(UConverter* converter, Cp932Tables& tables) {
  std::vector<bool> seen(kUnits, false);
  std::u16string units;
  const auto take = [&](char16_t unit) {
    if (unit == Cp932Tables::kAskIcu || seen[unit]) return;
    seen[unit] = true;
    units += unit;
  };
  for (const char16_t unit : tables.single) take(unit);
  for (const char16_t unit : tables.pairs) take(unit);

  // Two bytes at most per character, and room to spare.
  std::string bytes(units.size() * 3, '\0');
  std::vector<std::int32_t> offsets(bytes.size());
  const UChar* source = units.data();
  char* target = bytes.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_resetFromUnicode(converter);
  ucnv_fromUnicode(converter, &target, bytes.data() + bytes.size(), &source,
                   units.data() + units.size(), offsets.data(), true, &status);
  ThrowOnIcuFailure(status, "code page 932 tables");
  const auto count = static_cast<std::size_t>(target - bytes.data());

  tables.encode.assign(kUnits, Cp932Tables::kEncodeAskIcu);
  std::vector<std::uint32_t> codes(units.size(), 0);
  std::vector<std::uint8_t> lengths(units.size(), 0);
  for (std::size_t i = 0; i < count; ++i) {
    const auto from = static_cast<std::size_t>(offsets[i]);
    codes[from] = codes[from] << 8 | static_cast<unsigned char>(bytes[i]);
    ++lengths[from];
  }
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (lengths[i] == 1 || lengths[i] == 2) {
      tables.encode[units[i]] = static_cast<std::uint32_t>(lengths[i]) << 16 | codes[i];
    }
  }
  for (std::uint32_t code = 0; code < 0x80; ++code) {
    if (IsRotatedControl(code)) tables.encode[code] = 1u << 16 | code;
  }
}

Cp932Tables Build() {
  const IcuConverter converter = OpenCp932Converter();
  Cp932Tables tables;
  FillDecoding(converter.get(), tables);
  FillEncoding(converter.get(), tables);
  return tables;
}

}  // namespace

const Cp932Tables& Cp932Tables::Get() {
  static const Cp932Tables tables = Build();
  return tables;
}

}  // namespace koris
