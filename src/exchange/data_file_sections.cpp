#include "exchange/data_file_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>

#include "exchange/import_messages.h"
#include "exchange/text_forms.h"
#include "run/messages.h"
#include "run/run_fault.h"
#include "text/fields.h"

namespace koris {
namespace {

constexpr long long kMaxCount = 32767;
// What the exchange format writes for a level that was not measured: -99.99 or 999.99 (however
// many zeros follow); and the words a level or its remark says there was no water with.
constexpr double kNotMeasured[] = {-99.99, 999.99};
constexpr char16_t kNoWaterText[] = u"水位無し";
constexpr TextView kNoWaterWords[] = {u"水位無し", u"水位なし"};

// The header lines of a date of the survey.
struct DateLines {
  HeaderLine year;  // the era year
  HeaderLine month;
  HeaderLine day;
};
constexpr DateLines kSurveyStart{HeaderLine::SurveyStartYear, HeaderLine::SurveyStartMonth,
                                 HeaderLine::SurveyStartDay};
constexpr DateLines kSurveyEnd{HeaderLine::SurveyEndYear, HeaderLine::SurveyEndMonth,
                               HeaderLine::SurveyEndDay};

// A field of a record that cannot be read: the record is left out.
struct UnreadableField {
  TextView element;
  Text text;
};

class SectionBuilder {
 public:
  SectionBuilder(const BoringLog& log, const HeaderMap& map, const Text& file)
      : log_(log), map_(map), file_(file), versions_(VersionsTriedFor(log.version)) {}

  ImportedSections Build() {
    // In the order they are written, each built after the one before, so are their problems.
    DataFileSection sections[] = {HeaderSection(), LayerSection(), TestSection(), RemarkSection(),
                                  WaterSection()};
    for (DataFileSection& section : sections) Keep(std::move(section));
    return std::move(result_);
  }

 private:
  // A section with lines; one without is left out.
  void Keep(DataFileSection section) {
    if (section.lines.empty()) return;
    if (section.count > kMaxCount) throw RunFault(import_messages::TooLarge(file_), file_);
    result_.sections.push_back(std::move(section));
  }

  FoundField Field(const XmlRecord& record, TextView RecordNames::*member) const {
    return FieldOf(record, log_.version, member);
  }

  static Text Depth(const FoundField& field) {
    auto depth = DepthText(field.text);
    if (!depth) throw UnreadableField{field.element, Text(field.text)};
    return *depth;
  }

  static Text Count(TextView element, TextView text, bool inTenths = false) {
    if (text.empty()) return Text();
    auto count = WholeNumber(text, inTenths);
    if (!count) throw UnreadableField{element, Text(text)};
    return *count;
  }

  // Runs read, which reads the record's fields; a record with one that cannot be read is left
  // out and reported. False when it was left out.
  template <typename Read>
  bool ReadRecord(const XmlRecord& record, Read&& read) {
    try {
      read();
      return true;
    } catch (const UnreadableField& field) {
      Note(import_messages::RecordLeftOut(file_, record.element, record.position, field.element,
                                          field.text),
           ProblemTopic::RecordLeftOut);
      return false;
    }
  }

  TextView HeaderText(const std::vector<Text>& paths) const {
    for (const Text& path : paths) {
      if (log_.header.contains(path)) return log_.Header(path);
    }
    return {};
  }

  // "$Z": the map's lines, and the import's own: the dates of the survey (era year, month, day)
  // and the elevation with its sign.
  DataFileSection HeaderSection() {
    std::vector<Text> lines(kHeaderLines);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = OneLine(HeaderText(map_.paths[i]));
    FillDate(lines, kSurveyStart, &HeaderPaths::startDate, &HeaderPaths::start);
    FillDate(lines, kSurveyEnd, &HeaderPaths::endDate, &HeaderPaths::end);
    const TextView elevationPath = HeaderPathsOf(log_.version).elevation;
    const TextView elevation = log_.Header(elevationPath);
    if (!elevation.empty()) {
      if (IsNumber(elevation)) {
        lines[IndexOf(HeaderLine::GroundElevation)] =
            (elevation[0] == u'-' || elevation[0] == u'+' ? u"" : u"+") + Text(elevation);
      } else {
        Note(import_messages::HeaderNotANumber(file_, LastName(elevationPath), elevation),
             ProblemTopic::NotANumber);
      }
    }
    return {u'Z', kHeaderLines, std::move(lines)};
  }

  static TextView LastName(TextView path) { return path.substr(path.rfind(u'/') + 1); }

  // The era year, month and day of the survey's start or end, each where the date knows it, from a
  // date of one element or (1.10) of three, whichever the file holds, the declared version's form
  // first.
  void FillDate(std::vector<Text>& lines, const DateLines& at, TextView HeaderPaths::*datePath,
                std::array<TextView, 3> HeaderPaths::*partPaths) {
    for (const DtdVersion version : versions_) {
      const HeaderPaths& paths = HeaderPathsOf(version);
      const TextView whole = paths.*datePath;
      if (!whole.empty()) {
        const TextView text = log_.Header(whole);
        if (text.empty()) continue;
        const auto date = DateOf(text);
        if (!date) {
          return Note(import_messages::BadDate(file_, LastName(whole), text),
                      ProblemTopic::UnreadableDate);
        }
        return WriteDate(lines, at, LastName(whole), *date);
      }
      const std::array<TextView, 3>& parts = paths.*partPaths;
      if (std::all_of(parts.begin(), parts.end(),
                      [&](TextView path) { return log_.Header(path).empty(); })) {
        continue;
      }
      Date date;
      int* const values[] = {&date.year, &date.month, &date.day};
      constexpr int kMax[] = {9999, 12, 31};
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const TextView text = log_.Header(parts[i]);
        const auto value = DatePart(text, kMax[i]);
        if (!value) {
          return Note(import_messages::BadDate(file_, LastName(parts[i]), text),
                      ProblemTopic::UnreadableDate);
        }
        *values[i] = *value;
      }
      return WriteDate(lines, at, LastName(parts[0]), date);
    }
  }

  void WriteDate(std::vector<Text>& lines, const DateLines& at, TextView element,
                 const Date& date) {
    if (date.year != 0) {
      const auto era = EraYearOf(date.year);
      if (!era) {
        return Note(import_messages::YearOutOfRange(file_, element, date.year),
                    ProblemTopic::YearOutOfRange);
      }
      lines[IndexOf(at.year)] = messages::Number(*era);
    }
    if (date.month != 0) lines[IndexOf(at.month)] = messages::Number(date.month);
    if (date.day != 0) lines[IndexOf(at.day)] = messages::Number(date.day);
  }

  // "$A": a record at every depth where a layer or a colour interval ends, in depth order. A
  // colour's end inside a layer is a record without a name, which writes no layer line and still
  // carries its colour.
  DataFileSection LayerSection() {
    struct Boundary {
      Text depth;
      Text name;
      Text symbol;
      bool layer = false;
    };
    std::map<double, Boundary> boundaries;
    for (const XmlRecord& layer : log_.layers) {
      ReadRecord(layer, [&] {
        const Text depth = Depth(Field(layer, &RecordNames::layerBottom));
        const TextView name = Field(layer, &RecordNames::layerName).text;
        // An empty name element is a layer the log leaves unnamed; no name element at all is a
        // name under an element this import does not know.
        const std::vector<TextView> nameElements = NamesOf(log_.version, &RecordNames::layerName);
        if (std::none_of(nameElements.begin(), nameElements.end(),
                         [&](TextView element) { return layer.Holds(element); })) {
          Note(import_messages::LayerWithoutName(file_, layer.element, layer.position, depth,
                                                 nameElements),
               ProblemTopic::LayerWithoutName);
        }
        const TextView symbol = Field(layer, &RecordNames::layerSymbol).text;
        Boundary& boundary = boundaries[NumOrZero(depth)];
        if (!boundary.layer) {
          boundary = {depth, OneLine(name), symbol.empty() ? Text() : u"@" + OneLine(symbol), true};
        }
      });
    }
    std::map<double, Text> colours;  // by bottom depth
    for (const XmlRecord& colour : log_.colours) {
      ReadRecord(colour, [&] {
        const Text depth = Depth(Field(colour, &RecordNames::colourBottom));
        const double bottom = NumOrZero(depth);
        colours.emplace(bottom, OneLine(Field(colour, &RecordNames::colourName).text));
        boundaries.emplace(bottom, Boundary{depth, {}, {}, false});
      });
    }
    std::vector<Text> lines;
    for (const auto& [bottom, boundary] : boundaries) {
      const auto colour = colours.lower_bound(bottom);
      lines.push_back(boundary.depth);
      lines.push_back(boundary.name);
      lines.push_back(boundary.symbol);
      lines.push_back(colour == colours.end() ? Text() : colour->second);
      lines.push_back(Text());
      lines.push_back(Text());
    }
    return {u'A', static_cast<long long>(boundaries.size()), std::move(lines)};
  }

  // A reading as "blows/penetration", the blows alone without a penetration, empty without both.
  static Text Reading(TextView blowsElement, TextView penetrationElement, const XmlRecord& test,
                      bool inTenths) {
    const Text blows = Count(blowsElement, test.Field(blowsElement));
    const Text penetration = Count(penetrationElement, test.Field(penetrationElement), inTenths);
    if (penetration.empty()) return blows;
    return blows + u"/" + penetration;
  }

  // The names of a test's readings: the first version whose increments the test holds, the
  // declared version's first, so the unit of the penetrations goes with the names found.
  const RecordNames& TestNames(const XmlRecord& test) const {
    for (const DtdVersion version : versions_) {
      const RecordNames& names = RecordNamesOf(version);
      for (std::size_t i = 0; i < 3; ++i) {
        if (!test.Field(names.incrementBlows[i]).empty() ||
            !test.Field(names.incrementPenetration[i]).empty()) {
          return names;
        }
      }
    }
    return RecordNamesOf(versions_[0]);
  }

  // "$C": per test its start depth, the whole test and its three increments.
  DataFileSection TestSection() {
    std::vector<Text> lines;
    long long count = 0;
    for (const XmlRecord& test : log_.tests) {
      std::vector<Text> record;
      const bool read = ReadRecord(test, [&] {
        const RecordNames& names = TestNames(test);
        record.push_back(Depth(Field(test, &RecordNames::testStart)));
        record.push_back(
            Reading(names.totalBlows, names.totalPenetration, test, names.millimetres));
        for (std::size_t i = 0; i < 3; ++i) {
          record.push_back(Reading(names.incrementBlows[i], names.incrementPenetration[i], test,
                                   names.millimetres));
        }
        record.push_back(Text());
      });
      if (!read) continue;
      lines.insert(lines.end(), std::make_move_iterator(record.begin()),
                   std::make_move_iterator(record.end()));
      ++count;
    }
    return {u'C', count, std::move(lines)};
  }

  // "$K": the stage writes each record at the depth line of the record before it, so a record's
  // depth line holds where the next remark starts; a first remark below 0 gets a record without
  // text before it, which writes nothing. Remarks without text are left out.
  DataFileSection RemarkSection() {
    struct Remark {
      Text top;
      Text bottom;
      std::vector<Text> lines;
    };
    std::vector<Remark> remarks;
    for (const XmlRecord& record : log_.remarks) {
      const TextView text = Field(record, &RecordNames::remarkText).text;
      if (text.empty()) continue;
      ReadRecord(record, [&] {
        Text top = Depth(Field(record, &RecordNames::remarkTop));
        Text bottom = Depth(Field(record, &RecordNames::remarkBottom));
        remarks.push_back({std::move(top), std::move(bottom), RemarkLines(text)});
      });
    }
    std::vector<Text> lines;
    long long textLines = 0;
    if (remarks.empty()) return {u'K', 0, std::move(lines)};
    const Text terminator(1, u'\t');
    if (remarks.front().top != u"0.00") {
      lines.insert(lines.end(), {remarks.front().top, Text(), terminator});
    }
    for (std::size_t i = 0; i < remarks.size(); ++i) {
      lines.push_back(i + 1 < remarks.size() ? remarks[i + 1].top : remarks[i].bottom);
      lines.push_back(Text());
      for (Text& line : remarks[i].lines) lines.push_back(std::move(line));
      textLines += static_cast<long long>(remarks[i].lines.size());
      lines.push_back(terminator);
    }
    return {u'K', textLines, std::move(lines)};
  }

  // "month/day" as far as the date knows it ("3/" for a month alone); empty for no date or a
  // date that cannot be read, which is reported.
  Text WaterDate(const XmlRecord& water) {
    Date date;
    const FoundField whole = Field(water, &RecordNames::waterDate);
    if (!whole.text.empty()) {
      const auto read = DateOf(whole.text);
      if (!read) {
        Note(import_messages::BadDate(file_, whole.element, whole.text),
             ProblemTopic::UnreadableDate);
        return Text();
      }
      date = *read;
    } else {
      const FoundField month = Field(water, &RecordNames::waterMonth);
      const FoundField day = Field(water, &RecordNames::waterDay);
      const auto monthValue = DatePart(month.text, 12);
      const auto dayValue = DatePart(day.text, 31);
      if (!monthValue || !dayValue) {
        const FoundField& bad = monthValue ? day : month;
        Note(import_messages::BadDate(file_, bad.element, bad.text), ProblemTopic::UnreadableDate);
        return Text();
      }
      date = {0, *monthValue, *dayValue};
    }
    return MonthDay(date);
  }

  // A level that says there was no water: a level not measured, the words for it in place of a
  // level, or a remark on the kind of level that says so.
  bool SaysNoWater(const XmlRecord& water, TextView level) const {
    if (IsNumber(level)) {
      const double value = NumOrZero(level);
      for (const double sentinel : kNotMeasured) {
        if (std::abs(value - sentinel) < 0.001) return true;
      }
    }
    if (level == kNoWaterText) return true;
    const TextView remark = Field(water, &RecordNames::waterKindRemark).text;
    return std::any_of(std::begin(kNoWaterWords), std::end(kNoWaterWords),
                       [&](TextView words) { return remark.find(words) != TextView::npos; });
  }

  // "$W": "level,month/day" per measured level; a level not measured or no water left out.
  DataFileSection WaterSection() {
    std::vector<Text> lines;
    for (const XmlRecord& water : log_.waters) {
      const FoundField level = Field(water, &RecordNames::waterLevel);
      if (level.text.empty() || SaysNoWater(water, level.text)) continue;
      ReadRecord(water, [&] {
        const auto written = LevelText(level.text);
        if (!written) throw UnreadableField{level.element, Text(level.text)};
        const Text date = WaterDate(water);
        lines.push_back(*written + u"," + (date.empty() ? Text(u"\"\"") : date));
      });
    }
    const auto count = static_cast<long long>(lines.size());
    return {u'W', count, std::move(lines)};
  }

  void Note(Text message, ProblemTopic topic) {
    result_.problems.push_back({.message = std::move(message), .file = file_, .topic = topic});
  }

  const BoringLog& log_;
  const HeaderMap& map_;
  const Text& file_;
  const std::array<DtdVersion, 4> versions_;  // the names tried, the declared version's first
  ImportedSections result_;
};

}  // namespace

ImportedSections SectionsOf(const BoringLog& log, const HeaderMap& map, const Text& file) {
  return SectionBuilder(log, map, file).Build();
}

}  // namespace koris
