#pragma once
// The one place where text meets bytes: code page 932 through ICU's "windows-31j" converter.
#include <string>
#include <string_view>

#include "text/text.h"

namespace koris {

// Bytes that are no code page 932 character become ICU's substitute character.
Text DecodeCp932(std::string_view bytes);

// A character without a code page 932 form becomes ICU's substitute bytes for this converter.
std::string EncodeCp932(TextView text);
// The same, appended to bytes.
void AppendCp932(TextView text, std::string& bytes);

// UTF-8 for the terminal, file names on disk and the window toolkit.
Text DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(TextView text);

}  // namespace koris
