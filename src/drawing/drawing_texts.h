#pragma once
// The texts of the drawing: its column headings, the title block's labels and its notes.
#include <cstddef>

#include "platform/text.h"

namespace koris::drawing_texts {

inline constexpr char16_t kDepth[] = u"深度(m)";
inline constexpr char16_t kColumn[] = u"柱状図";
inline constexpr char16_t kSoilName[] = u"土質名";
inline constexpr char16_t kRange[] = u"範囲";
inline constexpr char16_t kNValue[] = u"N値";
inline constexpr char16_t kWaterLevel[] = u"孔内水位";
inline constexpr char16_t kRemarks[] = u"記事";

inline constexpr char16_t kBoringName[] = u"孔名";
inline constexpr char16_t kElevation[] = u"孔口標高";
inline constexpr char16_t kTotalLength[] = u"総掘進長";
inline constexpr char16_t kPeriod[] = u"調査期間";

// The code a layer's name has, or the one a run would register it with.
Text SoilCode(TextView code, bool registered);

inline constexpr char16_t kNoLayers[] = u"土層 ($A) がないため、柱状図の土層は描いていません。";
Text DepthNotNumber(std::size_t record, TextView name, TextView depth);
Text DepthTooDeep(std::size_t record, TextView name, TextView depth);
Text DepthAbove(std::size_t record, TextView name, TextView depth, TextView above);
// A date of the title block or of a water level, from its trimmed parts; a part left empty is
// left out.
Text Date(TextView year, TextView month, TextView day);
Text MoreNotes(std::size_t count);

}  // namespace koris::drawing_texts
