#include "platform/codec.h"

#include <array>

#include "platform/codepage.h"
#include "platform/cp932_tables.h"

namespace koris {
namespace {

constexpr char16_t kNoByteCharacter = u'\x1A';
constexpr char16_t kNoPairCharacter = u'\uFFFD';
constexpr char kNoForm[] = "\xFC\xFC";

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// What a lead byte and the byte after it make: one character, or U+001A for the lead byte alone
// when that byte cannot follow it (it is then read again on its own). Returns the bytes taken.
std::size_t DecodePair(const Cp932Tables& tables, unsigned int lead, unsigned int next,
                       char16_t* out) {
  if (!Cp932Tables::IsTrailByte(next)) {
    *out = kNoByteCharacter;
    return 1;
  }
  const char16_t unit = tables.pairs[static_cast<std::size_t>(tables.leadRow[lead]) * 256 + next];
  *out = unit == kNoCharacter ? kNoPairCharacter : unit;
  return 2;
}

}  // namespace

void Cp932Decoder::Decode(std::string_view piece, Text& text) {
  const Cp932Tables& tables = Cp932Tables::Get();
  const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
  const std::size_t size = piece.size();
  // At most a unit per byte, written in place: every line of every file read passes here.
  const std::size_t old = text.size();
  text.resize(old + size + 1);
  char16_t* const first = text.data() + old;
  char16_t* out = first;
  std::size_t at = 0;
  if (pendingLead_ >= 0 && size > 0) {
    at = DecodePair(tables, static_cast<unsigned int>(pendingLead_), bytes[0], out++) - 1;
    pendingLead_ = -1;
  }
  while (at < size) {
    const unsigned int byte = bytes[at];
    const char16_t single = tables.single[byte];
    if (single != kNoCharacter) {
      *out++ = single;
      ++at;
    } else if (tables.leadRow[byte] < 0) {
      *out++ = kNoByteCharacter;
      ++at;
    } else if (at + 1 < size) {
      at += DecodePair(tables, byte, bytes[at + 1], out++);
    } else {
      pendingLead_ = static_cast<int>(byte);
      ++at;
    }
  }
  text.resize(old + static_cast<std::size_t>(out - first));
}

void Cp932Decoder::Finish(Text& text) {
  if (pendingLead_ >= 0) text.push_back(kNoByteCharacter);
  pendingLead_ = -1;
}

Text DecodeCp932(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  Cp932Decoder decoder;
  decoder.Decode(bytes, text);
  decoder.Finish(text);
  return text;
}

void AppendCp932(TextView text, std::string& bytes) {
  const std::vector<std::uint32_t>& table = Cp932Tables::Get().encode;
  // Through a buffer, so that the bytes grow by what is written and never by a worst case.
  std::array<char, 4096> buffer;
  std::size_t at = 0;
  while (at < text.size()) {
    char* out = buffer.data();
    // Room for one more character of two bytes.
    char* const full = buffer.data() + buffer.size() - 2;
    for (; at < text.size() && out < full; ++at) {
      const std::uint32_t code = table[text[at]];
      if (code == 0) {
        if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
          ++at;
        }
        *out++ = kNoForm[0];
        *out++ = kNoForm[1];
        continue;
      }
      if (code >> 16 == 2) *out++ = static_cast<char>(code >> 8);
      *out++ = static_cast<char>(code);
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
  }
}

std::string EncodeCp932(TextView text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  AppendCp932(text, bytes);
  return bytes;
}

Text DecodeUtf8(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (std::size_t at = 0; at < bytes.size();) {
    const unsigned int first = byteAt(at);
    if (first < 0x80) {
      text.push_back(static_cast<char16_t>(first));
      ++at;
      continue;
    }
    // The length of the sequence and the range its second byte must lie in, so that no
    // character has two forms and no surrogate is encoded.
    std::size_t length = 0;
    unsigned int low = 0x80;
    unsigned int high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
      length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
      length = 3;
      if (first == 0xE0) low = 0xA0;
      if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
      length = 4;
      if (first == 0xF0) low = 0x90;
      if (first == 0xF4) high = 0x8F;
    }
    char32_t code = first & (0xFF >> (length + 1));
    std::size_t taken = 1;
    for (; length > 0 && taken < length && at + taken < bytes.size(); ++taken) {
      const unsigned int next = byteAt(at + taken);
      if (next < (taken == 1 ? low : 0x80) || next > (taken == 1 ? high : 0xBF)) break;
      code = code << 6 | (next & 0x3F);
    }
    at += taken;
    if (length == 0 || taken < length) {
      text.push_back(u'\uFFFD');
    } else if (code >= 0x10000) {
      text.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      text.push_back(static_cast<char16_t>(code));
    }
  }
  return text;
}

std::string EncodeUtf8(TextView text) {
  std::string bytes;
  bytes.reserve(text.size() * 3);
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t code = text[at];
    if (IsHighSurrogate(code) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++at] - 0xDC00);
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      code = 0xFFFD;
    }
    if (code < 0x80) {
      bytes.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      bytes.push_back(static_cast<char>(0xC0 | code >> 6));
      bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      bytes.push_back(static_cast<char>(0xE0 | code >> 12));
      bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(0xF0 | code >> 18));
      bytes.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return bytes;
}

}  // namespace koris
