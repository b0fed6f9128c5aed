#include "exchange/exchange_reading.h"

#include <algorithm>
#include <array>

#include "exchange/record_reading.h"
#include "exchange/rock_reading.h"
#include "exchange/text_forms.h"

namespace koris {
namespace {

// The words of the states' codes 1 to 5; 0 or no code says nothing, and 9 (other) only what the
// file says in words.
constexpr std::array<TextView, 5> kDensities = {u"非常に緩い", u"緩い", u"中ぐらい", u"密な",
                                                u"非常に密な"};
constexpr std::array<TextView, 5> kConsistencies = {u"軟らかい", u"中位", u"硬い", u"非常に硬い",
                                                    u"固結した"};

constexpr std::array<TextView, 3> kDatums = {u"日本測地系", u"JGD2000", u"JGD2011"};

// An in-situ test: where its records are, the fields of its depths and result, and what the
// result is.
struct InSituKind {
  std::vector<XmlRecord> BoringLog::*records;
  TextView test;                  // its name on the sheet, whatever the version calls it
  TextView RecordNames::*name;    // the file's own name for it, where the file names it
  TextView RecordNames::*top;     // its depth, or the top of its interval
  TextView RecordNames::*bottom;  // nullptr for a test at one depth
  TextView RecordNames::*result;
  TextView quantity;
  TextView unit;
};

constexpr InSituKind kInSituKinds[] = {
    {&BoringLog::loadingTests, u"孔内載荷試験", nullptr, &RecordNames::loadingDepth, nullptr,
     &RecordNames::loadingModulus, u"変形係数", u"kN/m²"},
    {&BoringLog::permeabilityTests, u"透水試験", nullptr, &RecordNames::permeabilityTop,
     &RecordNames::permeabilityBottom, &RecordNames::permeabilityCoefficient, u"透水係数", u"m/s"},
    {&BoringLog::lugeonTests, u"ルジオン試験", nullptr, &RecordNames::lugeonTop,
     &RecordNames::lugeonBottom, &RecordNames::lugeonValue, u"ルジオン値", u"Lu"},
    {&BoringLog::pWaveTests, u"P波試験", nullptr, &RecordNames::pWaveTop, &RecordNames::pWaveBottom,
     &RecordNames::pWaveVelocity, u"P波速度", u"m/s"},
    {&BoringLog::sWaveTests, u"S波試験", nullptr, &RecordNames::sWaveTop, &RecordNames::sWaveBottom,
     &RecordNames::sWaveVelocity, u"S波速度", u"m/s"},
    {&BoringLog::otherTests, u"その他原位置試験", &RecordNames::otherTestName,
     &RecordNames::otherTestTop, &RecordNames::otherTestBottom, &RecordNames::otherTestResult, u"",
     u""},
    {&BoringLog::loggingResults, u"地下水検層", nullptr, &RecordNames::loggingTop,
     &RecordNames::loggingBottom, &RecordNames::loggingText, u"", u""},
};

// A state in the file's words, else in the words of its code.
Text StateText(TextView words, TextView code, const std::array<TextView, 5>& table) {
  if (!words.empty()) return Text(words);
  const auto value = CodeOf(code);
  if (!value || *value < 1 || *value > static_cast<int>(table.size())) return Text();
  return Text(table[static_cast<std::size_t>(*value - 1)]);
}

// An angle as the file gives its parts, each with its sign: 135°45′46.77″.
Text AngleText(const std::array<TextView, 3>& parts) {
  constexpr TextView kSigns[] = {u"°", u"′", u"″"};
  Text angle;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].empty()) angle += Text(parts[i]) + Text(kSigns[i]);
  }
  return angle;
}

class ReadingBuilder {
 public:
  explicit ReadingBuilder(const BoringLog& log) : log_(log) {}

  ExchangeReading Build() {
    ReadTitle();
    ReadSoilClasses();
    ReadStates();
    ReadSamples();
    for (const InSituKind& kind : kInSituKinds) ReadInSituTests(kind);
    ReadDrillingDays();
    ReadRemarkRules();
    reading_.rock = RockReadingOf(log_);
    return std::move(reading_);
  }

 private:
  FoundField Field(const XmlRecord& record, TextView RecordNames::*member) const {
    return FieldOf(record, log_.version, member);
  }

  // A depth as the data file writes it; throws UnreadableField for none or one that is no
  // number.
  Text Depth(const XmlRecord& record, TextView RecordNames::*member) const {
    return DepthOf(Field(record, member));
  }

  // The same where the file may leave it out: empty then.
  Text DepthIfAny(const XmlRecord& record, TextView RecordNames::*member) const {
    if (!member || Field(record, member).text.empty()) return Text();
    return Depth(record, member);
  }

  // Runs read on a record; a record with a field that cannot be read is left out and noted.
  template <typename Read>
  void ReadRecord(const XmlRecord& record, Read&& read) {
    ReadOrNote(record, reading_.notes, std::forward<Read>(read));
  }

  void ReadTitle() {
    TitleReading& title = reading_.title;
    title.company = Text(log_.HeaderOf(&HeaderPaths::company));
    title.chiefEngineer = Text(log_.HeaderOf(&HeaderPaths::chiefEngineer));
    title.longitude = Angle(&HeaderPaths::longitude);
    title.latitude = Angle(&HeaderPaths::latitude);
    const auto datum = CodeOf(log_.HeaderOf(&HeaderPaths::datum));
    if (datum && *datum < static_cast<int>(kDatums.size())) {
      title.datum = Text(kDatums[static_cast<std::size_t>(*datum)]);
    }
  }

  // An angle under the first version's paths that the file gives any part of.
  Text Angle(std::array<TextView, 3> HeaderPaths::*member) const {
    for (const DtdVersion version : VersionsTriedFor(log_.version)) {
      const std::array<TextView, 3>& paths = HeaderPathsOf(version).*member;
      const Text angle =
          AngleText({log_.Header(paths[0]), log_.Header(paths[1]), log_.Header(paths[2])});
      if (!angle.empty()) return angle;
    }
    return Text();
  }

  void ReadSoilClasses() {
    std::vector<std::pair<Text, Text>> bottoms;
    for (const XmlRecord& record : log_.soilClasses) {
      ReadRecord(record, [&] {
        bottoms.emplace_back(Depth(record, &RecordNames::soilClassBottom),
                             Text(Field(record, &RecordNames::soilClassSymbol).text));
      });
    }
    reading_.soilClasses = FromTheTop(std::move(bottoms));
  }

  // A record may give both a density and a consistency: both are shown.
  void ReadStates() {
    std::vector<std::pair<Text, Text>> bottoms;
    for (const XmlRecord& record : log_.states) {
      ReadRecord(record, [&] {
        Text text = StateText(Field(record, &RecordNames::densityText).text,
                              Field(record, &RecordNames::densityCode).text, kDensities);
        const Text consistency =
            StateText(Field(record, &RecordNames::consistencyText).text,
                      Field(record, &RecordNames::consistencyCode).text, kConsistencies);
        if (!text.empty() && !consistency.empty()) text += u"・";
        bottoms.emplace_back(Depth(record, &RecordNames::stateBottom), text + consistency);
      });
    }
    reading_.states = FromTheTop(std::move(bottoms));
  }

  // The tests of a sample: each element's text, joined as the file joins several in one.
  Text SampleTests(const XmlRecord& record) const {
    const std::vector<TextView> names = NamesOf(log_.version, &RecordNames::sampleTests);
    Text tests;
    for (const auto& [name, text] : record.fields) {
      if (text.empty() || std::find(names.begin(), names.end(), name) == names.end()) continue;
      if (!tests.empty()) tests += u",";
      tests += text;
    }
    return tests;
  }

  void ReadSamples() {
    for (const XmlRecord& record : log_.samples) {
      ReadRecord(record, [&] {
        reading_.samples.push_back(
            {Depth(record, &RecordNames::sampleTop), DepthIfAny(record, &RecordNames::sampleBottom),
             Text(Field(record, &RecordNames::sampleNumber).text),
             Text(Field(record, &RecordNames::sampleMethod).text), SampleTests(record)});
      });
    }
  }

  void ReadInSituTests(const InSituKind& kind) {
    for (const XmlRecord& record : log_.*kind.records) {
      ReadRecord(record, [&] {
        const TextView named = kind.name ? Field(record, kind.name).text : TextView();
        reading_.inSituTests.push_back({Text(named.empty() ? kind.test : named),
                                        Depth(record, kind.top), DepthIfAny(record, kind.bottom),
                                        Text(kind.quantity), Text(Field(record, kind.result).text),
                                        Text(kind.unit)});
      });
    }
  }

  void ReadDrillingDays() {
    for (const XmlRecord& record : log_.drilling) {
      ReadRecord(record, [&] {
        const FoundField date = Field(record, &RecordNames::drillingDate);
        const std::optional<Date> read = date.text.empty() ? Date() : DateOf(date.text);
        if (!read) throw UnreadableField{date.element, date.text};
        reading_.drillingDays.push_back({MonthDay(*read),
                                         Depth(record, &RecordNames::drillingDepth),
                                         DepthIfAny(record, &RecordNames::drillingCasing)});
      });
    }
  }

  void ReadRemarkRules() {
    for (const XmlRecord& record : log_.remarkRules) {
      ReadRecord(record, [&] {
        reading_.remarkRules.push_back(Depth(record, &RecordNames::remarkRuleBottom));
      });
    }
  }

  const BoringLog& log_;
  ExchangeReading reading_;
};

}  // namespace

ExchangeReading ExchangeReadingOf(const BoringLog& log) { return ReadingBuilder(log).Build(); }

}  // namespace koris
