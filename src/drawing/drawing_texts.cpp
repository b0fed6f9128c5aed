#include "drawing/drawing_texts.h"

#include <utility>

#include "text/digits.h"

namespace koris::drawing_texts {

TextView QuantitySymbol(TextView quantity) {
  static constexpr std::pair<TextView, TextView> kSymbols[] = {{u"変形係数", u"E"},
                                                               {u"透水係数", u"k"},
                                                               {u"P波速度", u"Vp"},
                                                               {u"S波速度", u"Vs"},
                                                               {u"ルジオン値", u""}};
  for (const auto& [name, symbol] : kSymbols) {
    if (name == quantity) return symbol;
  }
  return quantity;
}

Text SoilCode(TextView code, bool registered) {
  return (registered ? u"新規登録 " : u"コード ") + Text(code);
}

Text DepthNotNumber(std::size_t record, TextView name, TextView depth) {
  return u"土層 " + Digits(record) + u"「" + Text(name) + u"」の深度「" + Text(depth) +
         u"」は数値でないため、描いていません。";
}

Text DepthTooDeep(std::size_t record, TextView name, TextView depth) {
  return u"土層 " + Digits(record) + u"「" + Text(name) + u"」の深度 " + Text(depth) +
         u" は深すぎるため、描いていません。";
}

Text DepthAbove(std::size_t record, TextView name, TextView depth, TextView above) {
  return u"土層 " + Digits(record) + u"「" + Text(name) + u"」の深度 " + Text(depth) +
         u" は上の土層の深度 " + Text(above) + u" より浅いため、描いていません。";
}

Text BelowTheEnd(TextView kind, TextView depth, TextView end) {
  return Text(kind) + u" " + Text(depth) + u" m は孔底 " + Text(end) +
         u" m より深いため、描いていません。";
}

Text TooDeep(TextView kind, TextView depth) {
  return Text(kind) + u" " + Text(depth) + u" m は深すぎるため、描いていません。";
}

Text RemarkCut(TextView depth, TextView opening) {
  return u"記事 " + Text(depth) + u" m「" + Text(opening) +
         u"…」は欄に収まらないため、一部を省いています。";
}

Text Date(TextView year, TextView month, TextView day) {
  Text date = Text(year) + u"年";
  if (!month.empty()) date += Text(month) + u"月";
  if (!day.empty()) date += Text(day) + u"日";
  return date;
}

Text BelowTheSheet(TextView record, TextView depth) {
  return u"「" + Text(record) + u"」の深度 " + Text(depth) +
         u" は柱状図の下端より深いため、描いていません。";
}

Text MoreNotes(std::size_t count) { return u"ほか " + Digits(count) + u" 件"; }

Text PageNumber(std::size_t page, std::size_t pages) {
  return Digits(page) + u" / " + Digits(pages);
}

}  // namespace koris::drawing_texts
