/*
 * Builds a BoringLog as a streaming XML handler. The first element must be the boring root, and
 * its version attribute picks the element names tried. After that, the handler keeps a stack and a
 * slash-joined path of the open elements. Direct children of the core element whose names match a
 * record kind become records. Inside a record, each element without children becomes a field.
 * Outside records, an element is captured when its path is a wanted header path. Text limits throw
 * RunFault, and characters without a code page 932 form are collected as problems.
 */
#include "exchange/boring_collector.h"

#include <algorithm>

#include "exchange/import_messages.h"
#include "exchange/text_forms.h"
#include "platform/codec.h"
#include "run/run_fault.h"

namespace koris {
namespace {

// Far beyond any real file (a remark of a few hundred characters, a few hundred records), small
// enough that a huge file is refused long before memory runs short.
constexpr std::size_t kMaxElementText = 64 * 1024;
constexpr std::size_t kMaxKeptText = 8 * 1024 * 1024;
// A section's count must fit 16 bits.
constexpr std::size_t kMaxRecords = 32767;

// The depth of a record of コア情報 and of its fields, counted from the root's children. A
// table of items nests its rows a level deeper: every element without children below the record
// is a field, in document order.
constexpr std::size_t kRecordDepth = 2;
constexpr std::size_t kFieldDepth = 3;

// Each kind of record kept, by its name and where the log keeps it.
constexpr std::pair<TextView RecordNames::*, std::vector<XmlRecord> BoringLog::*> kKept[] = {
    {&RecordNames::layer, &BoringLog::layers},
    {&RecordNames::colour, &BoringLog::colours},
    {&RecordNames::remark, &BoringLog::remarks},
    {&RecordNames::test, &BoringLog::tests},
    {&RecordNames::water, &BoringLog::waters},
    {&RecordNames::soilClass, &BoringLog::soilClasses},
    {&RecordNames::state, &BoringLog::states},
    {&RecordNames::sample, &BoringLog::samples},
    {&RecordNames::drilling, &BoringLog::drilling},
    {&RecordNames::remarkRule, &BoringLog::remarkRules},
    {&RecordNames::loadingTest, &BoringLog::loadingTests},
    {&RecordNames::permeabilityTest, &BoringLog::permeabilityTests},
    {&RecordNames::lugeonTest, &BoringLog::lugeonTests},
    {&RecordNames::pWaveTest, &BoringLog::pWaveTests},
    {&RecordNames::sWaveTest, &BoringLog::sWaveTests},
    {&RecordNames::otherTest, &BoringLog::otherTests},
    {&RecordNames::loggingResult, &BoringLog::loggingResults},
};

}  // namespace

BoringCollector::BoringCollector(const HeaderMap& map, Text file) : file_(std::move(file)) {
  // The wanted set holds every path of every header line in the map, merged with no duplicates.
  for (const std::vector<Text>& paths : map.paths) wanted_.insert(paths.begin(), paths.end());
}

void BoringCollector::StartRoot(TextView name, const std::vector<XmlAttribute>& attributes) {
  // If the version attribute is repeated the last one wins, and a missing one leaves versionText
  // empty for VersionNamed to judge.
  if (name != kRootElement) throw RunFault(import_messages::NotBoringFile(file_, name), file_);
  TextView versionText;
  for (const XmlAttribute& attribute : attributes) {
    if (attribute.name == kVersionAttribute) versionText = attribute.value;
  }
  const auto version = VersionNamed(versionText);
  if (!version) throw RunFault(import_messages::UnknownVersion(file_, versionText), file_);
  log_.version = *version;
  for (const DtdVersion tried : VersionsTriedFor(*version)) {
    // The header paths of every version tried are wanted, so that BoringLog::HeaderOf can fall
    // back on any of them.
    for (const TextView path : HeaderPathsOf(tried).All()) wanted_.insert(Text(path));
  }
  rooted_ = true;
}

std::vector<XmlRecord>* BoringCollector::RecordsNamed(TextView name) {
  // The first match wins: within each version, the kept kinds are checked before the rock class
  // tables and intervals, then the measures. Null means the element is not a record, so nothing
  // below it becomes a field.
  for (const DtdVersion version : VersionsTriedFor(log_.version)) {
    const RecordNames& names = RecordNamesOf(version);
    for (const auto& [record, kept] : kKept) {
      if (name == names.*record) return &(log_.*kept);
    }
    for (std::size_t kind = 0; kind < kRockClassKinds; ++kind) {
      if (name == names.classes[kind].table) return &log_.classTables[kind];
      if (name == names.classes[kind].interval) return &log_.classIntervals[kind];
    }
    for (std::size_t measure = 0; measure < kCoreMeasures; ++measure) {
      if (name == names.measures[measure].record) return &log_.measures[measure];
    }
  }
  return nullptr;
}

// A record without any text is a form's placeholder, no record at all.
void BoringCollector::EndRecord() {
  const auto& fields = records_->back().fields;
  // all_of is true for a record with no fields at all, so a record element with no children is
  // dropped too. Its position number stays used up.
  const bool placeholder = std::all_of(fields.begin(), fields.end(),
                                       [](const auto& field) { return field.second.empty(); });
  if (placeholder) records_->pop_back();
  records_ = nullptr;
}

void BoringCollector::StartElement(TextView name, const std::vector<XmlAttribute>& attributes) {
  if (!rooted_) {
    StartRoot(name, attributes);
    return;
  }
  open_.emplace_back(name);
  if (!path_.empty()) path_ += u'/';
  path_ += name;
  // Clearing here means that a parent's own text before its first child is discarded.
  capturing_ = false;
  // open_[0] is the element just below the root, so records are only the direct children of the
  // core element.
  if (open_.size() == kRecordDepth && open_[0] == kCoreElement) {
    records_ = RecordsNamed(name);
    if (records_) {
      // The check comes before the push, so a kind holds at most kMaxRecords records.
      if (records_->size() >= kMaxRecords) throw RunFault(import_messages::TooLarge(file_), file_);
      // Positions count every element of that name from 1, dropped placeholders included, so they
      // match the element's place in the document.
      const auto position = positions_.try_emplace(Text(name), 0).first;
      records_->push_back({Text(name), ++position->second, {}});
    }
  }
  const bool field = records_ && open_.size() >= kFieldDepth;
  // Header text is captured only on the first occurrence of a path, so the first text wins.
  capturing_ = field || (wanted_.contains(path_) && !log_.header.contains(path_));
  captured_.clear();
}

void BoringCollector::Characters(TextView text) {
  if (!capturing_) return;
  // Text may arrive in several pieces, so the limit applies to the element's total.
  if (captured_.size() + text.size() > kMaxElementText) {
    throw RunFault(import_messages::TooLarge(file_), file_);
  }
  captured_ += text;
}

void BoringCollector::EndElement(TextView name) {
  // This is the root's own end, which has no entry in open_.
  if (open_.empty()) return;
  if (capturing_) {
    Text text = ElementText(captured_);
    // Header texts count towards the total kept as well.
    Keep(name, text);
    if (records_ && open_.size() >= kFieldDepth) {
      records_->back().fields.emplace_back(Text(name), std::move(text));
    } else {
      // emplace never replaces, which matches the first-wins rule in StartElement.
      log_.header.emplace(path_, std::move(text));
    }
  }
  if (open_.size() == kRecordDepth && records_) EndRecord();
  // Resetting here means that a parent closing after its children captures nothing, so only leaf
  // elements become fields.
  capturing_ = false;
  captured_.clear();
  open_.pop_back();
  // The name is removed with its separating slash unless it was the only open element. For
  // example, with path a/b, ending b leaves a, because open_ still holds a after the pop.
  path_.resize(path_.size() - std::min(path_.size(), name.size() + (open_.empty() ? 0 : 1)));
}

void BoringCollector::Keep(TextView element, Text& text) {
  kept_ += text.size();
  // kept_ sums every text kept, fields and header alike, across the whole file.
  if (kept_ > kMaxKeptText) throw RunFault(import_messages::TooLarge(file_), file_);
  NoteCharactersWithoutForm(element, text);
}

void BoringCollector::NoteCharactersWithoutForm(TextView element, TextView text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A surrogate pair is one character, and never one of code page 932.
    const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    const TextView character = text.substr(i, pair ? 2 : 1);
    if (pair) ++i;
    // ASCII characters are passed over without encoding. Other characters are noted only when
    // EncodeCp932 returns the two bytes compared with.
    if (character[0] < 0x80 || EncodeCp932(character) != "\xFC\xFC") continue;
    // A newline cannot appear in an XML element name, so each key stands for exactly one element
    // and character pair, and each pair is reported once.
    const Text key = Text(element) + u'\n' + Text(character);
    if (!noted_.insert(key).second) continue;
    problems_.push_back({.message = import_messages::NoCp932Form(file_, element, character),
                         .file = file_,
                         .topic = ProblemTopic::NoCp932Form});
  }
}

}  // namespace koris
