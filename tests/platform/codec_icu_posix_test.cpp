// On Linux the system's code page 932 is ICU's: the program's conversions against ICU's own
// converter, which also decides what is no character, on every byte, pair and unit.
#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <ios>
#include <memory>

#include "platform/codec.h"

namespace koris {
namespace {

struct Closer {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

std::unique_ptr<UConverter, Closer> Open() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, Closer> converter(ucnv_open("windows-31j", &status));
  EXPECT_TRUE(U_SUCCESS(status));
  return converter;
}

// ICU's table rotates three control codes that code page 932 keeps as they are.
bool IsRotatedControl(unsigned int code) { return code == 0x1A || code == 0x1C || code == 0x7F; }

Text IcuDecode(std::string_view bytes) {
  const auto converter = Open();
  Text text;
  std::size_t start = 0;
  const auto run = [&](std::size_t end) {
    Text units(end - start + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        ucnv_toUChars(converter.get(), units.data(), static_cast<std::int32_t>(units.size()),
                      bytes.data() + start, static_cast<std::int32_t>(end - start), &status);
    text.append(units.data(), static_cast<std::size_t>(length));
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (IsRotatedControl(static_cast<unsigned char>(bytes[i]))) {
      run(i);
      text.push_back(static_cast<unsigned char>(bytes[i]));
      start = i + 1;
    }
  }
  run(bytes.size());
  return text;
}

std::string IcuEncode(char16_t unit) {
  if (IsRotatedControl(unit)) return std::string(1, static_cast<char>(unit));
  const auto converter = Open();
  char bytes[8];
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t length =
      ucnv_fromUChars(converter.get(), bytes, sizeof bytes, &unit, 1, &status);
  return std::string(bytes, static_cast<std::size_t>(length));
}

TEST(Cp932CodecOnIcu, DecodesEveryByteAndPairAsIcuDoes) {
  for (int first = 0; first <= 0xFF; ++first) {
    for (int second = -1; second <= 0xFF; ++second) {
      std::string bytes(1, static_cast<char>(first));
      if (second >= 0) bytes += static_cast<char>(second);
      for (const std::string& sample : {bytes, "a" + bytes + "\x88\x9F", "\x81" + bytes}) {
        ASSERT_EQ(DecodeCp932(sample), IcuDecode(sample)) << std::hex << first << ' ' << second;
      }
    }
  }
}

// ICU drops the 66 default-ignorable characters that have no form and writes U+F86F as the form
// of U+2116; the program writes its one substitute for every character without a form of its own.
TEST(Cp932CodecOnIcu, EncodesEveryUnitAsIcuDoesButForCharactersWithoutAFormOfTheirOwn) {
  int differences = 0;
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    const char16_t character = static_cast<char16_t>(unit);
    if (character >= 0xD800 && character <= 0xDFFF) {
      EXPECT_EQ(EncodeCp932(Text(1, character)), "\xFC\xFC") << std::hex << unit;
      continue;
    }
    const std::string icu = IcuEncode(character);
    const bool own = !icu.empty() && DecodeCp932(icu) == Text(1, character);
    ASSERT_EQ(EncodeCp932(Text(1, character)), own ? icu : "\xFC\xFC") << std::hex << unit;
    if (!own && icu != "\xFC\xFC") ++differences;
  }
  EXPECT_EQ(differences, 67);
}

}  // namespace
}  // namespace koris
