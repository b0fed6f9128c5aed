#include "layers/soil_dictionary.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/codec.h"
#include "platform/file_error.h"
#include "platform/path_text.h"
#include "run/messages.h"
#include "run/run_fault.h"
#include "text/digits.h"
#include "text/fields.h"
#include "text/format.h"
#include "text/line_reader.h"

namespace koris {
namespace {

constexpr char16_t kExtensionTemporaryName[] = u"XKISHITU.TMP";
constexpr char16_t kMarkerName[] = u"PATADD.txt";
constexpr char16_t kNoCode[] = u"0000";
constexpr double kRegistrationLimit = 4000;

// The worth of a line's first four characters, which places registrations.
double FourCharacterValue(TextView line) { return NumOrZero(line.substr(0, 4)); }

// The code as the right-most four characters of "0000" and the digits.
SoilRecord NewRecord(long long code, TextView name, TextView tag) {
  return {RightAlign(Digits(code), 4, u'0'), Text(name), Text(tag), Text(tag), u"    ", kNoCode};
}

// The lines of a file as bytes, cut as the decoded lines are, each ended by CR LF as a rewrite
// writes them; the offset in the result where line `point` starts goes to pointOffset.
std::string LinesEndedByCrLf(std::string_view bytes, std::size_t point, std::size_t& pointOffset) {
  std::string ended;
  ended.reserve(bytes.size() + bytes.size() / 32);
  pointOffset = std::string::npos;
  std::size_t index = 0;
  for (auto line = CutLine(bytes, 0); line; line = CutLine(bytes, line->next), ++index) {
    if (index == point) pointOffset = ended.size();
    ended += line->text;
    ended += "\r\n";
  }
  if (pointOffset == std::string::npos) pointOffset = ended.size();
  return ended;
}

// A line as a later reading of the file gives it back.
Text AsWritten(TextView line) { return DecodeCp932(EncodeCp932(line)); }

// A written record line reads back as exactly six fields: FormatSoilRecord quotes every field
// that holds a comma and refuses those a quote would cut.
SoilRecord FieldsOf(TextView writtenLine) {
  std::vector<Text> fields = LineFields(writtenLine);
  SoilRecord record;
  std::move(fields.begin(),
            fields.begin() + static_cast<std::ptrdiff_t>(std::min(fields.size(), record.size())),
            record.begin());
  return record;
}

}  // namespace

InsertionPoint FindInsertionPoint(const TextLines& lines) {
  InsertionPoint point;
  TextView lastBefore;
  for (auto line = lines.LineFrom(0); line; line = lines.LineFrom(line->next)) {
    if (!(FourCharacterValue(line->text) < kRegistrationLimit)) break;
    lastBefore = line->text;
    ++point.line;
  }
  // Blank and non-numeric lines count as 0.
  point.last = RoundHalfEven(FourCharacterValue(lastBefore));
  return point;
}

NewCodes NewCodesAfter(double last) {
  const long long next = static_cast<long long>(std::max(last, 1999.0)) + 1;
  // New names stay below 4000: no band looks up the codes from 4000 to 4999 (the bands are
  // 5000-5499, 1000-3999 and 1-999).
  if (static_cast<double>(next) >= kRegistrationLimit) return {};
  return {next, static_cast<long long>(kRegistrationLimit) - next};
}

std::optional<Text> ReadDictionaryFile(const FileSystem& files, const Text& path) {
  if (files.FileSize(path) < 0 && files.FindEntry(path, true).empty()) return std::nullopt;
  return files.ReadText(path);
}

void LoadSoilDictionary(FileSystem& files, TextView dataFolder) {
  files.EnsureFile(Text(dataFolder) + kMainDictionaryName);
}

void CheckSoilDictionary(const FileSystem& files, TextView dataFolder) {
  const Text path = Text(dataFolder) + kMainDictionaryName;
  // Something under the name that is no file: making sure of it would fail.
  if (files.FileSize(path) < 0 && !files.FindEntry(path, true).empty()) {
    throw FileError(FileOp::Create, path, EISDIR);
  }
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

SoilDictionary::SoilDictionary(FileSystem& files, Text dataFolder,
                               std::filesystem::path markerFolder,
                               std::optional<std::vector<TextView>> names)
    : files_(files),
      dataFolder_(std::move(dataFolder)),
      mainPath_(dataFolder_ + kMainDictionaryName),
      extensionPath_(dataFolder_ + kExtensionDictionaryName),
      markerFolder_(std::move(markerFolder)),
      names_(std::move(names)) {}

void SoilDictionary::LoadMain() {
  if (main_.index) return;
  if (Kept()) main_.stamp = files_.Stamp(mainPath_);
  // A missing file reads as the empty file a run makes of it before its first lookup, so a
  // check, which makes nothing, finds what the run would.
  std::optional<Text> text = ReadDictionaryFile(files_, mainPath_);
  auto lines =
      std::make_shared<const TextLines>(text ? TextLines::FromText(std::move(*text)) : TextLines());
  main_.index.emplace(std::move(lines), SoilRecordIndex::kEveryLine, names_);
}

bool SoilDictionary::MainAsLastSeen() const {
  return main_.index && files_.Stamp(mainPath_) == main_.stamp;
}

std::optional<Text> SoilDictionary::MainCode(TextView name) const {
  const auto record = main_.index->FindExact(name);
  if (!record) return std::nullopt;
  return Text((*record)[0]);
}

std::optional<long long> SoilDictionary::CodesLeft() const {
  if (!extension_.index) return std::nullopt;
  return NewCodesAfter(extension_.last).left;
}

void SoilDictionary::Refresh() {
  if (main_.index && files_.Stamp(mainPath_) != main_.stamp) main_ = MainFile();
  if (extension_.index && files_.Stamp(extensionPath_) != extension_.stamp) {
    extension_ = ExtensionFile();
  }
  registered_.clear();
  problems_.clear();
}

void SoilDictionary::LoadExtension() {
  if (extension_.index) return;
  ExtensionFile& file = extension_;
  if (Kept()) file.stamp = files_.Stamp(extensionPath_);
  const std::string bytes = files_.ReadBytes(extensionPath_);
  // The decoded lines are the byte lines: no line end is part of a double-byte character.
  auto lines = std::make_shared<const TextLines>(TextLines::FromBytes(bytes));
  const InsertionPoint point = FindInsertionPoint(*lines);
  file.last = point.last;
  file.bytes = LinesEndedByCrLf(bytes, point.line, file.pointOffset);
  file.index.emplace(std::move(lines), point.line, names_);
}

Text SoilDictionary::WritableLine(const SoilRecord& record, const Text& file) const {
  std::optional<Text> line = FormatSoilRecord(record);
  if (!line) {
    throw RunFault(messages::UnwritableSoilName(record[1], file), file);
  }
  return *line;
}

Text SoilDictionary::ResolveSoilCode(TextView name, TextView tag) {
  if (name.empty()) return kNoCode;
  LoadMain();
  if (const auto inMain = main_.index->FindExact(name)) return Text((*inMain)[0]);

  LoadExtension();
  SoilRecord record;
  NameSource source = NameSource::NewCode;
  if (const auto inExtension = extension_.index->FindExact(name)) {
    std::copy(inExtension->begin(), inExtension->end(), record.begin());
    source = NameSource::CopiedFromExtension;
  } else {
    record = RegisterSoilName(name, tag);
  }
  AppendToMain(record);
  registered_.push_back({Text(name), record[0], source});
  return record[0];
}

SoilRecord SoilDictionary::RegisterSoilName(TextView name, TextView tag) {
  ExtensionFile& file = extension_;
  const NewCodes codes = NewCodesAfter(file.last);
  // Past 3999 the name would be registered again at every later layer, and different names would
  // share the code.
  if (!codes.next) {
    throw SoilCodesExhausted(messages::NoFreeSoilCode(name, file.last, extensionPath_),
                             extensionPath_);
  }
  SoilRecord record = NewRecord(*codes.next, name, tag);
  std::string line = EncodeCp932(WritableLine(record, extensionPath_));
  const Text written = DecodeCp932(line);
  const double value = FourCharacterValue(written);
  const bool afterPoint = !(value < kRegistrationLimit);
  file.index->Insert(FieldsOf(written), afterPoint);
  if (afterPoint) {
    file.addedAfter.push_back(std::move(line));
  } else {
    file.addedBefore.push_back(std::move(line));
    file.last = RoundHalfEven(value);
  }
  return record;
}

void SoilDictionary::AppendToMain(const SoilRecord& record) {
  Text line = WritableLine(record, mainPath_);
  main_.index->Insert(FieldsOf(AsWritten(line)), false);
  main_.appended.push_back(std::move(line));
}

void SoilDictionary::Save() {
  SaveExtension();
  SaveMain();
}

void SoilDictionary::SaveExtension() {
  ExtensionFile& file = extension_;
  if (file.addedBefore.empty() && file.addedAfter.empty()) return;
  std::string added;
  const auto add = [&added](std::string_view line) {
    added += line;
    added += "\r\n";
  };
  std::for_each(file.addedBefore.begin(), file.addedBefore.end(), add);
  std::for_each(file.addedAfter.rbegin(), file.addedAfter.rend(), add);
  const std::string_view kept = file.bytes;
  std::string bytes;
  bytes.reserve(kept.size() + added.size());
  bytes.append(kept.substr(0, file.pointOffset))
      .append(added)
      .append(kept.substr(file.pointOffset));

  // Written whole under the temporary name and renamed over the old file in one step, so the
  // extension dictionary is never absent.
  const Text temporary = dataFolder_ + kExtensionTemporaryName;
  files_.WriteWhole(temporary, bytes);
  try {
    files_.Rename(temporary, extensionPath_);
  } catch (const FileError&) {
    // The old file is still whole; a leftover copy beside it would only mislead.
    RemoveQuietly(temporary);
    throw;
  }
  if (Kept()) file.stamp = files_.Stamp(extensionPath_);
  file.bytes = std::move(bytes);
  file.pointOffset += added.size();
  file.addedBefore.clear();
  file.addedAfter.clear();
}

void SoilDictionary::RemoveQuietly(const Text& path) {
  try {
    files_.Remove(path);
  } catch (const FileError&) {
    // Already gone when the rename itself went through and only the folder sync failed.
  }
}

void SoilDictionary::SaveMain() {
  if (main_.appended.empty()) return;
  std::string added;
  for (const Text& line : main_.appended) {
    AppendCp932(line, added);
    added += "\r\n";
  }
  // Replaced whole rather than appended to, so a run killed while writing cannot leave a torn
  // last line. The file is copied as it stands, which the lock keeps as this run read it.
  const std::unique_ptr<WholeFile> writer = files_.CreateWhole(mainPath_);
  char last = '\n';
  files_.ReadPieces(mainPath_, [&](std::string_view piece, std::size_t) {
    writer->Write(piece);
    last = piece.back();
  });
  // A last line without its line end is ended first, so the first new record stands on its own
  // line.
  if (last != '\n' && last != '\r') added.insert(0, "\r\n");
  writer->Write(added);
  writer->Commit();
  // A kept dictionary tells its own writing from another program's by the stamp.
  if (Kept()) main_.stamp = files_.Stamp(mainPath_);
  main_.appended.clear();
  EnsureMarker();
}

void SoilDictionary::EnsureMarker() {
  const std::filesystem::path marker = markerFolder_ / PathFromText(kMarkerName);
  try {
    const std::optional<Text> path = files_.Drives().ToDriveForm(marker);
    if (!path) throw FileError(FileOp::Create, TextFromPath(marker), 0);
    files_.EnsureFile(*path);
  } catch (const FileError& error) {
    // The dictionaries are already written; only the note for other programs is missing.
    const bool noted =
        std::any_of(problems_.begin(), problems_.end(),
                    [&](const RunProblem& problem) { return problem.file == error.path; });
    if (!noted) problems_.push_back(FileProblem(error));
  }
}

}  // namespace koris
