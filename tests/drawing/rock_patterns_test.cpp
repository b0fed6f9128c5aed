// Rocks and deposits: which pattern a rock's or a deposit's name gets, and how often a real
// layer name gets none. The names are layer names of published boring exchange files (public
// ground-survey open data gathered by the GeoFUKUI open-data project, MIT licence, Copyright (c)
// 2022 GeoFUKUI), as layer_names.tsv lists them with their counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/soil_families.h"
#include "drawing/soil_patterns.h"
#include "platform/codec.h"
#include "support/scratch.h"

namespace koris {
namespace {

TEST(RockPatternsTest, ARocksNameChoosesItsOwnPattern) {
  using enum SoilFamily;
  using enum MixAmount;
  struct Case {
    Text name;
    SoilFamily family;
    std::vector<SoilMix> mixes;
  };
  const Case cases[] = {
      // Sedimentary, pyroclastic, plutonic, volcanic and metamorphic rocks, as weathered or
      // described as the logs write them: the rock's word that ends the name chooses.
      {u"頁岩", Mudstone, {}},
      {u"砂質泥岩", Mudstone, {}},
      {u"含礫頁岩", Mudstone, {}},
      {u"強風化砂岩", Sandstone, {}},
      {u"凝灰質礫岩", Conglomerate, {}},
      {u"チャート", Chert, {}},
      {u"風化チャート", Chert, {}},
      {u"石灰岩", Limestone, {}},
      {u"凝灰岩", Tuff, {}},
      {u"輝緑凝灰岩", Tuff, {}},
      {u"凝灰角礫岩", TuffBreccia, {}},
      {u"火山礫凝灰岩", LapilliTuff, {}},
      {u"風化花崗岩", Granite, {}},
      {u"花崗閃緑岩", Diorite, {}},
      {u"斑れい岩", Gabbro, {}},
      {u"かんらん岩", Peridotite, {}},
      {u"強風化安山岩", Andesite, {}},
      {u"安山岩質凝灰岩", Tuff, {}},
      {u"玄武岩", Basalt, {}},
      {u"流紋岩", Rhyolite, {}},
      {u"石英安山岩", Dacite, {}},
      {u"結晶片岩", Schist, {}},
      {u"片麻岩", Gneiss, {}},
      {u"強風化珪質粘板岩", Slate, {}},
      {u"ホルンフェルス", Hornfels, {}},
      {u"緑色岩", Greenstone, {}},
      {u"混在岩", Melange, {}},
      {u"破砕帯/混在岩", Melange, {}},
      {u"頁岩　破砕帯", FaultZone, {}},
      // Alternating beds: the main rock in bands with the other rock named before "互層".
      {u"砂岩頁岩互層", Mudstone, {{Sandstone, Banded}}},
      {u"砂岩・頁岩の互層", Mudstone, {{Sandstone, Banded}}},
      {u"砂岩　頁岩・頁岩互層", Mudstone, {{Sandstone, Banded}}},
      {u"砂岩・頁岩互層　砂岩優勢層", Sandstone, {{Mudstone, Banded}}},
      {u"軟岩、風化岩　頁岩・頁岩互層", Mudstone, {{Rock, Banded}}},
      {u"安山岩　軟岩、風化岩・軟岩互層", Rock, {{Andesite, Banded}}},
      // Generic rock names.
      {u"軟岩・風化岩", Rock, {}},
      {u"中硬岩", Rock, {}},
      {u"岩盤", Rock, {}},
      // A deposit by the material its name gives, with the soils mixed in, else the deposit's
      // pattern.
      {u"崖錐堆積物", Deposit, {}},
      {u"崩積土", Deposit, {}},
      {u"段丘堆積物", Deposit, {}},
      {u"崩積土（礫混り粘土）", Clay, {{Gravel, Sparse}}},
      {u"礫混じり粘土崖錐堆積物", Clay, {{Gravel, Sparse}}},
      {u"崖錐(シルト質砂礫)", Gravel, {{Sand, Even}, {Silt, Dense}}},
      // What names no soil, rock or deposit stays plain.
      {u"不明", Plain, {}},
      {u"空洞", Plain, {}},
      {u"その他", Plain, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::Utf8(c.name));
    EXPECT_EQ(SoilFamilyOf(c.name).family, c.family);
    EXPECT_EQ(SoilMixesOf(c.name), c.mixes);
  }
}

// Of the archive's named layers, hardly any is left a plain box.
TEST(RockPatternsTest, HardlyAnyRealLayerIsDrawnPlain) {
  std::ifstream file(std::string(KORIS_TEST_DIR) + "/drawing/layer_names.tsv");
  ASSERT_TRUE(file);
  long named = 0;
  long plain = 0;
  std::vector<std::pair<long, std::string>> plainNames;
  for (std::string line; std::getline(file, line);) {
    const std::size_t tab = line.find('\t');
    if (line.starts_with('#') || line.starts_with("count") || tab == std::string::npos) continue;
    const long count = std::stol(line.substr(0, tab));
    const std::string name = line.substr(tab + 1);
    if (name == "(empty)") continue;
    named += count;
    if (SoilFamilyOf(DecodeUtf8(name)).family == SoilFamily::Plain) {
      plain += count;
      plainNames.emplace_back(count, name);
    }
  }
  EXPECT_GT(named, 50000);
  std::sort(plainNames.rbegin(), plainNames.rend());
  std::ostringstream most;
  for (std::size_t i = 0; i < std::min<std::size_t>(plainNames.size(), 20); ++i) {
    most << plainNames[i].first << " " << plainNames[i].second << "\n";
  }
  EXPECT_LT(plain * 200, named) << plain << " of " << named << " plain, most:\n" << most.str();
}

std::vector<Box> MarkBoxes(SoilFamily family, std::span<const SoilMix> mixes, const Box& layer,
                           Span heights = kEveryHeight) {
  std::vector<DrawnShape> shapes;
  AddPattern(family, mixes, layer, shapes, heights);
  std::vector<Box> boxes;
  for (const DrawnShape& shape : shapes) boxes.push_back(BoundsOf(shape));
  return boxes;
}

// Alternating beds: the marks of either rock, each where that rock alone has it, in bands of
// their own one after the other down the layer; a page of a tall layer keeps the bands where the
// whole layer has them.
TEST(RockPatternsTest, AlternatingBedsDrawBandsOfEitherRock) {
  using enum SoilFamily;
  const Box layer{180, 103.5, 236, 343.25};
  const std::vector<SoilMix> beds = {{Sandstone, MixAmount::Banded}};
  const auto at = [](const Box& box) { return std::pair{box.left, box.top}; };
  std::set<std::pair<double, double>> sandstone;
  for (const Box& box : MarkBoxes(Sandstone, {}, layer)) sandstone.insert(at(box));
  std::set<std::pair<double, double>> shale;
  for (const Box& box : MarkBoxes(Mudstone, {}, layer)) shale.insert(at(box));
  std::vector<std::pair<double, bool>> kinds;  // each mark's top, and whether it is sandstone's
  for (const Box& box : MarkBoxes(Mudstone, beds, layer)) {
    EXPECT_TRUE(sandstone.count(at(box)) + shale.count(at(box)) == 1);
    kinds.emplace_back(box.top, sandstone.count(at(box)) == 1);
  }
  std::sort(kinds.begin(), kinds.end());
  int changes = 0;
  for (std::size_t i = 1; i < kinds.size(); ++i) changes += kinds[i].second != kinds[i - 1].second;
  EXPECT_GE(changes, 6);
  EXPECT_LE(changes, 12);
  const auto sandstones =
      std::count_if(kinds.begin(), kinds.end(), [](const auto& k) { return k.second; });
  EXPECT_GT(sandstones, 10);
  EXPECT_GT(static_cast<long>(kinds.size()) - sandstones, 10);

  const Box tall{180, 0, 236, 4000};
  const std::vector<Box> whole = MarkBoxes(Mudstone, beds, tall);
  const Span page{1003.7, 1297.1};
  std::set<std::pair<double, double>> given;
  for (const Box& box : MarkBoxes(Mudstone, beds, tall, page)) given.insert({box.left, box.top});
  for (const Box& box : whole) {
    if (box.bottom >= page.top && box.top <= page.bottom) {
      EXPECT_TRUE(given.count({box.left, box.top}));
    }
  }
}

}  // namespace
}  // namespace koris
