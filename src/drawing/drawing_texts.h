#pragma once
// The texts of the sheet: its column headings, the title block's labels and its notes.
#include <cstddef>

#include "platform/text.h"

namespace koris::drawing_texts {

inline constexpr char16_t kSheetTitle[] = u"ボーリング柱状図";

// The column headings, a line each.
inline constexpr char16_t kMetres[] = u"(m)";
inline constexpr char16_t kScale[] = u"標尺";
inline constexpr char16_t kElevation[] = u"標高";
inline constexpr char16_t kThickness[] = u"層厚";
inline constexpr char16_t kDepth[] = u"深度";
inline constexpr char16_t kColumn[] = u"柱状図";
inline constexpr char16_t kSoilClass[] = u"土質区分";
inline constexpr char16_t kColour[] = u"色調";
inline constexpr char16_t kRemarks[] = u"記事";
inline constexpr char16_t kWaterLevel[] = u"孔内水位";
inline constexpr char16_t kWaterDate[] = u"/測定月日";
inline constexpr char16_t kPenetrationTest[] = u"標準貫入試験";
inline constexpr char16_t kBlowsEach[] = u"10cmごとの";
inline constexpr char16_t kBlows[] = u"打撃回数";
inline constexpr char16_t kBlowsShort[] = u"打撃";  // 打撃回数 on two lines
inline constexpr char16_t kCount[] = u"回数";
inline constexpr char16_t kPerPenetration[] = u"/貫入量";
inline constexpr char16_t kCentimetres[] = u"(cm)";
inline constexpr char16_t kNValue[] = u"N値";
inline constexpr char16_t kAnd[] = u"・";
inline constexpr char16_t kGround[] = u"地盤";  // 地盤材料の工学的分類
inline constexpr char16_t kMaterialOf[] = u"材料の";
inline constexpr char16_t kEngineering[] = u"工学的";
inline constexpr char16_t kClassification[] = u"分類";
inline constexpr char16_t kRelative[] = u"相対";  // 相対密度・相対稠度
inline constexpr char16_t kDensity[] = u"密度";
inline constexpr char16_t kConsistency[] = u"稠度";
inline constexpr char16_t kSample[] = u"試料採取";
inline constexpr char16_t kLaboratoryTests[] = u"室内試験";
inline constexpr char16_t kInSituTests[] = u"原位置試験";
inline constexpr char16_t kDrillingDay[] = u"削孔";
inline constexpr char16_t kMonthDay[] = u"月日";

// The title block's labels.
inline constexpr char16_t kSurveyName[] = u"調査名";
inline constexpr char16_t kBoringName[] = u"ボーリング名";
inline constexpr char16_t kSite[] = u"調査位置";
inline constexpr char16_t kClient[] = u"発注機関";
inline constexpr char16_t kPeriod[] = u"調査期間";
inline constexpr char16_t kGroundElevation[] = u"孔口標高";
inline constexpr char16_t kTotalLength[] = u"総掘進長";
inline constexpr char16_t kAngle[] = u"角度";
inline constexpr char16_t kDirection[] = u"方向";
inline constexpr char16_t kGroundSlope[] = u"地盤勾配";
inline constexpr char16_t kRig[] = u"試錐機";
inline constexpr char16_t kHammer[] = u"ハンマー落下用具";
inline constexpr char16_t kPump[] = u"ポンプ";
inline constexpr char16_t kSiteAgent[] = u"現場代理人";
inline constexpr char16_t kCoreExaminer[] = u"コア鑑定者";
inline constexpr char16_t kBoringForeman[] = u"ボーリング責任者";
inline constexpr char16_t kCompany[] = u"調査会社";
inline constexpr char16_t kChiefEngineer[] = u"主任技師";
inline constexpr char16_t kLongitude[] = u"経度";
inline constexpr char16_t kLatitude[] = u"緯度";
inline constexpr char16_t kDatum[] = u"測地系";

// The convention's symbol of an in-situ test's result (変形係数 is E), nothing where its unit
// names it (a Lugeon value), the quantity itself where the convention gives it none.
TextView QuantitySymbol(TextView quantity);

// The code a layer's name has, or the one a run would register it with.
Text SoilCode(TextView code, bool registered);

inline constexpr char16_t kNoLayers[] = u"土層 ($A) がないため、柱状図の土層は描いていません。";
Text DepthNotNumber(std::size_t record, TextView name, TextView depth);
Text DepthTooDeep(std::size_t record, TextView name, TextView depth);
Text DepthAbove(std::size_t record, TextView name, TextView depth, TextView above);
// A reading left out below the log's end, or below any boring's where the end is not known: its
// kind as the sheet heads it and its depth.
Text BelowTheEnd(TextView kind, TextView depth, TextView end);
Text TooDeep(TextView kind, TextView depth);
inline constexpr char16_t kRemarkRule[] = u"記事の枠線";
inline constexpr char16_t kMayBeElevation[] = u"標高の可能性があります。";
// A remark whose end the column could not hold, by its depth and its first words.
Text RemarkCut(TextView depth, TextView opening);
// A date of the title block or of a water level, from its trimmed parts; a part left empty is
// left out.
Text Date(TextView year, TextView month, TextView day);
Text MoreNotes(std::size_t count);
// A record of the columns only an exchange file fills, by their names, that starts below the
// sheet's deepest other reading.
inline constexpr char16_t kSoilClassRecord[] = u"地盤材料の工学的分類";
inline constexpr char16_t kStateRecord[] = u"相対密度・相対稠度";
inline constexpr char16_t kDrillingDayRecord[] = u"削孔月日";
Text BelowTheSheet(TextView record, TextView depth);
// The page's number and how many the sheet takes: "2 / 5".
Text PageNumber(std::size_t page, std::size_t pages);

}  // namespace koris::drawing_texts
