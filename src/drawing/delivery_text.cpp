#include "drawing/delivery_text.h"

#include <algorithm>

#include "platform/codec.h"
#include "text/digits.h"

namespace koris::delivery_text {

Text PdfFailure(std::string_view reason) {
  return u"PDF を作れませんでした: " + DecodeUtf8(reason);
}

Text SavedLine(const std::vector<DeliveryRow>& rows) {
  const auto saved =
      std::ranges::count_if(rows, [](const DeliveryRow& row) { return !row.problem; });
  return Digits(static_cast<long long>(saved)) + u" / " +
         Digits(static_cast<long long>(rows.size())) + u" 件の柱状図を保存しました。";
}

std::vector<Text> Summary(const std::vector<DeliveryRow>& rows) {
  std::vector<Text> lines = {u"", u"ファイル | 柱状図 | 結果"};
  for (const DeliveryRow& row : rows) {
    Text line = row.source + u" | " + row.sheet + u" | ";
    if (!row.problem) {
      line += u"保存しました";
    } else {
      line += u"保存できませんでした: ";
      for (const char16_t c : row.problem->message) line += c == u'\n' ? u' ' : c;
    }
    lines.push_back(std::move(line));
  }
  lines.push_back(SavedLine(rows));
  return lines;
}

}  // namespace koris::delivery_text
