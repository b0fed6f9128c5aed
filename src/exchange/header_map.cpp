#include "exchange/header_map.h"

#include "exchange/import_messages.h"
#include "platform/utility_library.h"
#include "run/run_fault.h"
#include "text/drive_path.h"
#include "text/fields.h"
#include "text/line_reader.h"

namespace koris {
namespace {

// The survey's dates and the elevation.
bool IsImportsOwn(HeaderLine line) {
  return (line >= HeaderLine::SurveyStartYear && line <= HeaderLine::SurveyEndDay) ||
         line == HeaderLine::GroundElevation;
}

// The header line a map's line names by its number, if the map may fill it.
std::optional<HeaderLine> HeaderLineOf(TextView text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int number = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    number = number * 10 + (c - u'0');
  }
  if (number < 1 || number > kHeaderLines) return std::nullopt;
  const auto line = static_cast<HeaderLine>(number);
  if (IsImportsOwn(line)) return std::nullopt;
  return line;
}

std::vector<Text> PathsOf(TextView text) {
  std::vector<Text> paths;
  while (true) {
    const std::size_t bar = text.find(u'|');
    const Text path = TrimSpaces(text.substr(0, bar));
    if (!path.empty()) paths.push_back(path);
    if (bar == TextView::npos) return paths;
    text.remove_prefix(bar + 1);
  }
}

}  // namespace

// Which title slot a header line fills is fixed by the data file; which element of the
// exchange file means the same is a guess of this default, to be bettered by the user's map. The
// guess follows the values a data file holds on each line: the client's office on line 4 and
// the address on line 5, the total length on line 16, the hole's angle, direction and ground
// slope on 18 to 20 (in the order the exchange file gives them), the machine on 21 (looked up in
// L2.TXT, a list of boring machines), the hammer's drop on 22, the pump on 23, three people on 31
// to 33.
const char16_t kDefaultHeaderMapText[] =
    u"; Header lines of the data file filled from the boring exchange XML.\r\n"
    u"; LINE=PATH|PATH...: the first path the file holds gives the line's text.\r\n"
    u"; Lines 6-11 (the survey's dates) and 13 (the elevation) are filled by the import itself.\r\n"
    u"1=標題情報/調査基本情報/調査名\r\n"
    u"2=標題情報/調査基本情報/事業工事名\r\n"
    u"3=標題情報/調査基本情報/ボーリング名\r\n"
    u"4=標題情報/発注機関/発注機関名称\r\n"
    u"5=標題情報/調査位置/調査位置住所\r\n"
    u"16=標題情報/ボーリング基本情報/総掘進長|標題情報/ボーリング基本情報/総削孔長\r\n"
    u"18=標題情報/ボーリング基本情報/掘進角度\r\n"
    u"19=標題情報/ボーリング基本情報/掘進方向\r\n"
    u"20=標題情報/ボーリング基本情報/地盤勾配\r\n"
    u"21=標題情報/試錐機/試錐機_名称\r\n"
    u"22=標題情報/ハンマー落下用具/ハンマー落下用具_名称\r\n"
    u"23=標題情報/ポンプ/ポンプ_名称\r\n"
    u"31=標題情報/調査会社/調査会社_現場代理人|標題情報/調査会社/調査会社_現場代理人_氏名\r\n"
    u"32=標題情報/調査会社/調査会社_コア鑑定者|標題情報/調査会社/調査会社_コア鑑定者_氏名\r\n"
    u"33=標題情報/調査会社/調査会社_ボーリング責任者|"
    u"標題情報/調査会社/調査会社_ボーリング責任者_氏名\r\n";

Text HeaderMapFile() { return drive_path::Joined(SysDir(), u"BedHeader.txt"); }

const HeaderMap& DefaultHeaderMap() {
  static const HeaderMap map = ParseHeaderMap(kDefaultHeaderMapText, u"");
  return map;
}

HeaderMap ParseHeaderMap(TextView text, TextView file) {
  HeaderMap map;
  const TextLines lines = TextLines::FromText(Text(text));
  int number = 0;
  for (auto line = lines.LineFrom(0); line; line = lines.LineFrom(line->next)) {
    ++number;
    const Text content = TrimSpaces(line->text);
    if (content.empty() || content[0] == u';') continue;
    const std::size_t equals = content.find(u'=');
    const auto header = HeaderLineOf(TrimSpaces(TextView(content).substr(0, equals)));
    if (equals == Text::npos || !header) {
      throw RunFault(import_messages::BadHeaderMapLine(file, number), Text(file), 0, number);
    }
    map.paths[IndexOf(*header)] = PathsOf(TextView(content).substr(equals + 1));
  }
  return map;
}

HeaderMap LoadHeaderMap(const FileSystem& files) {
  const Text file = HeaderMapFile();
  if (files.FindEntry(file, false).empty()) return DefaultHeaderMap();
  return ParseHeaderMap(files.ReadText(file), file);
}

}  // namespace koris
