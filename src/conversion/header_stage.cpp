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
  result.reserve(text.size());
  for (const char16_t c : text) {
    result.push_back(SystemUpperCase(c));
  }
  return result;
}

// Contains in the old string-search sense: the empty needle is found in every text but the empty
// one.
bool ContainsText(TextView haystack, TextView needle) {
  if (needle.empty()) return !haystack.empty();
  return haystack.find(needle) != TextView::npos;
}

// Header line n (from 1); a line the header does not announce is empty.
Text HeaderLine(const std::vector<Text>& headerLines, std::size_t n) {
  return n < headerLines.size() ? headerLines[n] : Text();
}

}  // namespace

Text EraYear(TextView text) {
  const float value = NumOrZero(text);
  return NumberText(value > 40 && value < 65 ? value + 1925 : value + 1988);
}

Text LookupL1Code(FileSystem& files, TextView dataFolder, TextView line) {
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
    if (ContainsText(entry.name, half) || ContainsText(entry.name, full)) return entry.code;
  }
  return Text();
}

TitleValues FillTitleValues(const std::vector<Text>& headerLines, RunContext& ctx) {
  const auto line = [&headerLines](std::size_t n) { return HeaderLine(headerLines, n); };
  TitleValues titles;
  std::vector<Text>& t1 = titles.titl01;
  t1[1] = line(1);
  t1[4] = EraYear(line(6));
  t1[5] = line(7);
  t1[6] = line(8);
  t1[7] = EraYear(line(9));
  t1[8] = line(10);
  t1[9] = line(11);
  t1[10] = line(3);
  t1[17] = line(4);
  t1[18] = line(31);
  t1[19] = line(32);
  t1[21] = line(16);
  t1[22] = line(17);

  std::vector<Text>& t2 = titles.titl02;
  t2[1] = line(5);
  t2[15] = line(19);
  t2[16] = line(18);
  t2[17] = LookupL1Code(ctx.Files(), ctx.DataFolder(), line(12));
  t2[18] = line(12);
  const Text elevation = line(13);
  t2[19] = elevation.starts_with(u'+') ? elevation.substr(1) : elevation;
  t2[20] = line(33);
  t2[28] = line(20);
  t2[29] = line(22);
  t2[30] = line(23);
  t2[31] = LookupL2Code(ctx.Files(), ctx.DataFolder(), line(21));
  t2[32] = line(21);
  ctx.surveyYear = t1[4];
  return titles;
}

std::vector<Text> ControlFileLines(TextView validatedDestination) {
  // A fresh table: lines 2 and 3 carry destination parts only, empty where it has fewer.
  std::vector<Text> parts(6);
  SplitFields(validatedDestination, u"\\", parts);
  std::vector<Text> lines(10);
  lines[0] = AnsiMidBytes(parts[3], 1, 4);
  lines[1] = parts[4];
  lines[2] = parts[5];
  lines[3] = u"4   ";
  lines[4] = u"1";
  return lines;
}

bool RunHeaderStage(RunContext& ctx) {
  std::vector<Text> headerLines(1);
  {
    DataFile data = ctx.OpenDataFile();
    const SectionCount count = data.FindSection(u'Z');
    if (ctx.SkipsOutputs(count, {OutputFileId::Cnt, OutputFileId::Titl01, OutputFileId::Titl02}))
      return false;
    for (long long i = 0; i < count.records; ++i) headerLines.emplace_back(data.ReadLine());
  }
  const TitleValues titles = FillTitleValues(headerLines, ctx);
  if (ctx.reading) {
    ctx.reading->titl01 = titles.titl01;
    ctx.reading->titl02 = titles.titl02;
  }
  if (ctx.Checking()) {
    CheckSoilDictionary(ctx.Files(), ctx.DataFolder());
  } else {
    LoadSoilDictionary(ctx.Files(), ctx.DataFolder());
  }

  OutputFile control = ctx.Output(OutputFileId::Cnt);
  for (const Text& line : ControlFileLines(ctx.outputPrefix)) control.WriteLine(line);
  ctx.Commit(control);

  if (auto failure = WriteTitleFiles(ctx, titles))
    ctx.report.problems.push_back(std::move(*failure));
  return true;
}

}  // namespace koris
