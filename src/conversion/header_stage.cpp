/*
 * Reads the "$Z" header section of the data file into two title tables and writes CNT.TXT and the
 * title files. The elevation-datum and machine codes come from the data folder's L1.TXT and
 * L2.TXT. RunHeaderStage drives the work: it reads the header lines, and FillTitleValues turns
 * them into slots and leaves the survey year in the context. The soil dictionary is then checked
 * or loaded, and CNT.TXT is committed before the title files are written. HeaderReadingOf copies
 * the slots the drawing needs when the run keeps its readings.
 */
#include "conversion/header_stage.h"

#include "conversion/title_files.h"
#include "layers/soil_dictionary.h"
#include "platform/upper_case.h"
#include "run/data_file.h"
#include "run/output_file.h"
#include "text/fields.h"
#include "text/format.h"
#include "text/width.h"

namespace koris {
namespace {

// The locale's upper-casing, one character for one, so full-width letters stay full-width.
Text UpperCased(TextView text) {
  Text result;
  // Reserving the input's length is exact, since each character gives exactly one.
  result.reserve(text.size());
  for (const char16_t c : text) {
    result.push_back(SystemUpperCase(c));
  }
  return result;
}

// Contains in the old string-search sense: the empty needle is found in every text but the empty
// one.
bool ContainsText(TextView haystack, TextView needle) {
  // An empty needle matches any non-empty name, so in LookupL2Code an empty Machine line takes the
  // code of the first entry whose name is not empty.
  if (needle.empty()) return !haystack.empty();
  return haystack.find(needle) != TextView::npos;
}

// A line the header does not announce is empty.
Text LineOf(const std::vector<Text>& headerLines, HeaderLine line) {
  const std::size_t index = IndexOf(line);
  // A header of three lines, say, gives empty text for every line from the fourth on, so a short
  // header leaves the remaining slots empty.
  return index < headerLines.size() ? headerLines[index] : Text();
}

}  // namespace

Text EraYear(TextView text) {
  const float value = NumOrZero(text);
  // Values above 40 and below 65 add 1925, all others 1988: "50" gives 1975, "5" gives 1993 and
  // "65" gives 2053.
  return NumberText(value > 40 && value < 65 ? value + 1925 : value + 1988);
}

Text LookupL1Code(FileSystem& files, TextView dataFolder, TextView line) {
  // The key is made half-width, upper-cased and trimmed, but table names are compared as read, so
  // only a name already in that form can match. The first equal name wins, no match gives empty
  // text, and L1.TXT is read again on every call.
  const Text key = TrimSpaces(UpperCased(ToHalfWidth(line)));
  for (const TableEntry& entry : ReadLookupTable(files, Text(dataFolder) + u"L1.TXT", 2)) {
    if (entry.name == key) return entry.code;
  }
  return Text();
}

Text LookupL2Code(FileSystem& files, TextView dataFolder, TextView line) {
  const Text half = ToHalfWidth(line);
  const Text full = ToFullWidth(line);
  for (const TableEntry& entry : ReadLookupTable(files, Text(dataFolder) + u"L2.TXT", 2)) {
    // Unlike L1, the test is containment: the first table name holding the line in its half-width
    // or its full-width form wins. L2.TXT is read again on every call.
    if (ContainsText(entry.name, half) || ContainsText(entry.name, full)) return entry.code;
  }
  return Text();
}

TitleValues FillTitleValues(const std::vector<Text>& headerLines, RunContext& ctx) {
  const auto line = [&headerLines](HeaderLine n) { return LineOf(headerLines, n); };
  using L = HeaderLine;
  using T1 = Titl01Slot;
  using T2 = Titl02Slot;
  TitleValues titles;
  titles[T1::SurveyName] = line(L::SurveyName);
  titles[T1::SurveyStartYear] = EraYear(line(L::SurveyStartYear));
  titles[T1::SurveyStartMonth] = line(L::SurveyStartMonth);
  titles[T1::SurveyStartDay] = line(L::SurveyStartDay);
  titles[T1::SurveyEndYear] = EraYear(line(L::SurveyEndYear));
  titles[T1::SurveyEndMonth] = line(L::SurveyEndMonth);
  titles[T1::SurveyEndDay] = line(L::SurveyEndDay);
  titles[T1::BoringName] = line(L::BoringName);
  titles[T1::Client] = line(L::Client);
  titles[T1::SiteAgent] = line(L::SiteAgent);
  titles[T1::CoreExaminer] = line(L::CoreExaminer);
  titles[T1::TotalLength] = line(L::TotalLength);
  titles[T1::Line17] = line(L::Line17);

  titles[T2::SiteAddress] = line(L::SiteAddress);
  titles[T2::Direction] = line(L::Direction);
  titles[T2::Angle] = line(L::Angle);
  titles[T2::ElevationDatumCode] =
      LookupL1Code(ctx.Files(), ctx.DataFolder(), line(L::ElevationDatum));
  titles[T2::ElevationDatum] = line(L::ElevationDatum);
  const Text elevation = line(L::GroundElevation);
  // Only a leading plus is dropped, so "+12.5" is stored as "12.5" while "-3" stays as it is.
  titles[T2::GroundElevation] = elevation.starts_with(u'+') ? elevation.substr(1) : elevation;
  titles[T2::BoringChief] = line(L::BoringChief);
  titles[T2::GroundSlope] = line(L::GroundSlope);
  titles[T2::HammerDrop] = line(L::HammerDrop);
  titles[T2::Pump] = line(L::Pump);
  titles[T2::MachineCode] = LookupL2Code(ctx.Files(), ctx.DataFolder(), line(L::Machine));
  titles[T2::Machine] = line(L::Machine);
  // The context gets the converted Western year, not the header's two digits.
  ctx.surveyYear = titles[T1::SurveyStartYear];
  return titles;
}

HeaderReading HeaderReadingOf(const TitleValues& titles) {
  using T1 = Titl01Slot;
  using T2 = Titl02Slot;
  return {
      .surveyName = titles[T1::SurveyName],
      .boringName = titles[T1::BoringName],
      .client = titles[T1::Client],
      .siteAddress = titles[T2::SiteAddress],
      .elevationDatum = titles[T2::ElevationDatum],
      .groundElevation = titles[T2::GroundElevation],
      .totalLength = titles[T1::TotalLength],
      .surveyStart = {titles[T1::SurveyStartYear], titles[T1::SurveyStartMonth],
                      titles[T1::SurveyStartDay]},
      .surveyEnd = {titles[T1::SurveyEndYear], titles[T1::SurveyEndMonth],
                    titles[T1::SurveyEndDay]},
      .angle = titles[T2::Angle],
      .direction = titles[T2::Direction],
      .groundSlope = titles[T2::GroundSlope],
      .machine = titles[T2::Machine],
      .hammerDrop = titles[T2::HammerDrop],
      .pump = titles[T2::Pump],
      .siteAgent = titles[T1::SiteAgent],
      .coreExaminer = titles[T1::CoreExaminer],
      .boringChief = titles[T2::BoringChief],
  };
}

namespace {

// The lines of CNT.TXT that hold anything, counted from 1 as the file counts them; the rest of its
// ten lines stay empty.
enum class ControlLine {
  SecondFolder = 1,  // the destination's second folder below the drive, cut to four bytes
  ThirdFolder = 2,
  FourthFolder = 3,
  Line4 = 4,  // always "4   ", its meaning unknown
  Line5 = 5,  // always "1", its meaning unknown
};
constexpr std::size_t kControlLines = 10;

std::size_t IndexOf(ControlLine line) { return static_cast<std::size_t>(line) - 1; }

}  // namespace

std::vector<Text> ControlFileLines(TextView validatedDestination) {
  // The destination's names from slot 1, the drive, in a fresh table: a folder the destination
  // does not reach leaves its line empty.
  std::vector<Text> names(6);
  SplitFields(validatedDestination, u"\\", names);
  // folder(n) reads names[n + 1], so the second folder below the drive comes from names[3] and the
  // fourth from names[5].
  const auto folder = [&](std::size_t nth) { return names[nth + 1]; };
  std::vector<Text> lines(kControlLines);
  lines[IndexOf(ControlLine::SecondFolder)] = AnsiMidBytes(folder(2), 1, 4);
  lines[IndexOf(ControlLine::ThirdFolder)] = folder(3);
  lines[IndexOf(ControlLine::FourthFolder)] = folder(4);
  lines[IndexOf(ControlLine::Line4)] = u"4   ";
  lines[IndexOf(ControlLine::Line5)] = u"1";
  return lines;
}

bool RunHeaderStage(RunContext& ctx) {
  std::vector<Text> headerLines;
  {
    // The data file's reading lives only inside this block, which ends before the dictionary and
    // output work.
    DataFile data = ctx.OpenDataFile();
    const SectionCount count = data.FindSection(u'Z');
    // When the run skips these outputs, none of CNT.TXT, TITL01 or TITL02 is written and the stage
    // reports false.
    if (ctx.SkipsOutputs(count, {OutputFileId::Cnt, OutputFileId::Titl01, OutputFileId::Titl02}))
      return false;
    // A section shorter than its count makes ReadLine throw RunFault, so the stage never goes on
    // with a partial header.
    for (long long i = 0; i < count.records; ++i) headerLines.emplace_back(data.ReadLine());
  }
  const TitleValues titles = FillTitleValues(headerLines, ctx);
  if (ctx.reading) {
    ctx.reading->header = HeaderReadingOf(titles);
  }
  // A check run only checks the soil dictionary, while a real run loads it.
  if (ctx.Checking()) {
    CheckSoilDictionary(ctx.Files(), ctx.DataFolder());
  } else {
    LoadSoilDictionary(ctx.Files(), ctx.DataFolder());
  }

  OutputFile control = ctx.Output(OutputFileId::Cnt);
  for (const Text& line : ControlFileLines(ctx.outputPrefix)) control.WriteLine(line);
  // CNT.TXT is committed before the title files are written, so a later title-file failure leaves
  // it written.
  ctx.Commit(control);

  // A title-file failure is kept as a reported problem instead of stopping the stage, which still
  // returns true.
  if (auto failure = WriteTitleFiles(ctx, titles))
    ctx.report.problems.push_back(std::move(*failure));
  return true;
}

}  // namespace koris
