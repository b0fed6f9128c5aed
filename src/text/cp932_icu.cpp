#include "text/cp932_icu.h"

#include <unicode/ucnv.h>

#include <array>
#include <stdexcept>

namespace koris {
namespace {

// Appends the encoded text to bytes.
void EncodeRun(UConverter* converter, TextView text, std::string& bytes) {
  if (text.empty()) return;
  ucnv_resetFromUnicode(converter);
  const UChar* source = text.data();
  const UChar* const sourceEnd = source + text.size();
  // Through a buffer, so that only the bytes written are ever touched.
  std::array<char, 4096> buffer;
  for (;;) {
    char* target = buffer.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_fromUnicode(converter, &target, buffer.data() + buffer.size(), &source, sourceEnd, nullptr,
                     true, &status);
    bytes.append(buffer.data(), static_cast<std::size_t>(target - buffer.data()));
    if (status != U_BUFFER_OVERFLOW_ERROR) {
      ThrowOnIcuFailure(status, "code page 932 encoding failed");
      return;
    }
  }
}

}  // namespace

void ThrowOnIcuFailure(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

void IcuConverterCloser::operator()(UConverter* converter) const { ucnv_close(converter); }

IcuConverter OpenCp932Converter() {
  UErrorCode status = U_ZERO_ERROR;
  IcuConverter converter(ucnv_open("windows-31j", &status));
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("code page 932 converter unavailable: ") +
                             u_errorName(status));
  }
  return converter;
}

bool IsRotatedControl(unsigned int code) { return code == 0x1A || code == 0x1C || code == 0x7F; }

IcuCp932Decoder::IcuCp932Decoder() : converter_(OpenCp932Converter()) {}

void IcuCp932Decoder::Convert(std::string_view bytes, bool endOfRun, Text& text) {
  const char* source = bytes.data();
  const char* const sourceEnd = source + bytes.size();
  // Through a buffer, so that only the memory the text takes is ever touched.
  std::array<UChar, 4096> buffer;
  for (;;) {
    UChar* target = buffer.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_toUnicode(converter_.get(), &target, buffer.data() + buffer.size(), &source, sourceEnd,
                   nullptr, endOfRun, &status);
    text.append(buffer.data(), static_cast<std::size_t>(target - buffer.data()));
    if (status != U_BUFFER_OVERFLOW_ERROR) {
      ThrowOnIcuFailure(status, "code page 932 decoding failed");
      break;
    }
  }
  if (endOfRun) ucnv_resetToUnicode(converter_.get());
}

void IcuCp932Decoder::Decode(std::string_view piece, Text& text) {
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

void IcuCp932Decoder::Finish(Text& text) { Convert({}, true, text); }

bool IcuCp932Decoder::HoldsPartOfCharacter() const {
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t pending = ucnv_toUCountPending(converter_.get(), &status);
  ThrowOnIcuFailure(status, "code page 932 decoding failed");
  return pending > 0;
}

void AppendCp932ThroughIcu(TextView text, std::string& bytes) {
  if (text.empty()) return;
  const IcuConverter converter = OpenCp932Converter();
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

}  // namespace koris
