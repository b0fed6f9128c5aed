#include "drawing/soil_families.h"

#include <algorithm>
#include <array>
#include <optional>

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
    {SoilFamily::Gravel, u"礫", {0xF4, 0xDF, 0xB8}, kGravel, true},
    {SoilFamily::Sand, u"砂", {0xFA, 0xF1, 0xC4}, kSand, true},
    {SoilFamily::Silt, u"シルト", {0xDC, 0xEC, 0xD0}, kSilt, true},
    {SoilFamily::Clay, u"粘土", {0xD0, 0xE2, 0xF4}, kClay, true},
    {SoilFamily::Loam, u"ローム", {0xEC, 0xD2, 0xBC}, kLoam, true},
    {SoilFamily::Organic, u"有機質土", {0xDC, 0xCE, 0xBE}, kOrganic, true},
    {SoilFamily::Fill, u"盛土", {0xE4, 0xE4, 0xE4}, kFill, false},
    {SoilFamily::Rock, u"岩", {0xE0, 0xD6, 0xEA}, kRock, false},
    {SoilFamily::Plain, u"その他", {0xFF, 0xFF, 0xFF}, {}, false},
}};

// What stands between a soil's word and the next word says how much of that soil the name mixes
// in, by how it begins: "混り", "混じり", "混" or "まじり" a little, also of what the soil makes
// ("有機質土混り", "腐植物混じり"); "質" more. The first that fits counts.
struct Joint {
  TextView start;
  MixAmount amount;
};
constexpr std::array<Joint, 6> kJoints = {{
    {u"混", MixAmount::Sparse},
    {u"まじり", MixAmount::Sparse},
    {u"土混", MixAmount::Sparse},
    {u"物混", MixAmount::Sparse},
    {u"質土混", MixAmount::Sparse},
    {u"質", MixAmount::Dense},
}};

struct FoundWord {
  const SoilFamilyEntry* entry;
  std::size_t start;
  std::size_t end;
};

FoundWord MainWord(TextView name) {
  FoundWord chosen{&kFamilies.back(), 0, 0};
  for (const SoilFamilyEntry& entry : kFamilies) {
    for (const TextView word : entry.words) {
      const std::size_t at = name.rfind(word);
      if (at == TextView::npos) continue;
      const std::size_t end = at + word.size();
      if (end > chosen.end || (end == chosen.end && word.size() > chosen.end - chosen.start)) {
        chosen = {&entry, at, end};
      }
    }
  }
  return chosen;
}

// The longest word that begins at position at of text.
std::optional<FoundWord> WordAt(TextView text, std::size_t at) {
  std::optional<FoundWord> longest;
  for (const SoilFamilyEntry& entry : kFamilies) {
    for (const TextView word : entry.words) {
      if (text.substr(at).starts_with(word) && (!longest || word.size() > longest->end - at)) {
        longest = FoundWord{&entry, at, at + word.size()};
      }
    }
  }
  return longest;
}

std::optional<MixAmount> JointAmount(TextView between) {
  for (const Joint& joint : kJoints) {
    if (between.starts_with(joint.start)) return joint.amount;
  }
  return std::nullopt;
}

}  // namespace

std::span<const SoilFamilyEntry> SoilFamilies() { return kFamilies; }

const SoilFamilyEntry& SoilFamilyOf(TextView name) { return *MainWord(name).entry; }

std::vector<SoilMix> SoilMixesOf(TextView name) {
  const FoundWord main = MainWord(name);
  std::vector<SoilMix> mixes;
  if (!main.entry->mixes) return mixes;
  const TextView before = name.substr(0, main.start);
  std::vector<FoundWord> words;
  for (std::size_t at = 0; at < before.size();) {
    const std::optional<FoundWord> word = WordAt(before, at);
    if (!word) {
      ++at;
      continue;
    }
    words.push_back(*word);
    at = word->end;
  }
  // From the main word back: a word with nothing between it and the next word is as much of the
  // layer as that one ("砂礫" sand as much as gravel, "砂礫混り" both a little).
  std::optional<MixAmount> amount = MixAmount::Even;
  std::size_t next = main.start;
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    if (word->end < next) amount = JointAmount(before.substr(word->end, next - word->end));
    next = word->start;
    if (!amount || !word->entry->mixes || word->entry == main.entry) continue;
    const auto same = std::find_if(mixes.begin(), mixes.end(), [&](const SoilMix& mix) {
      return mix.family == word->entry->family;
    });
    if (same == mixes.end()) {
      mixes.push_back({word->entry->family, *amount});
    } else {
      same->amount = std::max(same->amount, *amount);
    }
  }
  std::sort(mixes.begin(), mixes.end(),
            [](const SoilMix& a, const SoilMix& b) { return a.family < b.family; });
  return mixes;
}

}  // namespace koris
