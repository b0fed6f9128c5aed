#include "platform/codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <random>

namespace koris {
namespace {

bool IsLeadByte(int byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Every double-byte code that decodes to a character writes back to the same bytes, except the
// duplicates of the extension rows, which write back to the one form that decodes alike.
TEST(Cp932Codec, EveryDoubleByteCharacterRoundTrips) {
  int exact = 0;
  int duplicates = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsLeadByte(lead)) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const Text text = DecodeCp932(bytes);
      ASSERT_EQ(text.size(), 1u) << std::hex << lead << trail;
      if (text[0] == u'\uFFFD') continue;  // not assigned
      const std::string written = EncodeCp932(text);
      if (written == bytes) {
        ++exact;
      } else {
        EXPECT_EQ(DecodeCp932(written), text) << std::hex << lead << trail;
        ++duplicates;
      }
    }
  }
  // JIS X 0208, the NEC and IBM extensions and the 1,880 user-defined codes.
  EXPECT_EQ(exact, 9206);
  EXPECT_EQ(duplicates, 398);
}

// Control codes included: ICU's own table would turn 0x1A, 0x1C and 0x7F into other controls.
TEST(Cp932Codec, OneByteCharactersRoundTrip) {
  for (int byte = 0x00; byte <= 0x7F; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    EXPECT_EQ(DecodeCp932(bytes), Text(1, static_cast<char16_t>(byte))) << byte;
    EXPECT_EQ(EncodeCp932(Text(1, static_cast<char16_t>(byte))), bytes) << byte;
  }
  for (int byte = 0xA1; byte <= 0xDF; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    const Text halfWidth(1, static_cast<char16_t>(0xFF61 + byte - 0xA1));
    EXPECT_EQ(DecodeCp932(bytes), halfWidth) << byte;
    EXPECT_EQ(EncodeCp932(halfWidth), bytes) << byte;
  }
}

TEST(Cp932Codec, WaveDashAndParenthesisUseTheFullWidthForms) {
  EXPECT_EQ(DecodeCp932("\x81\x60"), u"～");
  EXPECT_EQ(EncodeCp932(u"～"), "\x81\x60");
  EXPECT_EQ(DecodeCp932("\x81\x69"), u"（");
  EXPECT_EQ(EncodeCp932(u"（"), "\x81\x69");
  EXPECT_NE(EncodeCp932(u"\u301C"), "\x81\x60");  // 〜 WAVE DASH has no code of its own
}

TEST(Cp932Codec, MixedTextRoundTrips) {
  const Text text = u"$Z 12\r\n現場名称 ｶﾞｰﾄﾞ ＡＢ１２～（表ソ）\\";
  EXPECT_EQ(DecodeCp932(EncodeCp932(text)), text);
  EXPECT_EQ(EncodeCp932(u"表ソ"), "\x95\x5C\x83\x5C");
  EXPECT_EQ(EncodeCp932(u""), "");
  EXPECT_EQ(DecodeCp932(""), u"");
}

TEST(Cp932Codec, WhatHasNoFormBecomesTheSubstitute) {
  const std::string substitute = "\xFC\xFC";
  EXPECT_EQ(EncodeCp932(u"a\u00E9b"), "a" + substitute + "b");
  EXPECT_EQ(EncodeCp932(u"\U0001F600"), substitute);  // one substitute for the surrogate pair
  EXPECT_EQ(EncodeCp932(u"x\xD800y"), "x" + substitute + "y");  // lone surrogate
  // Bytes that are no character become substitute characters; the rest is kept.
  EXPECT_EQ(DecodeCp932("a\x85\x40z"), u"a\uFFFDz");
  EXPECT_EQ(DecodeCp932("ab\x81"), u"ab\x1A");  // lead byte cut off at the end
  EXPECT_EQ(EncodeCp932(DecodeCp932("ab\x81")), "ab\x1A");
  EXPECT_EQ(DecodeCp932("\x81\x7F"), u"\x1A\x7F");  // no trail byte, DEL kept
  EXPECT_EQ(DecodeCp932("\xFF"), u"\x1A");
}

// A 64-bit FNV-1a fingerprint of what the codec makes of every byte, every pair of a lead byte and
// any byte, every lead byte cut off at the end, and every UTF-16 unit alone. The figure was taken
// on Linux with ICU; the Windows build, on the system's own conversion, must give the same.
std::uint64_t ConversionFingerprint() {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  for (int first = 0; first <= 0xFF; ++first) {
    for (int second = -1; second <= 0xFF; ++second) {
      std::string bytes(1, static_cast<char>(first));
      if (second >= 0) bytes += static_cast<char>(second);
      for (const char16_t unit : DecodeCp932(bytes)) add(unit);
      add(0x10000);
    }
  }
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    for (const char byte : EncodeCp932(Text(1, static_cast<char16_t>(unit)))) {
      add(static_cast<unsigned char>(byte));
    }
    add(0x100);
  }
  return hash;
}

TEST(Cp932Codec, EverySystemConvertsEveryByteAndUnitAlike) {
  EXPECT_EQ(ConversionFingerprint(), 0x29c88081471ce3ecull);
}

// Bytes cut into pieces anywhere decode as the whole, a character cut between two pieces
// included.
TEST(Cp932Codec, PiecesDecodeAsTheWhole) {
  std::mt19937 random(932);
  const std::string choices[] = {"a",    " ",        "\r\n", "\x1A", "\x7F", "\x81",     "\x81\x60",
                                 "\xB1", "\x85\x40", "\xFD", "\x80", "\xA0", "\x81\x7F", "\xEF"};
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    for (int i = static_cast<int>(random() % 40); i > 0; --i) {
      bytes += choices[random() % std::size(choices)];
    }
    Text decoded;
    Cp932Decoder decoder;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t piece = std::min<std::size_t>(random() % 5, bytes.size() - at);
      decoder.Decode(std::string_view(bytes).substr(at, piece), decoded);
      at += piece;
    }
    decoder.Finish(decoded);
    ASSERT_EQ(decoded, DecodeCp932(bytes)) << round;
  }
}

TEST(Utf8Codec, RoundTripsAndReplacesMalformedBytes) {
  const Text text = u"C:\\データ\\現場 ～ \U0001F600";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  EXPECT_EQ(EncodeUtf8(u"表"), "\xE8\xA1\xA8");
  EXPECT_EQ(DecodeUtf8("a\xFF"
                       "b"),
            u"a\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xE8\xA1"), u"\uFFFD");
  EXPECT_EQ(EncodeUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
  EXPECT_EQ(DecodeUtf8(""), u"");
}

}  // namespace
}  // namespace koris
