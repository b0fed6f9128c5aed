/*
 * Builds the Japanese texts that the exchange import shows by joining fixed wording with the
 * caller's values: element names and values are quoted in corner brackets, and positions and line
 * numbers are written as digits. Messages that report a problem end with a line break and the
 * file's name, added by InFile. The sheet's own notes (RecordNotDrawn, CodeWithoutClass,
 * RepeatedClassCode) return without that line. The helpers in the anonymous namespace hold the
 * shared phrasings, so every message that names a record names it the same way.
 */
#include "exchange/import_messages.h"

#include "text/digits.h"

namespace koris::import_messages {
namespace {

Text Quoted(TextView text) { return u"「" + Text(text) + u"」"; }

// The file name is put on a line of its own below the message.
Text InFile(Text message, TextView file) { return message + u"\n" + Text(file); }

// "交換用データの要素「E」の" followed by what of it.
Text OfElement(TextView element) { return u"交換用データの要素" + Quoted(element) + u"の"; }

// "交換用データの 3 番目の要素「E」": one record among those of its name.
Text Record(TextView record, long long position) {
  // The position is printed as given, so Record(u"標準貫入試験", 3) reads "交換用データの 3 番目の要素「標準貫入試験」".
  return u"交換用データの " + Digits(position) + u" 番目の要素" + Quoted(record);
}

}  // namespace

Text NotXml(TextView file, long long line) {
  return InFile(u"交換用データ（XML）として読めません（" + Digits(line) + u" 行目）。", file);
}

Text CutOff(TextView file) { return InFile(u"交換用データ（XML）が途中で終わっています。", file); }

Text EntityRefused(TextView file, long long line) {
  return InFile(u"交換用データの DTD の宣言や実体は読みません（" + Digits(line) + u" 行目）。",
                file);
}

Text NotBoringFile(TextView file, TextView root) {
  return InFile(u"ボーリング交換用データではありません（ルート要素が" + Quoted(root) + u"です）。",
                file);
}

Text UnknownVersion(TextView file, TextView version) {
  return InFile(u"ボーリング交換用データの DTD_version" + Quoted(version) +
                    u"には対応していません（1.10、2.00、2.01、2.10、3.00、4.00 に対応）。",
                file);
}

Text TooLarge(TextView file) {
  return InFile(u"交換用データが大きすぎます（文字や記録がデータファイルに入りきりません）。",
                file);
}

Text BadHeaderMapLine(TextView file, int line) {
  // The range this text states (1 to 33, leaving out 6 to 11 and 13) has to stay in step with the
  // lines that ParseHeaderMap accepts.
  return InFile(
      u"見出し対応表の " + Digits(line) +
          u" 行目を読めません（「行番号=要素のパス」の形で、行番号は 1～33、ただし 6～11 と"
          u" 13 を除きます）。",
      file);
}

Text NoCp932Form(TextView file, TextView element, TextView character) {
  return InFile(OfElement(element) + u"文字" + Quoted(character) +
                    u"はシフトJISにないため、データファイルには代わりの文字を書きます。",
                file);
}

Text YearOutOfRange(TextView file, TextView element, int year) {
  // The 1966 to 2028 range is fixed in the wording; only the year passed in changes.
  return InFile(OfElement(element) + u"年 " + Digits(year) +
                    u" は和暦の年として書けません（1966～2028 年）。見出しのその日付は空にします。",
                file);
}

Text BadDate(TextView file, TextView element, TextView text) {
  return InFile(
      OfElement(element) + u"値" + Quoted(text) + u"は日付として読めません。日付は空にします。",
      file);
}

Text RecordLeftOut(TextView file, TextView record, long long position, TextView field,
                   TextView text) {
  // An empty value names only the field ("「深度」が空の"). Any other value is quoted as well and called
  // no number.
  const Text why = text.empty() ? Quoted(field) + u"が空の"
                                : Quoted(field) + u"の値" + Quoted(text) + u"が数値ではない";
  return InFile(Record(record, position) + u"は、" + why + u"ため書きません。", file);
}

Text LayerWithoutName(TextView file, TextView record, long long position, TextView depth,
                      const std::vector<TextView>& lookedFor) {
  Text names;
  // The names that were tried follow each other with no separator, each in its own brackets, as in
  // 「土質名」「土質区分」.
  for (const TextView name : lookedFor) names += Quoted(name);
  return InFile(Record(record, position) + u"（下端深度 " + Text(depth) +
                    u"）には土質名の要素がありません（" + names + u"を探しました）。",
                file);
}

Text HeaderNotANumber(TextView file, TextView element, TextView text) {
  return InFile(OfElement(element) + u"値" + Quoted(text) +
                    u"は数値ではありません。見出しのその行は空にします。",
                file);
}

Text WaterBelowHole(TextView file, TextView record, long long position, TextView level,
                    TextView end, TextView mouth) {
  Text message = Record(record, position) + u"の水位 " + Text(level) + u" m は孔の深さ " +
                 Text(end) + u" m より深いため書きません。";
  // The hint that an elevation may have been written in place of a depth is added only when the
  // caller passes the mouth's elevation. An empty mouth leaves just the statement that the level
  // lies below the hole.
  if (!mouth.empty()) {
    message +=
        u"孔口標高 " + Text(mouth) + u" m に近い値で、深度の代わりに標高を書いたのかもしれません。";
  }
  return InFile(message, file);
}

Text NoWaterMark(TextView file, TextView record, long long position, TextView level) {
  return InFile(Record(record, position) + u"の水位 " + Text(level) +
                    u" は水位無しを表す値とみて書きません。",
                file);
}

Text RecordNotDrawn(TextView record, long long position, TextView field, TextView text) {
  // This matches RecordLeftOut, except that the value is called unreadable rather than no number,
  // and no file name is added.
  const Text why = text.empty() ? Quoted(field) + u"が空の"
                                : Quoted(field) + u"の値" + Quoted(text) + u"が読めない";
  return Record(record, position) + u"は、" + why + u"ため柱状図に載せません。";
}

Text CodeWithoutClass(TextView record, long long position, TextView code) {
  return Record(record, position) + u"のコード" + Quoted(code) +
         u"は判定表にないため、コードのまま示します。";
}

Text RepeatedClassCode(TextView record, long long position, TextView code) {
  return Record(record, position) + u"のコード" + Quoted(code) +
         u"は判定表の前の行と重なるため、前の行を使います。";
}

}  // namespace koris::import_messages
