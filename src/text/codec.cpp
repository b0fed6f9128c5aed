#include "text/codec.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "text/cp932_tables.h"

namespace koris {
namespace {

std::int32_t Length(std::size_t size) {
  if (size > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("text too long");
  return static_cast<std::int32_t>(size);
}

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// The look-up tables are switched off only by the bench, to measure what they buy.
constexpr bool kLookUp = KORIS_CP932_TABLES;

}  // namespace

// Stops at the first byte the tables leave to ICU, or at a lead byte cut by the end of the piece.
std::size_t Cp932Decoder::DecodeFromTables(std::string_view piece, std::size_t at,
                                           Text& text) const {
  const Cp932Tables& tables = Cp932Tables::Get();
  const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
  const std::size_t size = piece.size();
  const std::size_t old = text.size();
  // At most a unit per byte.
  text.resize(old + (size - at));
  char16_t* const first = text.data() + old;
  char16_t* out = first;
  while (at < size) {
    const char16_t single = tables.single[bytes[at]];
    if (single != Cp932Tables::kAskIcu) {
      *out++ = single;
      ++at;
      continue;
    }
    const std::int16_t row = tables.leadRow[bytes[at]];
    if (row < 0 || at + 1 == size) break;
    const char16_t pair = tables.pairs[static_cast<std::size_t>(row) * 256 + bytes[at + 1]];
    if (pair == Cp932Tables::kAskIcu) break;
    *out++ = pair;
    at += 2;
  }
  text.resize(old + static_cast<std::size_t>(out - first));
  return at;
}

// Hands ICU the bytes up to the next line end, which ends every character before it, so that the
// tables take over again at a character boundary.
std::size_t Cp932Decoder::DecodeThroughIcu(std::string_view piece, std::size_t at, Text& text) {
  if (!icu_) icu_ = std::make_unique<IcuCp932Decoder>();
  std::size_t end = at;
  while (end < piece.size() && !IsLineEnd(piece[end])) ++end;
  if (end < piece.size()) ++end;
  icu_->Decode(piece.substr(at, end - at), text);
  icuHoldsPart_ = icu_->HoldsPartOfCharacter();
  return end;
}

void Cp932Decoder::Decode(std::string_view piece, Text& text) {
  std::size_t at = 0;
  while (at < piece.size()) {
    if (kLookUp && !icuHoldsPart_) at = DecodeFromTables(piece, at, text);
    if (at < piece.size()) at = DecodeThroughIcu(piece, at, text);
  }
}

void Cp932Decoder::Finish(Text& text) {
  if (icu_) icu_->Finish(text);
  icuHoldsPart_ = false;
}

Text DecodeCp932(std::string_view bytes) {
  Text text;
  if (bytes.empty()) return text;
  text.reserve(bytes.size());
  Cp932Decoder decoder;
  decoder.Decode(bytes, text);
  decoder.Finish(text);
  return text;
}

void AppendCp932(TextView text, std::string& bytes) {
  if (!kLookUp) return AppendCp932ThroughIcu(text, bytes);
  const std::vector<std::uint32_t>& table = Cp932Tables::Get().encode;
  // Through a buffer, so that the bytes grow by what is written and never by a worst case.
  std::array<char, 4096> buffer;
  std::size_t at = 0;
  while (at < text.size()) {
    char* out = buffer.data();
    const std::size_t stop = std::min(text.size(), at + buffer.size() / 2);
    for (; at < stop; ++at) {
      const std::uint32_t code = table[text[at]];
      if (code == Cp932Tables::kEncodeAskIcu) break;
      if (code >> 16 == 2) *out++ = static_cast<char>(code >> 8);
      *out++ = static_cast<char>(code);
    }
    bytes.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
    if (at == stop) continue;
    // The units the table leaves to ICU (the surrogates) go to it together, so that a pair is
    // one character.
    std::size_t end = at + 1;
    while (end < text.size() && table[text[end]] == Cp932Tables::kEncodeAskIcu) ++end;
    AppendCp932ThroughIcu(text.substr(at, end - at), bytes);
    at = end;
  }
}

std::string EncodeCp932(TextView text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  AppendCp932(text, bytes);
  return bytes;
}

Text DecodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return Text();
  // Every UTF-8 sequence gives at most one UTF-16 unit per byte; malformed ones become U+FFFD.
  Text text(bytes.size(), u'\0');
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(text.data(), Length(text.size()), &length, bytes.data(),
                       Length(bytes.size()), 0xFFFD, nullptr, &status);
  ThrowOnIcuFailure(status, "UTF-8 decoding failed");
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string EncodeUtf8(TextView text) {
  if (text.empty()) return std::string();
  // Three bytes per unit covers the worst case (a lone surrogate becomes the three-byte U+FFFD).
  std::string bytes(text.size() * 3, '\0');
  std::int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(bytes.data(), Length(bytes.size()), &length, text.data(), Length(text.size()),
                     0xFFFD, nullptr, &status);
  ThrowOnIcuFailure(status, "UTF-8 encoding failed");
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

}  // namespace koris
