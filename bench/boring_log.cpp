#include "boring_log.h"

#include <string>

#include "case_tables.h"

namespace koris::bench {
namespace {

Text Number(std::size_t value) { return Ascii(std::to_string(value)); }

Text Marker(char16_t letter, std::size_t count) { return Text{u'$', letter, u' '} + Number(count); }

void AddHeader(Lines& log) {
  const std::vector<Text> header = {u"○○川改修工事に伴う地質調査",
                                    u"KORIS2",
                                    u"No.1",
                                    u"○○県○○土木事務所",
                                    u"○○県○○市○○町地内",
                                    u"10",
                                    u"5",
                                    u"12",
                                    u"10",
                                    u"5",
                                    u"20",
                                    u"ＴＰ",
                                    u"+12.50",
                                    u"",
                                    u"",
                                    u"15.00",
                                    u"66",
                                    u"90",
                                    u"0",
                                    u"水平",
                                    u"ロータリー式",
                                    u"半自動",
                                    u"V-5",
                                    u"",
                                    u"",
                                    u"",
                                    u"",
                                    u"",
                                    u"",
                                    u"",
                                    u"山田　太郎",
                                    u"鈴木　一郎",
                                    u"佐藤　次郎"};
  log.Add(u"$Z  " + Number(header.size()));
  for (const Text& line : header) log.Add(line);
}

// Every tenth layer carries a new name, every twentieth one that only the extension dictionary
// holds (each such name twice, so the second finds the copy the first appended to the main one).
Text LayerName(std::size_t layer, const SoilNames& names, std::size_t& fresh, Random& random) {
  if (layer % 10 == 5 && fresh < names.fresh.size()) return names.fresh[fresh++];
  if (layer % 20 == 7) return names.extension[(layer / 40) % names.extension.size()];
  // Plain names such as 砂 or 粘土 are the most frequent in any log.
  if (random.Percent(30)) return names.main[random.Below(26)];
  return random.Pick(names.main);
}

Text TagLine(const SoilNames& names, Random& random) {
  const std::size_t kind = random.Below(10);
  if (kind == 0) return u"記事なし";
  return (kind < 8 ? u"記号" : u"") + Text(u"@") + random.Pick(names.tags);
}

// Range texts: single codes, ranges on one line, and ranges spread over three layers.
class RangeTexts {
 public:
  Text Next(Random& random) {
    if (!pending_.empty()) {
      Text piece = pending_.front();
      pending_.erase(pending_.begin());
      return piece;
    }
    const std::vector<Text>& characters = RangeCharacters();
    const std::size_t kind = random.Below(100);
    if (kind < 15) return Text();
    if (kind < 55) return random.Pick(characters);
    if (kind < 75) return random.Pick(characters) + random.Pick(characters);
    if (kind < 90) return random.Pick(characters) + u"～" + random.Pick(characters);
    pending_ = {u"～", random.Pick(characters)};
    return random.Pick(characters);
  }

 private:
  std::vector<Text> pending_;
};

void AddLayers(Lines& log, const CaseSize& size, const SoilNames& names, Random& random) {
  log.Add(Marker(u'A', size.layers));
  std::size_t fresh = 0;
  RangeTexts ranges;
  for (std::size_t i = 0; i < size.layers; ++i) {
    log.Add(Decimal(0.25 * static_cast<double>(i + 1)));
    log.Add(LayerName(i, names, fresh, random));
    log.Add(TagLine(names, random));
    log.Add(ranges.Next(random));
    log.Add(u"");
    log.Add(u"");
  }
}

Text Reading(Random& random, bool whole) {
  if (random.Percent(whole ? 25 : 10)) {
    return Number(1 + random.Below(50)) + u"/" + Number(5 + random.Below(25));
  }
  return Number(random.Below(whole ? 50 : 20));
}

void AddPenetrationTests(Lines& log, const CaseSize& size, Random& random) {
  log.Add(u"$C" + Number(size.records));
  for (std::size_t i = 0; i < size.records; ++i) {
    log.Add(Decimal(1.15 + static_cast<double>(i)));
    log.Add(Reading(random, true));
    for (int k = 0; k < 3; ++k) log.Add(Reading(random, false));
    log.Add(u"");
  }
}

void AddRemarks(Lines& log, const CaseSize& size, Random& random) {
  log.Add(Marker(u'K', size.remarkLines));
  std::size_t written = 0;
  for (std::size_t record = 0; written < size.remarkLines; ++record) {
    const Text depth = Decimal(0.5 * static_cast<double>(record + 1));
    log.Add(random.Percent(10) ? depth + u")" : depth);
    log.Add(u"");
    const std::size_t lines =
        std::min<std::size_t>(1 + random.Below(3), size.remarkLines - written);
    for (std::size_t i = 0; i < lines; ++i) log.Add(random.Pick(NoteWords()));
    written += lines;
    log.Add(u"\t");
  }
}

void AddIntervals(Lines& log, const CaseSize& size, const std::vector<Text>& l23Keys,
                  Random& random) {
  const std::vector<Text> unknownKeys = {u"不明", u"記載なし", u"ゆるい（B9）", u""};
  log.Add(Marker(u'E', size.records));
  for (std::size_t i = 0; i < size.records; ++i) {
    log.Add(Decimal(0.5 * static_cast<double>(i)));
    log.Add(Decimal(0.5 * static_cast<double>(i + 1)));
    log.Add(Number(1 + random.Below(50)));
    log.Add(random.Percent(75) ? random.Pick(l23Keys) : random.Pick(unknownKeys));
    log.Add(random.Pick(IntervalWords()) + u" " + random.Pick(IntervalWords()));
  }
}

void AddNotes(Lines& log, const CaseSize& size, Random& random) {
  log.Add(Marker(u'G', size.records));
  Text depth = u"1.00";
  for (std::size_t i = 0; i < size.records; ++i) {
    const bool continuation = i > 0 && random.Percent(10);
    if (!continuation) depth = Decimal(1.0 + static_cast<double>(i) * 0.5);
    log.Add(continuation ? depth + u"=" : depth);
    log.Add(random.Pick(NoteWords()));
  }
}

Text Date(Random& random) {
  return Number(1 + random.Below(12)) + u"/" + Number(1 + random.Below(28));
}

void AddWaterLevels(Lines& log, const CaseSize& size, Random& random) {
  log.Add(Marker(u'H', size.records));
  for (std::size_t i = 0; i < size.records; ++i) {
    const Text value =
        random.Percent(2) ? Text() : Decimal(1.0 + 0.01 * static_cast<double>(random.Below(300)));
    log.Add(Number(i + 1) + u",孔内水位," + value + u"," + Date(random));
  }
  log.Add(Marker(u'W', size.records));
  for (std::size_t i = 0; i < size.records; ++i) {
    log.Add(Decimal(1.0 + 0.01 * static_cast<double>(random.Below(300))) + u"," + Date(random));
  }
}

}  // namespace

Text BoringLog(const CaseSize& size, const SoilNames& names, const std::vector<Text>& l23Keys,
               Random& random) {
  Lines log;
  AddHeader(log);
  AddLayers(log, size, names, random);
  AddPenetrationTests(log, size, random);
  AddRemarks(log, size, random);
  AddIntervals(log, size, l23Keys, random);
  AddNotes(log, size, random);
  AddWaterLevels(log, size, random);
  return log.Whole();
}

}  // namespace koris::bench
