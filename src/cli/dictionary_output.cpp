#include "cli/dictionary_output.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/codec.h"
#include "run/messages.h"

namespace koris::cli {
namespace {

// Objects keep their keys in the order written, as the report lists them, and hold them in one
// block each rather than a tree node per key: the report of a large dictionary has tens of
// thousands of records.
using json = nlohmann::ordered_json;

json FileName(const DictionaryReport& report, std::size_t file) {
  return EncodeUtf8(report.files[file].name);
}

json Groups(const DictionaryReport& report,
            const std::vector<std::vector<DictionaryEntry>>& groups) {
  json array = json::array();
  for (const auto& group : groups) {
    json entries = json::array();
    for (const DictionaryEntry& entry : group) {
      entries.push_back({{"file", FileName(report, entry.file)},
                         {"line", entry.line},
                         {"code", EncodeUtf8(entry.code)},
                         {"name", EncodeUtf8(entry.name)}});
    }
    array.push_back(std::move(entries));
  }
  return array;
}

}  // namespace

void PrintDictionaryLines(std::ostream& out, const DictionaryReport& report) {
  for (const Text& line : messages::DictionaryReportLines(report)) out << EncodeUtf8(line) << '\n';
  out.flush();
}

void PrintDictionaryJson(std::ostream& out, const DictionaryReport& report) {
  json files = json::array();
  for (const DictionaryFile& file : report.files) {
    files.push_back({{"name", EncodeUtf8(file.name)},
                     {"records", file.records ? json(*file.records) : json(nullptr)}});
  }
  json broken = json::array();
  for (const BrokenLine& line : report.brokenLines) {
    broken.push_back({{"file", FileName(report, line.file)},
                      {"line", line.line == 0 ? json(nullptr) : json(line.line)},
                      {"why", EncodeUtf8(messages::BrokenLineWhy(line))}});
  }
  const json document = {
      {"files", std::move(files)},
      {"codesLeft", report.codesLeft},
      {"nextCode", report.nextCode ? json(EncodeUtf8(*report.nextCode)) : json(nullptr)},
      {"duplicateNames", Groups(report, report.duplicateNames)},
      {"sharedCodes", Groups(report, report.sharedCodes)},
      {"brokenLines", std::move(broken)},
      {"variantGroups", Groups(report, report.variantGroups)}};
  out << document.dump(2) << '\n';
}

}  // namespace koris::cli
