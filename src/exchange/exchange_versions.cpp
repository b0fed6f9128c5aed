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
};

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

constexpr RecordNames V300() {
  RecordNames names = kV2;
  names.layer = u"岩石土区分";
  names.layerBottom = u"岩石土区分_下端深度";
  names.layerName = u"岩石土区分_岩石土名";
  names.layerSymbol = u"岩石土区分_岩石土記号";
  return names;
}

// 4.00 counts the increments of a test in millimetres.
constexpr RecordNames V400() {
  RecordNames names = kV2;
  names.layer = u"工学的地質区分名現場土質名";
  names.layerBottom = u"工学的地質区分名現場土質名_下端深度";
  names.layerName = u"工学的地質区分名現場土質名_工学的地質区分名現場土質名";
  names.layerSymbol = u"工学的地質区分名現場土質名_工学的地質区分名現場土質名記号";
  names.incrementBlows = {u"標準貫入試験_0_100打撃回数", u"標準貫入試験_100_200打撃回数",
                          u"標準貫入試験_200_300打撃回数"};
  names.incrementPenetration = {u"標準貫入試験_0_100貫入量", u"標準貫入試験_100_200貫入量",
                                u"標準貫入試験_200_300貫入量"};
  names.millimetres = true;
  return names;
}

constexpr RecordNames kV110 = V110();
constexpr RecordNames kV300 = V300();
constexpr RecordNames kV400 = V400();

constexpr HeaderPaths kDatedHeader{
    .startDate = u"標題情報/調査期間/調査期間_開始年月日",
    .endDate = u"標題情報/調査期間/調査期間_終了年月日",
    .start = {},
    .end = {},
    .elevation = u"標題情報/ボーリング基本情報/孔口標高",
};

constexpr HeaderPaths kV110Header{
    .startDate = u"",
    .endDate = u"",
    .start = {u"標題情報/調査期間/調査期間_開始年", u"標題情報/調査期間/調査期間_開始月",
              u"標題情報/調査期間/調査期間_開始日"},
    .end = {u"標題情報/調査期間/調査期間_終了年", u"標題情報/調査期間/調査期間_終了月",
            u"標題情報/調査期間/調査期間_終了日"},
    .elevation = u"標題情報/ボーリング基本情報/孔口標高",
};

}  // namespace

std::optional<DtdVersion> VersionNamed(TextView attribute) {
  if (attribute == u"1.10") return DtdVersion::V110;
  if (attribute == u"2.00" || attribute == u"2.01" || attribute == u"2.10") return DtdVersion::V2;
  if (attribute == u"3.00") return DtdVersion::V300;
  if (attribute == u"4.00") return DtdVersion::V400;
  return std::nullopt;
}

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
  return version == DtdVersion::V110 ? kV110Header : kDatedHeader;
}

std::array<DtdVersion, 4> VersionsTriedFor(DtdVersion declared) {
  std::array<DtdVersion, 4> order{declared};
  std::size_t next = 1;
  for (const DtdVersion other :
       {DtdVersion::V400, DtdVersion::V300, DtdVersion::V2, DtdVersion::V110}) {
    if (other != declared) order[next++] = other;
  }
  return order;
}

}  // namespace koris
