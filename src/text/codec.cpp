#include "text/codec.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace koris {
namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// ICU shares the loaded table between converters, so opening one per call costs little and keeps
// every call free of shared state. The default callbacks substitute, as both directions want.
Converter OpenCp932() {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open("windows-31j", &status));
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("code page 932 converter unavailable: ") +
                             u_errorName(status));
  }
  return converter;
}

void ThrowOnFailure(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

std::int32_t Length(std::size_t size) {
  if (size > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("text too long");
  return static_cast<std::int32_t>(size);
}

// ICU's table for this code page comes from IBM and rotates three control codes (0x1A, 0x1C and
// 0x7F map to U+001C, U+007F and U+001A). Code page 932 keeps every one-byte control code as it
// is, and none of these bytes can be part of a double-byte character, so they bypass ICU.
bool IsRotatedControl(unsigned int code) { return code == 0x1A || code == 0x1C || code == 0x7F; }

// Appends the encoded text to bytes.
void EncodeRun(UConverter* converter, TextView text, std::string& bytes) {
  if (text.empty()) return;
  ucnv_resetFromUnicode(converter);
  const UChar* source = text.data();
  const UChar* const sourceEnd = source + text.size();
  // Through a buffer, so that only the bytes written are ever touched.
  std::array<char, 32768> buffer;
  for (;;) {
    char* target = buffer.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUnicode(converter, &target, buffer.data() + buffer.size(), &source, sourceEnd,
                     nullptr, true, &status);
    bytes.append(buffer.data(), static_cast<std::size_t>(target - buffer.data()));
    if (status != U_BUFFER_OVERFLOW_ERROR) {
      ThrowOnFailure(status, "code page 932 encoding failed");
      return;
    }
  }
}

}  // namespace

Cp932Decoder::Cp932Decoder() : converter_(OpenCp932().release()) {}

Cp932Decoder::~Cp932Decoder() { ucnv_close(converter_); }

void Cp932Decoder::Convert(std::string_view bytes, bool endOfRun, Text& text) {
  const char* source = bytes.data();
  const char* const sourceEnd = source + bytes.size();
  // Through a buffer, so that only the memory the text takes is ever touched.
  std::array<UChar, 16384> buffer;
  for (;;) {
    UChar* target = buffer.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter_, &target, buffer.data() + buffer.size(), &source, sourceEnd, nullptr,
                   endOfRun, &status);
    text.append(buffer.data(), static_cast<std::size_t>(target - buffer.data()));
    if (status != U_BUFFER_OVERFLOW_ERROR) {
      ThrowOnFailure(status, "code page 932 decoding failed");
      break;
    }
  }
  if (endOfRun) ucnv_resetToUnicode(converter_);
}

void Cp932Decoder::Decode(std::string_view piece, Text& text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (IsRotatedControl(static_cast<unsigned char>(piece[i]))) {
      Convert(piece.substr(start, i - start), true, text);
      text.push_back(static_cast<unsigned char>(piece[i]));
      start = i + 1;
    }
  }
  // A character cut by the end of the piece is finished by the next one.
  Convert(piece.substr(start), false, text);
}

void Cp932Decoder::Finish(Text& text) { Convert({}, true, text); }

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
  if (text.empty()) return;
  const Converter converter = OpenCp932();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsRotatedControl(text[i])) {
      EncodeRun(converter.get(), text.substr(start, i - start), bytes);
      bytes.push_back(static_cast<char>(text[i]));
      start = i + 1;
    }
  }
  EncodeRun(converter.get(), text.substr(start), bytes);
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
  ThrowOnFailure(status, "UTF-8 decoding failed");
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
  ThrowOnFailure(status, "UTF-8 encoding failed");
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

}  // namespace koris
