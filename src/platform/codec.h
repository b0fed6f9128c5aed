#pragma once
// The one place where text meets bytes. Code page 932 follows the system's own conversion for
// every character (platform/codepage.h) and one rule of the program's for what is no character,
// the same on every system:
// - a byte that is neither a character nor the start of one, or a lead byte that no trail byte
//   follows (the trail byte is then read again on its own), becomes U+001A;
// - a lead byte and trail byte that are not assigned become one U+FFFD;
// - a character without a code page 932 form of its own (a surrogate pair counts as one) becomes
//   the two bytes 0xFC 0xFC, which decode to U+FFFD; no look-alike is ever put in its place.
#include <string>
#include <string_view>

#include "platform/text.h"

namespace koris {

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
  int pendingLead_ = -1;  // a lead byte at the end of the last piece
};

std::string EncodeCp932(TextView text);
// The same, appended to bytes.
void AppendCp932(TextView text, std::string& bytes);

// UTF-8 for the terminal, file names on disk and the window toolkit. Malformed bytes become
// U+FFFD, one for each longest start of a sequence; a lone surrogate becomes U+FFFD.
Text DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(TextView text);

}  // namespace koris
