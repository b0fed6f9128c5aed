#include "layers/soil_dictionary.h"

#include <algorithm>
#include <string>

#include "conversion/line_reader.h"
#include "conversion/messages.h"
#include "conversion/run_fault.h"
#include "platform/file_error.h"
#include "text/codec.h"
#include "text/fields.h"
#include "text/format.h"

namespace koris {
namespace {

constexpr char16_t kMainName[] = u"KISHITU.TXT";
constexpr char16_t kExtensionName[] = u"XKISHITU.TXT";
constexpr char16_t kExtensionTemporaryName[] = u"XKISHITU.TMP";
constexpr char16_t kMarkerName[] = u"PATADD.txt";
constexpr char16_t kNoCode[] = u"0000";
constexpr char16_t kOpenParenthesis = u'\uFF08';

struct Band {
  float lower;
  float upper;
};
constexpr std::array<Band, 3> kBands = {{{4999, 5500}, {999, 4000}, {0, 1000}}};

bool EndsWithLineEnd(std::string_view bytes) {
  return bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r';
}

// The allotted code: one more than the last code below 4000 before the insertion point, at least
// 2000, as the right-most four characters of "0000" and the digits.
Text AllottedCode(double last) {
  const auto code = static_cast<long long>(std::max(last, 1999.0)) + 1;
  const std::string digits = std::to_string(code);
  return RightAlign(Text(digits.begin(), digits.end()), 4, u'0');
}

SoilRecord NewRecord(double last, TextView name, TextView tag) {
  return {AllottedCode(last), Text(name), Text(tag), Text(tag), u"    ", kNoCode};
}

}  // namespace

void LoadSoilDictionary(FileSystem& files, TextView dataFolder) {
  files.EnsureFile(Text(dataFolder) + kMainName);
}

std::optional<Text> FormatSoilRecord(const SoilRecord& record) {
  Text line;
  for (std::size_t i = 0; i < record.size(); ++i) {
    const Text& field = record[i];
    const bool hasComma = field.find(u',') != Text::npos;
    const bool hasQuote = field.find(u'"') != Text::npos;
    const std::size_t first = field.find_first_not_of(u' ');
    const bool startsWithQuote = first != Text::npos && field[first] == u'"';
    // A quoted field ends at the next double quote, so one inside cannot be carried.
    if (startsWithQuote || (hasComma && hasQuote)) return std::nullopt;
    if (i > 0) line += u',';
    line += hasComma ? u"\"" + field + u"\"" : field;
  }
  return line;
}

std::vector<SoilRecord> ReadSoilRecords(std::string_view bytes) {
  LineReader reader = ReaderOverBytes(bytes);
  std::vector<SoilRecord> records;
  while (!reader.AtEnd()) {
    SoilRecord record;
    for (Text& field : record) field = reader.ReadField().value_or(Text());
    records.push_back(std::move(record));
  }
  return records;
}

SoilDictionary::SoilDictionary(FileSystem& files, Text dataFolder,
                               std::filesystem::path programFolder)
    : files_(files), dataFolder_(std::move(dataFolder)), programFolder_(std::move(programFolder)) {
  main_.path = dataFolder_ + kMainName;
  extension_.path = dataFolder_ + kExtensionName;
}

void SoilDictionary::Load(DictionaryFile& file) {
  if (!file.loaded) Keep(file, files_.ReadBytes(file.path));
}

void SoilDictionary::Keep(DictionaryFile& file, std::string bytes) {
  file.records = ReadSoilRecords(bytes);
  file.bytes = std::move(bytes);
  file.loaded = true;
}

SoilDictionary::Lookup SoilDictionary::SearchSoilBand(const std::vector<SoilRecord>& records,
                                                      TextView name, float lower,
                                                      float upper) const {
  Lookup best;
  std::size_t bestLength = 0;
  for (const SoilRecord& record : records) {
    const float value = NumOrZero(record[0]);
    if (!(lower < value && value < upper)) continue;
    // A record whose whole name is the layer name matches as it stands, so a layer name
    // holding "（" finds its own earlier registration.
    if (record[1] == name) {
      if (name.size() > bestLength) {
        bestLength = name.size();
        best.code = record[0];
        best.record = record;
      }
      continue;
    }
    const Text cut = record[1].substr(0, record[1].find(kOpenParenthesis));
    if (cut.size() > bestLength && name.find(cut) != TextView::npos) {
      bestLength = cut.size();
      best.code = record[0];
      best.record = record;
      best.record[1] = cut;
    }
  }
  best.exact = bestLength > 0 && bestLength == name.size();
  return best;
}

std::optional<SoilDictionary::Lookup> SoilDictionary::SearchBands(DictionaryFile& file,
                                                                  TextView name) {
  Load(file);
  for (const Band& band : kBands) {
    Lookup found = SearchSoilBand(file.records, name, band.lower, band.upper);
    if (found.exact) return found;
  }
  return std::nullopt;
}

Text SoilDictionary::WritableLine(const SoilRecord& record, const Text& file) const {
  std::optional<Text> line = FormatSoilRecord(record);
  if (!line) {
    throw RunFault(u"土質名「" + record[1] + u"」は、「\"」を含むため辞書に登録できません。\n" +
                   file);
  }
  return *line;
}

Text SoilDictionary::ResolveSoilCode(TextView name, TextView tag) {
  if (name.empty()) return kNoCode;
  if (const auto inMain = SearchBands(main_, name)) return inMain->code;

  SoilRecord record;
  if (const auto inExtension = SearchBands(extension_, name)) {
    record = inExtension->record;
  } else {
    record = RegisterSoilName(name, tag);
  }
  AppendToMain(record);
  EnsureMarker();
  return record[0];
}

SoilRecord SoilDictionary::RegisterSoilName(TextView name, TextView tag) {
  std::vector<Text> lines;
  double last = 0;
  std::optional<SoilRecord> registered;
  for (Text& line : SplitLines(extension_.bytes)) {
    const float value = NumOrZero(TextView(line).substr(0, 4));
    if (value < 4000) {
      last = RoundHalfEven(value);
    } else if (!registered) {
      registered = NewRecord(last, name, tag);
      lines.push_back(WritableLine(*registered, extension_.path));
    }
    lines.push_back(std::move(line));
  }
  if (!registered) {
    registered = NewRecord(last, name, tag);
    lines.push_back(WritableLine(*registered, extension_.path));
  }

  std::string bytes;
  for (const Text& line : lines) bytes += EncodeCp932(line) + "\r\n";
  // Written whole under the temporary name and renamed over the old file in one step, so the
  // extension dictionary is never absent.
  const Text temporary = dataFolder_ + kExtensionTemporaryName;
  files_.WriteWhole(temporary, bytes);
  files_.Rename(temporary, extension_.path);
  Keep(extension_, std::move(bytes));
  return *registered;
}

void SoilDictionary::AppendToMain(const SoilRecord& record) {
  Load(main_);
  // A last line without its line end is ended first, so the new record stands on its own line.
  std::string bytes = EndsWithLineEnd(main_.bytes) ? "" : "\r\n";
  bytes += EncodeCp932(WritableLine(record, main_.path)) + "\r\n";
  files_.Append(main_.path, bytes);
  Keep(main_, main_.bytes + bytes);
}

void SoilDictionary::EnsureMarker() {
  const std::filesystem::path marker = programFolder_ / EncodeUtf8(kMarkerName);
  try {
    const std::optional<Text> path = files_.Drives().ToDriveForm(marker);
    if (!path) throw FileError(FileOp::Create, DecodeUtf8(marker.string()), 0);
    files_.EnsureFile(*path);
  } catch (const FileError& error) {
    // The dictionaries are already written; only the note for other programs is missing.
    Text problem = messages::FileFailure(error);
    if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) {
      problems_.push_back(std::move(problem));
    }
  }
}

}  // namespace koris
