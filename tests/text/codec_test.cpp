#include "text/codec.h"

#include <gtest/gtest.h>

#include <ios>
#include <random>

#include "text/cp932_icu.h"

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

Text DecodeThroughIcu(std::string_view bytes) {
  Text text;
  IcuCp932Decoder decoder;
  decoder.Decode(bytes, text);
  decoder.Finish(text);
  return text;
}

std::string EncodeThroughIcu(TextView text) {
  std::string bytes;
  AppendCp932ThroughIcu(text, bytes);
  return bytes;
}

// The look-up tables answer for ICU: every byte and pair of bytes, alone, between other
// characters and cut off at the end, decodes as ICU decodes it.
TEST(Cp932Codec, DecodesEveryByteAndPairAsIcuDoes) {
  for (int first = 0; first <= 0xFF; ++first) {
    for (int second = -1; second <= 0xFF; ++second) {
      std::string bytes(1, static_cast<char>(first));
      if (second >= 0) bytes += static_cast<char>(second);
      for (const std::string& sample : {bytes, "a" + bytes + "\x88\x9F", "\x81" + bytes}) {
        ASSERT_EQ(DecodeCp932(sample), DecodeThroughIcu(sample))
            << std::hex << first << ' ' << second;
      }
    }
  }
}

TEST(Cp932Codec, EncodesEveryUnitAsIcuDoes) {
  for (int unit = 0; unit <= 0xFFFF; ++unit) {
    const char16_t character = static_cast<char16_t>(unit);
    for (const Text& sample : {Text(1, character), u"a" + Text(1, character) + u"表",
                               u"\xD83D" + Text(1, character) + u"\xDE00"}) {
      ASSERT_EQ(EncodeCp932(sample), EncodeThroughIcu(sample)) << std::hex << unit;
    }
  }
}

// Generated text that mixes the cases the tables leave to ICU (bytes that are no character, cut
// pairs, rotated control codes, surrogates) with ordinary ones, decoded in pieces cut anywhere.
TEST(Cp932Codec, MixedInputConvertsAsIcuDoes) {
  std::mt19937 random(932);
  const std::string byteChoices[] = {"a",        " ",    "\r\n", "\n",       "\r",       "\x1A",
                                     "\x1C",     "\x7F", "\x81", "\x81\x60", "\x88\x9F", "\xB1",
                                     "\x85\x40", "\xFD", "\x80", "\xA0",     "\xFC\xFC", "\xEF"};
  const Text unitChoices[] = {u"a", u"\r\n", u"\x1A",   u"\x1C",   u"\x7F",       u"～",    u"表",
                              u"ｱ", u"é",    u"\xD83D", u"\xDE00", u"\U0001F600", u"\u301C"};
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    Text text;
    // Now and then a text longer than the encoder's buffer.
    const int length = round % 100 == 0 ? 3000 : static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      bytes += byteChoices[random() % std::size(byteChoices)];
      text += unitChoices[random() % std::size(unitChoices)];
    }
    Text decoded;
    Cp932Decoder decoder;
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t piece = std::min<std::size_t>(random() % 5, bytes.size() - at);
      decoder.Decode(std::string_view(bytes).substr(at, piece), decoded);
      at += piece;
    }
    decoder.Finish(decoded);
    ASSERT_EQ(decoded, DecodeThroughIcu(bytes)) << round;
    ASSERT_EQ(EncodeCp932(text), EncodeThroughIcu(text)) << round;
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
