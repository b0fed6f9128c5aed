#include "drawing/drawing_texts.h"

#include <string>
#include <utility>

namespace koris::drawing_texts {
namespace {

Text Number(std::size_t value) {
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

}  // namespace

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
  return u"土層 " + Number(record) + u"「" + Text(name) + u"」の深度「" + Text(depth) +
         u"」は数値でないため、描いていません。";
}

Text DepthTooDeep(std::size_t record, TextView name, TextView depth) {
  return u"土層 " + Number(record) + u"「" + Text(name) + u"」の深度 " + Text(depth) +
         u" は深すぎるため、描いていません。";
}

Text DepthAbove(std::size_t record, TextView name, TextView depth, TextView above) {
  return u"土層 " + Number(record) + u"「" + Text(name) + u"」の深度 " + Text(depth) +
         u" は上の土層の深度 " + Text(above) + u" より浅いため、描いていません。";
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

Text MoreNotes(std::size_t count) { return u"ほか " + Number(count) + u" 件"; }

Text PageNumber(std::size_t page, std::size_t pages) {
  return Number(page) + u" / " + Number(pages);
}

}  // namespace koris::drawing_texts
