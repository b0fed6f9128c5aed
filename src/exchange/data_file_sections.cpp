#include "exchange/data_file_sections.h"

#include <algorithm>
#include <map>

#include "exchange/import_messages.h"
#include "exchange/text_forms.h"
#include "run/messages.h"
#include "run/run_fault.h"
#include "text/fields.h"

namespace koris {
namespace {

constexpr long long kMaxCount = 32767;
// What the exchange format writes for a level that was not measured.
constexpr char16_t kNoWater[] = u"-99.99";
constexpr char16_t kNoWaterText[] = u"水位無し";

class SectionBuilder {
 public:
  SectionBuilder(const BoringLog& log, const HeaderMap& map, const Text& file)
      : log_(log), map_(map), file_(file), names_(RecordNamesOf(log.version)) {}

  ImportedSections Build() {
    Add(u'Z', kHeaderLines, HeaderLines());
    Add(u'A', -1, LayerLines());
    Add(u'C', -1, TestLines());
    auto [remarkLines, textLines] = RemarkLinesAndCount();
    Add(u'K', textLines, std::move(remarkLines));
    Add(u'W', -1, WaterLines());
    return std::move(result_);
  }

 private:
  // A section with its lines; a count of -1 counts the records, made of recordLines_ lines each.
  void Add(char16_t marker, long long count, std::vector<Text> lines) {
    if (lines.empty()) return;
    if (count < 0) count = records_;
    if (count > kMaxCount) throw RunFault(import_messages::TooLarge(file_), file_);
    result_.sections.push_back({marker, count, std::move(lines)});
  }

  Text Depth(TextView element, TextView text) const {
    auto depth = DepthText(text);
    if (!depth) throw RunFault(import_messages::NotANumber(file_, element, text), file_);
    return *depth;
  }

  Text Count(TextView element, TextView text, bool inTenths = false) const {
    if (text.empty()) return Text();
    auto count = WholeNumber(text, inTenths);
    if (!count) throw RunFault(import_messages::NotANumber(file_, element, text), file_);
    return *count;
  }

  TextView HeaderText(const std::vector<Text>& paths) const {
    for (const Text& path : paths) {
      if (log_.header.contains(path)) return log_.Header(path);
    }
    return {};
  }

  // "$Z": the map's lines, and the import's own: the dates of the survey (era year, month, day)
  // and the elevation with its sign.
  std::vector<Text> HeaderLines() {
    std::vector<Text> lines(kHeaderLines);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = OneLine(HeaderText(map_.paths[i]));
    const HeaderPaths& paths = HeaderPathsOf(log_.version);
    FillDate(lines, 6, paths.startDate, paths.start);
    FillDate(lines, 9, paths.endDate, paths.end);
    const TextView elevation = log_.Header(paths.elevation);
    if (!elevation.empty()) {
      if (!IsNumber(elevation)) {
        throw RunFault(import_messages::NotANumber(file_, LastName(paths.elevation), elevation),
                       file_);
      }
      lines[12] = (elevation[0] == u'-' || elevation[0] == u'+' ? u"" : u"+") + Text(elevation);
    }
    return lines;
  }

  static TextView LastName(TextView path) { return path.substr(path.rfind(u'/') + 1); }

  void FillDate(std::vector<Text>& lines, std::size_t first, TextView datePath,
                const std::array<TextView, 3>& partPaths) {
    std::optional<Date> date;
    TextView element;
    TextView text;
    if (!datePath.empty()) {
      element = LastName(datePath);
      text = log_.Header(datePath);
      date = DateOf(text);
    } else {
      element = LastName(partPaths[0]);
      text = log_.Header(partPaths[0]);
      const auto year = DatePart(text, 9999);
      const auto month = DatePart(log_.Header(partPaths[1]), 12);
      const auto day = DatePart(log_.Header(partPaths[2]), 31);
      if (year && month && day) date = Date{*year, *month, *day};
    }
    if (text.empty()) return;
    if (!date) {
      Note(import_messages::BadDate(file_, element, text));
      return;
    }
    const auto era = EraYearOf(date->year);
    if (!era) {
      Note(import_messages::YearOutOfRange(file_, element, date->year));
      return;
    }
    lines[first - 1] = messages::Number(*era);
    lines[first] = messages::Number(date->month);
    lines[first + 1] = messages::Number(date->day);
  }

  // "$A": a record at every depth where a layer or a colour interval ends, in depth order. A
  // colour's end inside a layer is a record without a name, which writes no layer line and still
  // carries its colour.
  std::vector<Text> LayerLines() {
    struct Boundary {
      Text depth;
      const XmlRecord* layer = nullptr;
    };
    std::map<double, Boundary> boundaries;
    for (const XmlRecord& layer : log_.layers) {
      const Text depth = Depth(names_.layerBottom, layer.Field(names_.layerBottom));
      Boundary& boundary = boundaries[NumOrZero(depth)];
      if (!boundary.layer) boundary = {depth, &layer};
    }
    std::map<double, Text> colours;  // by bottom depth
    for (const XmlRecord& colour : log_.colours) {
      const Text depth = Depth(names_.colourBottom, colour.Field(names_.colourBottom));
      const double bottom = NumOrZero(depth);
      colours.emplace(bottom, OneLine(colour.Field(names_.colourName)));
      boundaries.emplace(bottom, Boundary{depth, nullptr});
    }
    std::vector<Text> lines;
    for (const auto& [bottom, boundary] : boundaries) {
      const auto colour = colours.lower_bound(bottom);
      lines.push_back(boundary.depth);
      lines.push_back(boundary.layer ? OneLine(boundary.layer->Field(names_.layerName)) : Text());
      const TextView symbol = boundary.layer && !names_.layerSymbol.empty()
                                  ? boundary.layer->Field(names_.layerSymbol)
                                  : TextView();
      lines.push_back(symbol.empty() ? Text() : u"@" + OneLine(symbol));
      lines.push_back(colour == colours.end() ? Text() : colour->second);
      lines.push_back(Text());
      lines.push_back(Text());
    }
    records_ = static_cast<long long>(boundaries.size());
    return lines;
  }

  // A reading as "blows/penetration", the blows alone without a penetration, empty without both.
  Text Reading(TextView blowsElement, TextView penetrationElement, const XmlRecord& test,
               bool inTenths) const {
    const Text blows = Count(blowsElement, test.Field(blowsElement));
    const Text penetration = Count(penetrationElement, test.Field(penetrationElement), inTenths);
    if (penetration.empty()) return blows;
    return blows + u"/" + penetration;
  }

  // "$C": per test its start depth, the whole test and its three increments.
  std::vector<Text> TestLines() {
    std::vector<Text> lines;
    for (const XmlRecord& test : log_.tests) {
      lines.push_back(Depth(names_.testStart, test.Field(names_.testStart)));
      lines.push_back(
          Reading(names_.totalBlows, names_.totalPenetration, test, names_.millimetres));
      for (std::size_t i = 0; i < 3; ++i) {
        lines.push_back(Reading(names_.incrementBlows[i], names_.incrementPenetration[i], test,
                                names_.millimetres));
      }
      lines.push_back(Text());
    }
    records_ = static_cast<long long>(log_.tests.size());
    return lines;
  }

  // "$K": the stage writes each record at the depth line of the record before it, so a record's
  // depth line holds where the next remark starts; a first remark below 0 gets a record without
  // text before it, which writes nothing. Remarks without text are left out.
  std::pair<std::vector<Text>, long long> RemarkLinesAndCount() {
    struct Remark {
      Text top;
      Text bottom;
      std::vector<Text> lines;
    };
    std::vector<Remark> remarks;
    for (const XmlRecord& record : log_.remarks) {
      const TextView text = record.Field(names_.remarkText);
      if (text.empty()) continue;
      remarks.push_back({Depth(names_.remarkTop, record.Field(names_.remarkTop)),
                         Depth(names_.remarkBottom, record.Field(names_.remarkBottom)),
                         RemarkLines(text)});
    }
    std::vector<Text> lines;
    long long textLines = 0;
    if (remarks.empty()) return {lines, 0};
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
    return {lines, textLines};
  }

  Text WaterDate(const XmlRecord& water) {
    if (!names_.waterDate.empty()) {
      const TextView text = water.Field(names_.waterDate);
      if (text.empty()) return Text();
      const auto date = DateOf(text);
      if (!date) {
        Note(import_messages::BadDate(file_, names_.waterDate, text));
        return Text();
      }
      return messages::Number(date->month) + u"/" + messages::Number(date->day);
    }
    const auto month = DatePart(water.Field(names_.waterMonth), 12);
    const auto day = DatePart(water.Field(names_.waterDay), 31);
    if (!month || !day) return Text();
    return messages::Number(*month) + u"/" + messages::Number(*day);
  }

  // "$W": "level,month/day" per measured level, a level not measured left out.
  std::vector<Text> WaterLines() {
    std::vector<Text> lines;
    for (const XmlRecord& water : log_.waters) {
      const TextView level = water.Field(names_.waterLevel);
      if (level.empty() || level == kNoWater || level == kNoWaterText) continue;
      if (!IsNumber(level)) {
        throw RunFault(import_messages::NotANumber(file_, names_.waterLevel, level), file_);
      }
      const Text date = WaterDate(water);
      lines.push_back(Text(level) + u"," + (date.empty() ? Text(u"\"\"") : date));
    }
    records_ = static_cast<long long>(lines.size());
    return lines;
  }

  void Note(Text message) { result_.problems.push_back({std::move(message), file_, 0, 0}); }

  const BoringLog& log_;
  const HeaderMap& map_;
  const Text& file_;
  const RecordNames& names_;
  long long records_ = 0;
  ImportedSections result_;
};

}  // namespace

ImportedSections SectionsOf(const BoringLog& log, const HeaderMap& map, const Text& file) {
  return SectionBuilder(log, map, file).Build();
}

}  // namespace koris
