#pragma once
// The one place where text meets bytes: code page 932 through ICU's "windows-31j" converter.
#include <string>
#include <string_view>

#include "text/text.h"

struct UConverter;

namespace koris {

// Bytes that are no code page 932 character become ICU's substitute character.
Text DecodeCp932(std::string_view bytes);

// The same decoding of bytes that come in pieces: a character cut by the end of one piece is
// finished by the next, so the text is that of all the pieces decoded at once.
class Cp932Decoder {
 public:
  Cp932Decoder();
  ~Cp932Decoder();
  Cp932Decoder(const Cp932Decoder&) = delete;
  Cp932Decoder& operator=(const Cp932Decoder&) = delete;

  // Appends what the piece completes to text.
  void Decode(std::string_view piece, Text& text);
  // Appends what an unfinished character at the end becomes.
  void Finish(Text& text);

 private:
  void Convert(std::string_view bytes, bool endOfRun, Text& text);

  UConverter* converter_;
};

// A character without a code page 932 form becomes ICU's substitute bytes for this converter.
std::string EncodeCp932(TextView text);
// The same, appended to bytes.
void AppendCp932(TextView text, std::string& bytes);

// UTF-8 for the terminal, file names on disk and the window toolkit.
Text DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(TextView text);

}  // namespace koris
