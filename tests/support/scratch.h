#pragma once
// Scratch folders and code page 932 fixture files for tests.
#include <filesystem>
#include <string>

#include "platform/text.h"
#include "support/scratch_folder.h"

namespace koris::test {

// Writes bytes as they are, making missing folders; a failure fails the test.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// The code page 932 form of a text, for comparing with bytes on disk.
std::string Cp932(TextView text);
// UTF-8, for readable assertion messages.
std::string Utf8(TextView text);

// The bytes a program file holds for a text: code page 932 with each "\n" written as CR LF.
std::string FileBytes(TextView text);
// The same for a fixture kept as UTF-8 with line feeds.
std::string FixtureCp932(const std::filesystem::path& utf8File);
// Writes FileBytes(text), creating missing folders; a text that already holds "\r" keeps its
// line ends as they are.
void WriteCp932(const std::filesystem::path& file, TextView text);

}  // namespace koris::test
