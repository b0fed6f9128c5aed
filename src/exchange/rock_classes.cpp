#include "exchange/rock_classes.h"

#include <algorithm>
#include <span>

#include "exchange/text_forms.h"

namespace koris {
namespace {

struct StandardRow {
  TextView code;
  TextView symbol;
  TextView name;
};

constexpr StandardRow kWeathering[] = {
    {u"011", u"α", u""}, {u"012", u"β", u""}, {u"013", u"γ", u""},
    {u"014", u"δ", u""}, {u"015", u"ε", u""},
};
constexpr StandardRow kAlteration[] = {
    {u"011", u"1", u"非変質"},
    {u"012", u"2", u"弱変質"},
    {u"013", u"3", u"中変質"},
    {u"014", u"4", u"強変質"},
};
constexpr StandardRow kHardness[] = {
    {u"011", u"A", u"極硬"}, {u"012", u"B", u"硬"},   {u"013", u"C", u"中硬"},
    {u"014", u"D", u"軟"},   {u"015", u"E", u"極軟"},
};
constexpr StandardRow kFractures[] = {
    {u"011", u"a", u""},
    {u"012", u"b", u""},
    {u"013", u"c", u""},
    {u"014", u"d", u""},
};
constexpr StandardRow kCoreShapes[] = {
    {u"011", u"I", u""}, {u"012", u"II", u""}, {u"013", u"III", u""}, {u"014", u"IV", u""},
    {u"015", u"V", u""}, {u"016", u"VI", u""}, {u"017", u"VII", u""}, {u"018", u"VIII", u""},
};

std::span<const StandardRow> StandardRowsOf(RockClassKind kind) {
  switch (kind) {
    case RockClassKind::Weathering:
      return kWeathering;
    case RockClassKind::Alteration:
      return kAlteration;
    case RockClassKind::Hardness:
      return kHardness;
    case RockClassKind::Fractures:
      return kFractures;
    case RockClassKind::CoreShape:
      return kCoreShapes;
    case RockClassKind::Crushing:
    case RockClassKind::RockMass:
      break;
  }
  return {};
}

// A code of zeros, or none, names no class.
bool NoClass(TextView code) {
  const auto value = CodeOf(code);
  return code.empty() || (value && *value == 0);
}

}  // namespace

bool SameCode(TextView a, TextView b) {
  const auto left = CodeOf(a);
  const auto right = CodeOf(b);
  return left && right ? *left == *right : a == b;
}

std::vector<JudgementRow> StandardRows(RockClassKind kind) {
  std::vector<JudgementRow> rows;
  for (const StandardRow& row : StandardRowsOf(kind)) {
    rows.push_back({Text(row.code), Text(row.symbol), Text(row.name), {}, true});
  }
  return rows;
}

ShownCode ShowCode(RockClassKind kind, TextView code, const JudgementTable& fileTable) {
  if (NoClass(code)) return {};
  const auto matches = [code](const auto& row) { return SameCode(row.code, code); };
  const auto own = std::find_if(fileTable.rows.begin(), fileTable.rows.end(), matches);
  if (own != fileTable.rows.end()) return {own->symbol, true, false};
  const std::span<const StandardRow> rows = StandardRowsOf(kind);
  const auto standard = std::find_if(rows.begin(), rows.end(), matches);
  if (standard != rows.end()) return {Text(standard->symbol), true, true};
  return {Text(code), false, false};
}

}  // namespace koris
