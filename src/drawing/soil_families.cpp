#include "drawing/soil_families.h"

#include <array>

namespace koris {
namespace {

constexpr std::array<TextView, 4> kGravel = {u"礫", u"れき", u"玉石", u"転石"};
constexpr std::array<TextView, 2> kSand = {u"砂", u"すな"};
constexpr std::array<TextView, 1> kSilt = {u"シルト"};
constexpr std::array<TextView, 2> kClay = {u"粘土", u"粘性土"};
constexpr std::array<TextView, 3> kLoam = {u"ローム", u"火山灰", u"関東ローム"};
constexpr std::array<TextView, 6> kOrganic = {u"腐植",   u"有機", u"泥炭",
                                              u"ピート", u"黒泥", u"植物"};
constexpr std::array<TextView, 7> kFill = {u"盛土", u"埋土",         u"表土",        u"客土",
                                           u"砕石", u"コンクリート", u"アスファルト"};
constexpr std::array<TextView, 2> kRock = {u"岩", u"軟岩"};

const std::array<SoilFamilyEntry, 9> kFamilies = {{
    {SoilFamily::Gravel, u"礫", {0xF4, 0xDF, 0xB8}, kGravel},
    {SoilFamily::Sand, u"砂", {0xFA, 0xF1, 0xC4}, kSand},
    {SoilFamily::Silt, u"シルト", {0xDC, 0xEC, 0xD0}, kSilt},
    {SoilFamily::Clay, u"粘土", {0xD0, 0xE2, 0xF4}, kClay},
    {SoilFamily::Loam, u"ローム", {0xEC, 0xD2, 0xBC}, kLoam},
    {SoilFamily::Organic, u"有機質土", {0xDC, 0xCE, 0xBE}, kOrganic},
    {SoilFamily::Fill, u"盛土", {0xE4, 0xE4, 0xE4}, kFill},
    {SoilFamily::Rock, u"岩", {0xE0, 0xD6, 0xEA}, kRock},
    {SoilFamily::Plain, u"その他", {0xFF, 0xFF, 0xFF}, {}},
}};

}  // namespace

std::span<const SoilFamilyEntry> SoilFamilies() { return kFamilies; }

const SoilFamilyEntry& SoilFamilyOf(TextView name) {
  const SoilFamilyEntry* chosen = &kFamilies.back();
  std::size_t chosenEnd = 0;
  std::size_t chosenLength = 0;
  for (const SoilFamilyEntry& entry : kFamilies) {
    for (const TextView word : entry.words) {
      const std::size_t at = name.rfind(word);
      if (at == TextView::npos) continue;
      const std::size_t end = at + word.size();
      if (end > chosenEnd || (end == chosenEnd && word.size() > chosenLength)) {
        chosen = &entry;
        chosenEnd = end;
        chosenLength = word.size();
      }
    }
  }
  return *chosen;
}

}  // namespace koris
