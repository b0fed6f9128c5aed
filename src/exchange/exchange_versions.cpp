/*
 * Holds the element names and header paths that each version of the exchange file's DTD uses. The
 * 2.x record names in kV2 serve as the base: V110, V300 and V400 copy them and overwrite only what
 * their version names differently. The 2.x-style dated header is the base for V110Header and
 * V400Header in the same way. All of these are built at compile time. VersionNamed maps the file's
 * version attribute to a DtdVersion, and RecordNamesOf and HeaderPathsOf hand out the matching
 * constant tables. VersionsTriedFor gives the order in which readers fall back from the declared
 * version to the others.
 */
#include "exchange/exchange_versions.h"

namespace koris {
namespace {

// Layers, colours and remarks as 2.x names them; 3.00 and 4.00 renamed the layer only.
constexpr RecordNames kV2{
    .layer = u"土質岩種区分",
    .layerBottom = u"土質岩種区分_下端深度",
    .layerName = u"土質岩種区分_土質岩種区分1",
    .layerSymbol = u"土質岩種区分_土質岩種記号1",
    .colour = u"色調",
    .colourBottom = u"色調_下端深度",
    .colourName = u"色調_色調名",
    .remark = u"観察記事",
    .remarkTop = u"観察記事_上端深度",
    .remarkBottom = u"観察記事_下端深度",
    .remarkText = u"観察記事_記事",
    .test = u"標準貫入試験",
    .testStart = u"標準貫入試験_開始深度",
    .incrementBlows = {u"標準貫入試験_0_10打撃回数", u"標準貫入試験_10_20打撃回数",
                       u"標準貫入試験_20_30打撃回数"},
    .incrementPenetration = {u"標準貫入試験_0_10貫入量", u"標準貫入試験_10_20貫入量",
                             u"標準貫入試験_20_30貫入量"},
    .totalBlows = u"標準貫入試験_合計打撃回数",
    .totalPenetration = u"標準貫入試験_合計貫入量",
    .millimetres = false,
    .water = u"孔内水位",
    .waterLevel = u"孔内水位_孔内水位",
    .waterDate = u"孔内水位_測定年月日",
    .waterMonth = u"",
    .waterDay = u"",
    .waterKindRemark = u"孔内水位_水位種別備考",
    .soilClass = u"地盤材料の工学的分類",
    .soilClassBottom = u"地盤分類_下端深度",
    .soilClassSymbol = u"地盤分類_工学的分類記号",
    .state = u"相対密度稠度",
    .stateBottom = u"相対密度稠度_下端深度",
    .densityCode = u"相対密度_コード",
    .densityText = u"相対密度_状態",
    .consistencyCode = u"相対稠度_コード",
    .consistencyText = u"相対稠度_状態",
    .sample = u"試料採取",
    .sampleTop = u"試料採取_上端深度",
    .sampleBottom = u"試料採取_下端深度",
    .sampleNumber = u"試料採取_試料番号",
    .sampleMethod = u"試料採取_採取方法",
    .sampleTests = u"試料採取_試験名",
    .drilling = u"掘削工程",
    .drillingDate = u"掘削工程_測定年月日",
    .drillingDepth = u"掘削工程_掘進深度",
    .drillingCasing = u"掘削工程_ケーシング下端深度",
    .remarkRule = u"観察記事枠線",
    .remarkRuleBottom = u"観察記事枠線_下端深度",
    .loadingTest = u"孔内水平載荷試験",
    .loadingDepth = u"孔内水平載荷試験_試験深度",
    .loadingModulus = u"孔内水平載荷試験_変形係数",
    .permeabilityTest = u"透水試験",
    .permeabilityTop = u"透水試験_上端深度",
    .permeabilityBottom = u"透水試験_下端深度",
    .permeabilityCoefficient = u"透水試験_透水係数",
    .lugeonTest = u"ルジオン試験",
    .lugeonTop = u"ルジオン試験_上端深度",
    .lugeonBottom = u"ルジオン試験_下端深度",
    .lugeonValue = u"ルジオン試験_ルジオン値",
    .pWaveTest = u"P波試験",
    .pWaveTop = u"P波試験_上端深度",
    .pWaveBottom = u"P波試験_下端深度",
    .pWaveVelocity = u"P波試験_速度",
    .sWaveTest = u"S波試験",
    .sWaveTop = u"S波試験_上端深度",
    .sWaveBottom = u"S波試験_下端深度",
    .sWaveVelocity = u"S波試験_速度",
    .otherTest = u"その他原位置試験",
    .otherTestName = u"その他原位置試験_試験名",
    .otherTestTop = u"その他原位置試験_上端深度",
    .otherTestBottom = u"その他原位置試験_下端深度",
    .otherTestResult = u"その他原位置試験_試験結果",
    .loggingResult = u"地下水検層試験判定結果",
    .loggingTop = u"地下水検層試験判定結果_上端深度",
    .loggingBottom = u"地下水検層試験判定結果_下端深度",
    .loggingText = u"地下水検層試験判定結果_地下水検層結果",
    .classes = {{ClassNames{.table = u"風化区分判定表",
                            .tableItem = u"",
                            .tableCode = u"風化区分判定表_コード",
                            .tableSymbol = u"風化区分判定表_記号",
                            .tableName = u"風化区分判定表_区分",
                            .tableDescription = u"風化区分判定表_説明",
                            .interval = u"風化区分",
                            .intervalTop = u"",
                            .intervalBottom = u"風化区分_下端深度",
                            .intervalCode = u"風化区分_風化区分"},
                 ClassNames{.table = u"変質区分判定表",
                            .tableItem = u"",
                            .tableCode = u"変質区分判定表_コード",
                            .tableSymbol = u"変質区分判定表_記号",
                            .tableName = u"変質区分判定表_区分",
                            .tableDescription = u"変質区分判定表_説明",
                            .interval = u"変質区分",
                            .intervalTop = u"",
                            .intervalBottom = u"変質区分_下端深度",
                            .intervalCode = u"変質区分_変質区分"},
                 ClassNames{.table = u"硬軟区分判定表",
                            .tableItem = u"",
                            .tableCode = u"硬軟区分判定表_コード",
                            .tableSymbol = u"硬軟区分判定表_記号",
                            .tableName = u"硬軟区分判定表_区分",
                            .tableDescription = u"硬軟区分判定表_説明",
                            .interval = u"硬軟区分",
                            .intervalTop = u"",
                            .intervalBottom = u"硬軟区分_下端深度",
                            .intervalCode = u"硬軟区分_硬軟区分"},
                 ClassNames{.table = u"割れ目区分判定表",
                            .tableItem = u"",
                            .tableCode = u"割れ目区分判定表_コード",
                            .tableSymbol = u"割れ目区分判定表_記号",
                            .tableName = u"割れ目区分判定表_区分",
                            .tableDescription = u"割れ目区分判定表_説明",
                            .interval = u"割れ目区分",
                            .intervalTop = u"",
                            .intervalBottom = u"割れ目区分_下端深度",
                            .intervalCode = u"割れ目区分_割れ目区分"},
                 ClassNames{.table = u"コア形状区分判定表",
                            .tableItem = u"",
                            .tableCode = u"コア形状区分判定表_コード",
                            .tableSymbol = u"コア形状区分判定表_記号",
                            .tableName = u"コア形状区分判定表_区分",
                            .tableDescription = u"コア形状区分判定表_説明",
                            .interval = u"コア形状区分",
                            .intervalTop = u"",
                            .intervalBottom = u"コア形状区分_下端深度",
                            .intervalCode = u"コア形状区分_コア形状区分"},
                 ClassNames{},
                 ClassNames{.table = u"岩級区分判定表",
                            .tableItem = u"岩級区分判定表_項目名",
                            .tableCode = u"岩級区分判定表_コード",
                            .tableSymbol = u"岩級区分判定表_記号",
                            .tableName = u"",
                            .tableDescription = u"岩級区分判定表_説明",
                            .interval = u"岩級区分",
                            .intervalTop = u"",
                            .intervalBottom = u"岩級区分_下端深度",
                            .intervalCode = u"岩級区分_岩級区分"}}},
    .measures = {{{u"RQD", u"RQD_下端深度", u"RQD_RQD"},
                  {u"コア採取率", u"コア採取率_下端深度", u"コア採取率_採取率"},
                  {u"最大コア長", u"最大コア長_下端深度", u"最大コア長_コア長"}}},
};

// Only the layer, the colour's name and the water level's fields differ here. The date element is
// cleared and a month and a day element replace it, and the kind remark is cleared. Tests, samples
// and rock classes keep their 2.x names.
constexpr RecordNames V110() {
  RecordNames names = kV2;
  names.layer = u"地質区分";
  names.layerBottom = u"地質区分_深度";
  names.layerName = u"地質区分_地質名称1";
  names.layerSymbol = u"";
  names.colourName = u"色調_状態";
  names.waterDate = u"";
  names.waterMonth = u"孔内水位_測定月";
  names.waterDay = u"孔内水位_測定日";
  names.waterKindRemark = u"";
  return names;
}

// Only the four layer names change, so any other 2.x name edited in kV2 reaches 3.00 as well.
constexpr RecordNames V300() {
  RecordNames names = kV2;
  names.layer = u"岩石土区分";
  names.layerBottom = u"岩石土区分_下端深度";
  names.layerName = u"岩石土区分_岩石土名";
  names.layerSymbol = u"岩石土区分_岩石土記号";
  return names;
}

// 4.00 counts the increments of a test in millimetres, renamed the loading test, the drilling
// record, the groundwater logging and four rock classes, and added 破砕度.
constexpr RecordNames V400() {
  // Starts from kV2, not from V300. A name shared with 3.00 but not with 2.x must therefore be set
  // here again, and a change to V300 never reaches 4.00.
  RecordNames names = kV2;
  names.layer = u"工学的地質区分名現場土質名";
  names.layerBottom = u"工学的地質区分名現場土質名_下端深度";
  names.layerName = u"工学的地質区分名現場土質名_工学的地質区分名現場土質名";
  names.layerSymbol = u"工学的地質区分名現場土質名_工学的地質区分名現場土質名記号";
  // The increment names and the millimetres flag set just below change together, so a reader that
  // follows the flag meets names of the same unit.
  names.incrementBlows = {u"標準貫入試験_0_100打撃回数", u"標準貫入試験_100_200打撃回数",
                          u"標準貫入試験_200_300打撃回数"};
  names.incrementPenetration = {u"標準貫入試験_0_100貫入量", u"標準貫入試験_100_200貫入量",
                                u"標準貫入試験_200_300貫入量"};
  names.millimetres = true;
  names.drilling = u"削孔工程";
  names.drillingDate = u"削孔工程_測定年月日";
  names.drillingDepth = u"削孔工程_削孔深度";
  names.drillingCasing = u"削孔工程_ケーシング下端深度";
  names.loadingTest = u"孔内載荷試験";
  names.loadingDepth = u"孔内載荷試験_試験深度";
  names.loadingModulus = u"孔内載荷試験_変形係数";
  names.loggingResult = u"トレーサーによる地下水流動層検層判定結果";
  names.loggingTop = u"トレーサーによる地下水流動層検層判定結果_上端深度";
  names.loggingBottom = u"トレーサーによる地下水流動層検層判定結果_下端深度";
  names.loggingText = u"トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果";
  // Each replacement indexes classes by the RockClassKind value. The order of the ClassNames in
  // kV2's classes array has to match that enumeration, or a table lands in another class's slot.
  names.classes[static_cast<std::size_t>(RockClassKind::Weathering)] =
      ClassNames{.table = u"風化の程度区分判定表",
                 .tableItem = u"",
                 .tableCode = u"風化の程度区分判定表_コード",
                 .tableSymbol = u"風化の程度区分判定表_記号",
                 .tableName = u"風化の程度区分判定表_区分",
                 .tableDescription = u"風化の程度区分判定表_説明",
                 .interval = u"風化の程度区分",
                 .intervalTop = u"",
                 .intervalBottom = u"風化の程度区分_下端深度",
                 .intervalCode = u"風化の程度区分_風化の程度区分"};
  names.classes[static_cast<std::size_t>(RockClassKind::Alteration)] =
      ClassNames{.table = u"熱水変質の程度区分判定表",
                 .tableItem = u"",
                 .tableCode = u"熱水変質の程度区分判定表_コード",
                 .tableSymbol = u"熱水変質の程度区分判定表_記号",
                 .tableName = u"熱水変質の程度区分判定表_区分",
                 .tableDescription = u"熱水変質の程度区分判定表_説明",
                 .interval = u"熱水変質の程度区分",
                 .intervalTop = u"",
                 .intervalBottom = u"熱水変質の程度区分_下端深度",
                 .intervalCode = u"熱水変質の程度区分_熱水変質の程度区分"};
  names.classes[static_cast<std::size_t>(RockClassKind::Fractures)] =
      ClassNames{.table = u"割れ目の状態区分判定表",
                 .tableItem = u"",
                 .tableCode = u"割れ目の状態区分判定表_コード",
                 .tableSymbol = u"割れ目の状態区分判定表_記号",
                 .tableName = u"割れ目の状態区分判定表_区分",
                 .tableDescription = u"割れ目の状態区分判定表_説明",
                 .interval = u"割れ目の状態区分",
                 .intervalTop = u"",
                 .intervalBottom = u"割れ目の状態区分_下端深度",
                 .intervalCode = u"割れ目の状態区分_割れ目の状態区分"};
  names.classes[static_cast<std::size_t>(RockClassKind::CoreShape)] =
      ClassNames{.table = u"ボーリングコアの形状区分判定表",
                 .tableItem = u"",
                 .tableCode = u"ボーリングコアの形状区分判定表_コード",
                 .tableSymbol = u"ボーリングコアの形状区分判定表_記号",
                 .tableName = u"ボーリングコアの形状区分判定表_区分",
                 .tableDescription = u"ボーリングコアの形状区分判定表_説明",
                 .interval = u"ボーリングコアの形状区分",
                 .intervalTop = u"",
                 .intervalBottom = u"ボーリングコアの形状区分_下端深度",
                 .intervalCode = u"ボーリングコアの形状区分_ボーリングコアの形状区分"};
  // Unlike the other classes here, this one names a top depth for its intervals. Like 岩級区分, it
  // gives a table item instead of a table name.
  names.classes[static_cast<std::size_t>(RockClassKind::Crushing)] =
      ClassNames{.table = u"破砕度判定表",
                 .tableItem = u"破砕度判定表_項目名",
                 .tableCode = u"破砕度判定表_コード",
                 .tableSymbol = u"破砕度判定表_記号",
                 .tableName = u"",
                 .tableDescription = u"破砕度判定表_説明",
                 .interval = u"破砕度",
                 .intervalTop = u"破砕度_上端深度",
                 .intervalBottom = u"破砕度_下端深度",
                 .intervalCode = u"破砕度_破砕度"};
  return names;
}

// Being constexpr, these tables are constants fixed at compile time. RecordNamesOf hands out
// references to them that stay valid for the whole run.
constexpr RecordNames kV110 = V110();
constexpr RecordNames kV300 = V300();
constexpr RecordNames kV400 = V400();

// Serves 2.x and 3.00 directly. The three-part start and end stay empty because these versions
// give each date in one element.
constexpr HeaderPaths kDatedHeader{
    .startDate = u"標題情報/調査期間/調査期間_開始年月日",
    .endDate = u"標題情報/調査期間/調査期間_終了年月日",
    .start = {},
    .end = {},
    .elevation = u"標題情報/ボーリング基本情報/孔口標高",
    .totalLength = u"標題情報/ボーリング基本情報/総掘進長",
    .company = u"標題情報/調査会社/調査会社_名称",
    .chiefEngineer = u"標題情報/調査会社/調査会社_主任技師",
    .longitude = {u"標題情報/経度緯度情報/経度_度", u"標題情報/経度緯度情報/経度_分",
                  u"標題情報/経度緯度情報/経度_秒"},
    .latitude = {u"標題情報/経度緯度情報/緯度_度", u"標題情報/経度緯度情報/緯度_分",
                 u"標題情報/経度緯度情報/緯度_秒"},
    .datum = u"標題情報/経度緯度情報/測地系",
    .form = u"標題情報/ボーリング基本情報/柱状図様式",
};

// Clears the whole-date paths and gives the start and end of the survey as separate year, month
// and day paths, in that order.
constexpr HeaderPaths V110Header() {
  HeaderPaths paths = kDatedHeader;
  paths.startDate = u"";
  paths.endDate = u"";
  paths.start = {u"標題情報/調査期間/調査期間_開始年", u"標題情報/調査期間/調査期間_開始月",
                 u"標題情報/調査期間/調査期間_開始日"};
  paths.end = {u"標題情報/調査期間/調査期間_終了年", u"標題情報/調査期間/調査期間_終了月",
               u"標題情報/調査期間/調査期間_終了日"};
  return paths;
}

// 4.00 renamed the total length and gave each person a name and a registration number.
constexpr HeaderPaths V400Header() {
  // Only the total length and the chief engineer differ; every other path stays as kDatedHeader
  // has it.
  HeaderPaths paths = kDatedHeader;
  paths.totalLength = u"標題情報/ボーリング基本情報/総削孔長";
  paths.chiefEngineer = u"標題情報/調査会社/調査会社_主任技師_氏名";
  return paths;
}

constexpr HeaderPaths kV110Header = V110Header();
constexpr HeaderPaths kV400Header = V400Header();

}  // namespace

std::optional<DtdVersion> VersionNamed(TextView attribute) {
  if (attribute == u"1.10") return DtdVersion::V110;
  if (attribute == u"2.00" || attribute == u"2.01" || attribute == u"2.10") return DtdVersion::V2;
  if (attribute == u"3.00") return DtdVersion::V300;
  if (attribute == u"4.00") return DtdVersion::V400;
  return std::nullopt;
}

// A value outside the four cases leaves the switch and gets the 4.00 names. The return after the
// switch also gives every path a value.
const RecordNames& RecordNamesOf(DtdVersion version) {
  switch (version) {
    case DtdVersion::V110:
      return kV110;
    case DtdVersion::V2:
      return kV2;
    case DtdVersion::V300:
      return kV300;
    case DtdVersion::V400:
      break;
  }
  return kV400;
}

const HeaderPaths& HeaderPathsOf(DtdVersion version) {
  switch (version) {
    case DtdVersion::V110:
      return kV110Header;
    case DtdVersion::V2:
    case DtdVersion::V300:
      return kDatedHeader;
    case DtdVersion::V400:
      break;
  }
  return kV400Header;
}

// The eight single paths come first, then the parts of start, end, longitude and latitude in that
// order, and every empty path is dropped. For example, kDatedHeader has 8 single paths and 12 part
// paths, 6 of which (start and end) are empty, so it yields 14. kV110Header clears the two dates
// but fills start and end, so it yields 6 + 12 = 18.
std::vector<TextView> HeaderPaths::All() const {
  std::vector<TextView> all = {startDate, endDate,       elevation, totalLength,
                               company,   chiefEngineer, datum,     form};
  // The loop iterates over pointers, so the four three-part arrays are walked in place rather than
  // copied into an initializer list.
  for (const std::array<TextView, 3>* parts : {&start, &end, &longitude, &latitude}) {
    all.insert(all.end(), parts->begin(), parts->end());
  }
  std::erase_if(all, [](TextView path) { return path.empty(); });
  return all;
}

// The declared version comes first, then the others from newest to oldest, each once. Declared
// V300, for example, gives V300, V400, V2, V110. Readers such as the angle in the exchange reading
// take the first version whose paths give any value.
std::array<DtdVersion, 4> VersionsTriedFor(DtdVersion declared) {
  // Only the first element is set here; the other three are value-initialised and then overwritten
  // by the loop.
  std::array<DtdVersion, 4> order{declared};
  std::size_t next = 1;
  for (const DtdVersion other :
       {DtdVersion::V400, DtdVersion::V300, DtdVersion::V2, DtdVersion::V110}) {
    // Skipping the declared version once leaves exactly three others for slots 1 to 3.
    if (other != declared) order[next++] = other;
  }
  return order;
}

}  // namespace koris
