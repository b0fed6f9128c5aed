#include "exchange/record_reading.h"

#include <algorithm>

#include "exchange/text_forms.h"
#include "text/fields.h"

namespace koris {

Text DepthOf(const FoundField& field) {
  const auto depth = DataFileDepth(field.text);
  if (!depth) throw UnreadableField{field.element, field.text};
  return *depth;
}

std::vector<IntervalText> FromTheTop(std::vector<std::pair<Text, Text>> bottoms) {
  std::stable_sort(bottoms.begin(), bottoms.end(), [](const auto& a, const auto& b) {
    return NumOrZero(a.first) < NumOrZero(b.first);
  });
  std::vector<IntervalText> intervals;
  Text top = u"0.00";
  for (auto& [bottom, text] : bottoms) {
    intervals.push_back({top, bottom, std::move(text)});
    top = std::move(bottom);
  }
  return intervals;
}

}  // namespace koris
