#pragma once
// The one place where text meets bytes: code page 932 as ICU's "windows-31j" converter makes it.
// Most characters are answered from tables asked of ICU once (text/cp932_tables.h); the rest go
// through ICU itself (text/cp932_icu.h), and both give the same text and bytes.
#include <memory>
#include <string>
#include <string_view>

#include "text/cp932_icu.h"
#include "text/text.h"

namespace koris {

// Bytes that are no code page 932 character become ICU's substitute character.
Text DecodeCp932(std::string_view bytes);

// The same decoding of bytes that come in pieces: a character cut by the end of one piece is
// finished by the next, so the text is that of all the pieces decoded at once.
class Cp932Decoder {
 public:
  // Appends what the piece completes to text.
  void Decode(std::string_view piece, Text& text);
  // Appends what an unfinished character at the end becomes.
  void Finish(Text& text);

 private:
  std::size_t DecodeFromTables(std::string_view piece, std::size_t at, Text& text) const;
  std::size_t DecodeThroughIcu(std::string_view piece, std::size_t at, Text& text);

  // Opened at the first byte the tables leave to it.
  std::unique_ptr<IcuCp932Decoder> icu_;
  // Whether ICU holds the start of a character, which the next bytes must finish.
  bool icuHoldsPart_ = false;
};

// A character without a code page 932 form becomes ICU's substitute bytes for this converter.
std::string EncodeCp932(TextView text);
// The same, appended to bytes.
void AppendCp932(TextView text, std::string& bytes);

// UTF-8 for the terminal, file names on disk and the window toolkit.
Text DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(TextView text);

}  // namespace koris
