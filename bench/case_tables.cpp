#include "case_tables.h"

#include <string>

namespace koris::bench {
namespace {

const std::vector<Text> kRangeCharacters = {u"砂", u"粘", u"礫", u"シ", u"腐", u"玉",
                                            u"岩", u"ロ", u"泥", u"凝", u"火", u"貝"};
const std::vector<Text> kIntervalWords = {u"乾燥",   u"湿潤",   u"飽和",   u"褐色", u"灰色",
                                          u"暗灰色", u"青灰色", u"黄褐色", u"所々", u"全体に"};
const std::vector<Text> kNoteWords = {
    u"含水量少ない",     u"全体に酸化している", u"雲母を含む", u"腐植物を点在", u"貝殻片を混入",
    u"礫径φ2～10mm程度", u"木片を混入",         u"亜円礫主体", u"細砂を挟む",   u"臭気あり"};
const std::vector<Text> kGrades = {u"非常に緩い", u"緩い",     u"中位",       u"密な",
                                   u"非常に密な", u"軟らかい", u"中位の硬さ", u"硬い",
                                   u"非常に硬い", u"固結"};
const std::vector<Text> kGroups = {u"相対密度", u"コンシステンシー", u"締まり具合", u"硬軟"};

Text TableFile(const std::vector<std::u16string>& lines) {
  Lines file;
  for (const Text& line : lines) file.Add(line);
  return file.Whole();
}

Text CodedList(const std::vector<Text>& names, const std::vector<Text>& extras = {}) {
  Lines file;
  for (std::size_t i = 0; i < names.size(); ++i) {
    Text line = Ascii(std::to_string(i + 1)) + u',' + names[i];
    if (!extras.empty()) line += u',' + extras[i % extras.size()];
    file.Add(line);
  }
  return file.Whole();
}

Text L4File() {
  Lines file;
  for (std::size_t i = 0; i < kRangeCharacters.size(); ++i) {
    const Text code = Ascii(std::to_string(i + 1));
    file.Add((code.size() < 2 ? u"0" + code : code) + u',' + kRangeCharacters[i]);
  }
  return file.Whole();
}

}  // namespace

std::vector<NamedFile> FixedTables() {
  return {
      {"L1.TXT", TableFile({u"1,TP", u"2,KP", u"3,YP", u"4,AP", u"5,DL", u"6,OP", u"7,GL"})},
      {"L2.TXT",
       TableFile({u"1,ロータリー式ボーリングマシン", u"2,パーカッション式ボーリングマシン",
                  u"3,ハンドオーガー", u"4,機械式コーン貫入試験機"})},
      {"L4.TXT", L4File()},
      {"L8.TXT", CodedList({u"含水", u"酸化", u"腐植物", u"貝殻", u"雲母", u"礫径", u"木片",
                            u"亜円礫", u"細砂", u"臭気"},
                           {u"W", u"O", u"P", u"S", u"M", u"G", u"K", u"R", u"F", u"X"})},
      {"L10.TXT",
       TableFile({u"1,標準貫入試験", u"2,孔内水平載荷試験", u"3,現場透水試験", u"4,簡易揚水試験"})},
      {"L100.TXT", CodedList(kIntervalWords)},
  };
}

std::vector<Text> L23Keys(const CaseSize& size) {
  std::vector<Text> keys;
  for (std::size_t i = 0; i < size.l23Records; ++i) {
    const Text& grade = kGrades[i % kGrades.size()];
    const std::size_t series = i / kGrades.size();
    keys.push_back(series == 0 ? grade : grade + u"（A" + Ascii(std::to_string(series)) + u"）");
  }
  return keys;
}

Text L23File(const std::vector<Text>& keys) {
  Lines file;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::size_t low = (i % 10) * 5;
    file.Add(Ascii(std::to_string(i + 1)) + u',' + kGroups[i % kGroups.size()] + u',' + keys[i] +
             u',' + Ascii(std::to_string(low) + "-" + std::to_string(low + 5)));
  }
  return file.Whole();
}

const std::vector<Text>& IntervalWords() { return kIntervalWords; }
const std::vector<Text>& NoteWords() { return kNoteWords; }
const std::vector<Text>& RangeCharacters() { return kRangeCharacters; }

}  // namespace koris::bench
