/*
 * Chooses the soil family of a layer's name, and the soils the name mixes in, by searching the
 * name for the words of a fixed table. MainWord picks the main family from each word's last
 * occurrence, and Outranks decides between candidates. SoilMixesOf splits the text before that
 * word with WordsOf, reads the joints between the words with JointAmount, and for a banding rock
 * finds the other rock with BandedWith. Positions are code-unit indices into the name, and each
 * search runs over the whole table, so the table's order settles ties.
 */
#include "drawing/soil_families.h"

#include <algorithm>
#include <array>
#include <optional>

namespace koris {
namespace {

// A word may sit inside a longer word of another family (砂 and 岩 in 砂岩); the length rules of
// Outranks and WordAt settle which one counts.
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
constexpr std::array<TextView, 2> kMudstone = {u"泥岩", u"頁岩"};
constexpr std::array<TextView, 1> kSandstone = {u"砂岩"};
constexpr std::array<TextView, 1> kConglomerate = {u"礫岩"};
constexpr std::array<TextView, 1> kChert = {u"チャート"};
constexpr std::array<TextView, 2> kLimestone = {u"石灰岩", u"大理石"};
constexpr std::array<TextView, 2> kTuff = {u"凝灰岩", u"火砕岩"};
constexpr std::array<TextView, 1> kTuffBreccia = {u"凝灰角礫岩"};
constexpr std::array<TextView, 1> kLapilliTuff = {u"火山礫凝灰岩"};
constexpr std::array<TextView, 2> kGranite = {u"花崗岩", u"花崗斑岩"};
constexpr std::array<TextView, 1> kDiorite = {u"閃緑岩"};
constexpr std::array<TextView, 2> kGabbro = {u"斑れい岩", u"斑糲岩"};
constexpr std::array<TextView, 2> kPeridotite = {u"かんらん岩", u"橄欖岩"};
constexpr std::array<TextView, 1> kAndesite = {u"安山岩"};
constexpr std::array<TextView, 1> kBasalt = {u"玄武岩"};
constexpr std::array<TextView, 1> kRhyolite = {u"流紋岩"};
constexpr std::array<TextView, 2> kDacite = {u"デイサイト", u"石英安山岩"};
constexpr std::array<TextView, 1> kSchist = {u"片岩"};
constexpr std::array<TextView, 1> kGneiss = {u"片麻岩"};
constexpr std::array<TextView, 1> kSlate = {u"粘板岩"};
constexpr std::array<TextView, 1> kHornfels = {u"ホルンフェルス"};
constexpr std::array<TextView, 1> kGreenstone = {u"緑色岩"};
constexpr std::array<TextView, 2> kMelange = {u"混在岩", u"メランジュ"};
constexpr std::array<TextView, 2> kFaultZone = {u"破砕帯", u"断層"};
constexpr std::array<TextView, 5> kDeposit = {u"堆積物", u"崖錐", u"崖錘", u"崩積土", u"崩積"};

// Rocks are filled by their kind: sedimentary, pyroclastic, plutonic, volcanic, metamorphic.
constexpr Colour kSedimentary{0xE6, 0xDE, 0xD2};
constexpr Colour kPyroclastic{0xEE, 0xDC, 0xE2};
constexpr Colour kPlutonic{0xF0, 0xD8, 0xD4};
constexpr Colour kVolcanic{0xDC, 0xD6, 0xEE};
constexpr Colour kMetamorphic{0xD6, 0xE4, 0xDC};

// Plain must stay last: MainWord starts from kFamilies.back() as "nothing found", and Outranks
// recognises it by address. When words tie in Outranks or WordAt, the entry earlier in this table
// wins.
const std::array<SoilFamilyEntry, 33> kFamilies = {{
    {SoilFamily::Gravel, u"礫", {0xF4, 0xDF, 0xB8}, kGravel, true, false, false},
    {SoilFamily::Sand, u"砂", {0xFA, 0xF1, 0xC4}, kSand, true, false, false},
    {SoilFamily::Silt, u"シルト", {0xDC, 0xEC, 0xD0}, kSilt, true, false, false},
    {SoilFamily::Clay, u"粘土", {0xD0, 0xE2, 0xF4}, kClay, true, false, false},
    {SoilFamily::Loam, u"ローム", {0xEC, 0xD2, 0xBC}, kLoam, true, false, false},
    {SoilFamily::Organic, u"有機質土", {0xDC, 0xCE, 0xBE}, kOrganic, true, false, false},
    {SoilFamily::Fill, u"盛土", {0xE4, 0xE4, 0xE4}, kFill, false, false, false},
    {SoilFamily::Rock, u"岩", {0xE0, 0xD6, 0xEA}, kRock, false, true, false},
    {SoilFamily::Mudstone, u"泥岩・頁岩", kSedimentary, kMudstone, false, true, false},
    {SoilFamily::Sandstone, u"砂岩", kSedimentary, kSandstone, false, true, false},
    {SoilFamily::Conglomerate, u"礫岩", kSedimentary, kConglomerate, false, true, false},
    {SoilFamily::Chert, u"チャート", kSedimentary, kChert, false, true, false},
    {SoilFamily::Limestone, u"石灰岩", kSedimentary, kLimestone, false, true, false},
    {SoilFamily::Tuff, u"凝灰岩", kPyroclastic, kTuff, false, true, false},
    {SoilFamily::TuffBreccia, u"凝灰角礫岩", kPyroclastic, kTuffBreccia, false, true, false},
    {SoilFamily::LapilliTuff, u"火山礫凝灰岩", kPyroclastic, kLapilliTuff, false, true, false},
    {SoilFamily::Granite, u"花崗岩", kPlutonic, kGranite, false, true, false},
    {SoilFamily::Diorite, u"閃緑岩", kPlutonic, kDiorite, false, true, false},
    {SoilFamily::Gabbro, u"斑れい岩", kPlutonic, kGabbro, false, true, false},
    {SoilFamily::Peridotite, u"かんらん岩", kPlutonic, kPeridotite, false, true, false},
    {SoilFamily::Andesite, u"安山岩", kVolcanic, kAndesite, false, true, false},
    {SoilFamily::Basalt, u"玄武岩", kVolcanic, kBasalt, false, true, false},
    {SoilFamily::Rhyolite, u"流紋岩", kVolcanic, kRhyolite, false, true, false},
    {SoilFamily::Dacite, u"デイサイト", kVolcanic, kDacite, false, true, false},
    {SoilFamily::Schist, u"片岩", kMetamorphic, kSchist, false, true, false},
    {SoilFamily::Gneiss, u"片麻岩", kMetamorphic, kGneiss, false, true, false},
    {SoilFamily::Slate, u"粘板岩", kMetamorphic, kSlate, false, true, false},
    {SoilFamily::Hornfels, u"ホルンフェルス", kMetamorphic, kHornfels, false, true, false},
    {SoilFamily::Greenstone, u"緑色岩", kMetamorphic, kGreenstone, false, true, false},
    {SoilFamily::Melange, u"混在岩", {0xE2, 0xDC, 0xD8}, kMelange, false, true, false},
    {SoilFamily::FaultZone, u"破砕帯", {0xE8, 0xE0, 0xD8}, kFaultZone, false, true, false},
    {SoilFamily::Deposit, u"堆積物", {0xF2, 0xE8, 0xD4}, kDeposit, false, false, true},
    {SoilFamily::Plain, u"その他", {0xFF, 0xFF, 0xFF}, {}, false, false, false},
}};

// What stands between a soil's word and the next word says how much of that soil the name mixes
// in, by how it begins: "混り", "混じり", "混" or "まじり" a little, also of what the soil makes
// ("有機質土混り", "腐植物混じり"); "質" more. The first that fits counts.
struct Joint {
  TextView start;
  MixAmount amount;
};
// Order matters where joints share a start: 質土混 is tried before 質, so in "有機質土混り砂" the text
// between 有機 and 砂 reads as Sparse, not Dense.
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

// Whether word, at..end of a name, chooses the family over the one chosen so far.
bool Outranks(const SoilFamilyEntry& entry, std::size_t at, std::size_t end,
              const FoundWord& chosen) {
  // Plain means nothing has been found yet, so any word replaces it.
  if (chosen.entry == &kFamilies.back()) return true;
  // When exactly one of the two is a deposit's word, the other one wins; this returns true only if
  // the chosen word is the deposit's.
  if (entry.yields != chosen.entry->yields) return chosen.entry->yields;
  // Otherwise the word that ends later wins, then the longer one. In "砂岩", 岩 and 砂岩 both end at 2
  // and 砂岩 is longer, so the name is a sandstone.
  return end > chosen.end || (end == chosen.end && end - at > chosen.end - chosen.start);
}

FoundWord MainWord(TextView name) {
  FoundWord chosen{&kFamilies.back(), 0, 0};
  for (const SoilFamilyEntry& entry : kFamilies) {
    for (const TextView word : entry.words) {
      // rfind gives only each word's last place, the one that can end latest; earlier occurrences
      // never count.
      const std::size_t at = name.rfind(word);
      if (at == TextView::npos) continue;
      const std::size_t end = at + word.size();
      if (Outranks(entry, at, end, chosen)) chosen = {&entry, at, end};
    }
  }
  return chosen;
}

// The longest word that begins at position at of text.
std::optional<FoundWord> WordAt(TextView text, std::size_t at) {
  std::optional<FoundWord> longest;
  for (const SoilFamilyEntry& entry : kFamilies) {
    for (const TextView word : entry.words) {
      // Only a strictly longer word replaces the current one, so among words of equal length at
      // this place the first in the table stays.
      if (text.substr(at).starts_with(word) && (!longest || word.size() > longest->end - at)) {
        longest = FoundWord{&entry, at, at + word.size()};
      }
    }
  }
  return longest;
}

// Every word of text from its start, the longest at each place.
std::vector<FoundWord> WordsOf(TextView text) {
  std::vector<FoundWord> words;
  // The scan is greedy from the left: after a word it resumes at that word's end, so words never
  // overlap, and a unit where no word starts is skipped one at a time.
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<FoundWord> word = WordAt(text, at);
    if (!word) {
      ++at;
      continue;
    }
    words.push_back(*word);
    at = word->end;
  }
  return words;
}

// The rock that alternates with the main one: of the rocks named before "互層", the last that is
// not the main one ("砂岩　頁岩・頁岩互層" is sandstone and shale).
std::optional<SoilFamily> BandedWith(TextView name, const SoilFamilyEntry& main) {
  // Only text before the last 互層 is searched. Example: in "砂岩頁岩互層" the main word is 頁岩 (it ties
  // with 岩 at end 4 and is longer). The words before 互層 are 砂岩 and 頁岩; going back, 頁岩 is skipped
  // as the main one, which gives sandstone.
  const std::size_t beds = name.rfind(u"互層");
  if (beds == TextView::npos) return std::nullopt;
  const std::vector<FoundWord> words = WordsOf(name.substr(0, beds));
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    // Only a banding entry counts, so soil or fill words are passed over; if no other rock is
    // found, the result is nothing.
    if (word->entry->bands && word->entry != &main) return word->entry->family;
  }
  return std::nullopt;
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
  if (main.entry->bands) {
    if (const std::optional<SoilFamily> other = BandedWith(name, *main.entry)) {
      mixes.push_back({*other, MixAmount::Banded});
    }
  }
  // A main word that does not mix, such as rock, fill or Plain, returns at most its Banded entry.
  if (!main.entry->mixes) return mixes;
  const TextView before = name.substr(0, main.start);
  const std::vector<FoundWord> words = WordsOf(before);
  // From the main word back: a word with nothing between it and the next word is as much of the
  // layer as that one ("砂礫" sand as much as gravel, "砂礫混り" both a little).
  std::optional<MixAmount> amount = MixAmount::Even;
  // amount starts at Even for a word that touches the main word, and it carries across each run of
  // touching words. In "砂礫混り粘土", "混り" lies between 礫 and 粘土, giving Sparse, and 砂 touches 礫, so 砂
  // is Sparse too.
  std::size_t next = main.start;
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    // Only a gap resets amount. A gap that begins with no joint sets it to nothing, and every word
    // back to the next gap is then dropped.
    if (word->end < next) amount = JointAmount(before.substr(word->end, next - word->end));
    // next moves before the skip, so a dropped word still marks the end of the gap before it.
    next = word->start;
    if (!amount || !word->entry->mixes || word->entry == main.entry) continue;
    const auto same = std::find_if(mixes.begin(), mixes.end(), [&](const SoilMix& mix) {
      return mix.family == word->entry->family;
    });
    // A family named twice keeps the larger amount, in the enum's order Sparse < Dense < Even.
    if (same == mixes.end()) {
      mixes.push_back({word->entry->family, *amount});
    } else {
      same->amount = std::max(same->amount, *amount);
    }
  }
  // The enum follows the table's order, so the result comes out in table order whatever the order
  // in the name, with any Banded entry sorted in among the rest.
  std::sort(mixes.begin(), mixes.end(),
            [](const SoilMix& a, const SoilMix& b) { return a.family < b.family; });
  return mixes;
}

}  // namespace koris
