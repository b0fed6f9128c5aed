#pragma once
// Code page 932 through ICU's "windows-31j" converter alone. The conversions in text/codec.h
// answer most characters from tables asked of ICU once, and hand the rest to these.
#include <unicode/utypes.h>

#include <memory>
#include <string>
#include <string_view>

#include "text/text.h"

struct UConverter;

namespace koris {

struct IcuConverterCloser {
  void operator()(UConverter* converter) const;
};
using IcuConverter = std::unique_ptr<UConverter, IcuConverterCloser>;

// Throws std::runtime_error naming what failed when status is a failure.
void ThrowOnIcuFailure(UErrorCode status, const char* what);

// ICU shares the loaded table between converters, so opening one costs little. The default
// callbacks substitute, as both directions want.
IcuConverter OpenCp932Converter();

// ICU's table for this code page comes from IBM and rotates three control codes (0x1A, 0x1C and
// 0x7F map to U+001C, U+007F and U+001A). Code page 932 keeps every one-byte control code as it
// is, and none of these bytes can be part of a double-byte character, so they bypass ICU.
bool IsRotatedControl(unsigned int code);

// Decodes bytes that come in pieces: a character cut by the end of one piece is finished by the
// next. Bytes that are no code page 932 character become ICU's substitute character.
class IcuCp932Decoder {
 public:
  IcuCp932Decoder();

  // Appends what the piece completes to text.
  void Decode(std::string_view piece, Text& text);
  // Appends what an unfinished character at the end becomes.
  void Finish(Text& text);
  // Whether the bytes so far end inside a character.
  bool HoldsPartOfCharacter() const;

 private:
  void Convert(std::string_view bytes, bool endOfRun, Text& text);

  IcuConverter converter_;
};

// A character without a code page 932 form becomes ICU's substitute bytes for this converter.
void AppendCp932ThroughIcu(TextView text, std::string& bytes);

}  // namespace koris
