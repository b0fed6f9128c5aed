#pragma once
// What the batch tests share: folder snapshots and the records of the dictionaries and X1 files.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace koris::test {

// Every file under a folder with its bytes, and every folder, by relative path.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  if (!fs::exists(root)) return entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).generic_string();
    entries[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
  }
  return entries;
}

// Puts a folder back as a snapshot had it.
inline void Restore(const std::filesystem::path& root,
                    const std::map<std::string, std::string>& snapshot) {
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  for (const auto& [name, bytes] : snapshot) {
    if (bytes == "<folder>") {
      std::filesystem::create_directories(root / name);
    } else {
      WriteBytes(root / name, bytes);
    }
  }
}

// The comma fields of each CR LF line of a code page 932 file; a last line without its CR LF is
// reported as torn.
struct CommaLines {
  std::vector<std::vector<std::string>> lines;
  bool torn = false;
};

inline CommaLines ReadCommaLines(const std::filesystem::path& file) {
  CommaLines result;
  const std::string bytes = ReadBytes(file);
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      result.torn = true;
      break;
    }
    std::vector<std::string> fields;
    std::size_t from = start;
    for (std::size_t comma; (comma = bytes.find(',', from)) < end; from = comma + 1) {
      fields.push_back(bytes.substr(from, comma - from));
    }
    fields.push_back(bytes.substr(from, end - from));
    result.lines.push_back(std::move(fields));
    start = end + 2;
  }
  return result;
}

}  // namespace koris::test
