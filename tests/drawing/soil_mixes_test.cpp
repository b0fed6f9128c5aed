// Mixed soils: which soils a layer's name mixes into its main one, and how their marks stand
// among the main soil's. The names are layer names of published boring exchange files (public
// ground-survey open data gathered by the GeoFUKUI open-data project, MIT licence, Copyright (c)
// 2022 GeoFUKUI), a few written otherwise to show one rule.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "drawing/soil_families.h"
#include "drawing/soil_patterns.h"
#include "support/scratch.h"

namespace koris {
namespace {

TEST(SoilMixesTest, ANameMixesTheSoilsItNamesBeforeItsMainOne) {
  using enum SoilFamily;
  using enum MixAmount;
  struct Case {
    Text name;
    SoilFamily main;
    std::vector<SoilMix> mixes;
  };
  const Case cases[] = {
      // A little: 混り, 混じり, まじり, 混, also after what the soil makes.
      {u"シルト混り砂", Sand, {{Silt, Sparse}}},
      {u"礫混じり粘土", Clay, {{Gravel, Sparse}}},
      {u"礫まじり砂", Sand, {{Gravel, Sparse}}},
      {u"礫混入砂質土", Sand, {{Gravel, Sparse}}},
      {u"有機質土混りシルト", Silt, {{Organic, Sparse}}},
      {u"腐植物混じり粘土", Clay, {{Organic, Sparse}}},
      // More: 質. Organic matter and volcanic ash are no grain sizes but have marks of their own.
      {u"砂質シルト", Silt, {{Sand, Dense}}},
      {u"シルト質粘土", Clay, {{Silt, Dense}}},
      {u"有機質粘土", Clay, {{Organic, Dense}}},
      {u"火山灰質粘性土", Clay, {{Loam, Dense}}},
      // Two soils in one word: the first as much as the main one; joined to a soil mixed in, as
      // much as that one.
      {u"砂礫", Gravel, {{Sand, Even}}},
      {u"腐植粘土", Clay, {{Organic, Even}}},
      {u"砂礫混じりシルト", Silt, {{Gravel, Sparse}, {Sand, Sparse}}},
      // Several soils, in the families' order; a soil named twice counts the most it is given.
      {u"粘土質砂礫", Gravel, {{Sand, Even}, {Clay, Dense}}},
      {u"礫混じり砂質シルト", Silt, {{Gravel, Sparse}, {Sand, Dense}}},
      {u"シルト混り火山灰質砂", Sand, {{Silt, Sparse}, {Loam, Dense}}},
      {u"砂混じり砂質粘土", Clay, {{Sand, Dense}}},
      {u"盛土（シルト混じり砂礫）・シルト混り砂礫互層", Gravel, {{Sand, Even}, {Silt, Sparse}}},
      // A word the next one follows after anything else mixes nothing: 砂利 is no sand, a fill
      // listed beside the soil no part of it.
      {u"砂利・礫混り砂", Sand, {{Gravel, Sparse}}},
      {u"盛土（シルト質砂）", Sand, {{Silt, Dense}}},
      {u"砂　シルト・シルト互層", Silt, {}},
      // The main soil's own family adds nothing; what follows the main soil's word neither.
      {u"玉石混り砂礫", Gravel, {{Sand, Even}}},
      {u"高有機質土(腐植土)", Organic, {}},
      {u"礫質土", Gravel, {}},
      {u"細砂", Sand, {}},
      {u"玉石", Gravel, {}},
      {u"腐植土", Organic, {}},
      // Fill and rock neither take marks nor leave them, and a name without a soil word has none.
      {u"盛土混り砂", Sand, {}},
      {u"盛土", Fill, {}},
      {u"表土", Fill, {}},
      {u"礫混り砂・盛土", Fill, {}},
      {u"砂岩", Sandstone, {}},
      {u"凝灰角礫岩", TuffBreccia, {}},
      {u"砂質泥岩", Mudstone, {}},
      {u"岩片混入砂質粘土", Clay, {{Sand, Dense}}},
      {u"崖錐堆積物", Deposit, {}},
      {u"", Plain, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::Utf8(c.name));
    EXPECT_EQ(SoilFamilyOf(c.name).family, c.main);
    EXPECT_EQ(SoilMixesOf(c.name), c.mixes);
  }
}

using Bounds = std::tuple<double, double, double, double>;

std::vector<Bounds> BoundsOfEach(const std::vector<DrawnShape>& shapes) {
  std::vector<Bounds> bounds;
  for (const DrawnShape& shape : shapes) {
    const Box box = BoundsOf(shape);
    bounds.emplace_back(box.left, box.top, box.right, box.bottom);
  }
  return bounds;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  const auto [aLeft, aTop, aRight, aBottom] = a;
  const auto [bLeft, bTop, bRight, bBottom] = b;
  return aLeft < bRight && bLeft < aRight && aTop < bBottom && bTop < aBottom;
}

// The marks of a mixed pattern: those the main soil's pattern alone has too, and those added.
struct MixedMarks {
  std::vector<Bounds> kept;
  std::vector<Bounds> added;
  std::size_t alone = 0;  // the main soil's marks without the mix
};

MixedMarks DrawMixed(SoilFamily main, std::vector<SoilMix> mixes, const Box& layer) {
  std::vector<DrawnShape> alone;
  AddPattern(main, {}, layer, alone);
  std::vector<DrawnShape> mixed;
  AddPattern(main, mixes, layer, mixed);
  const std::vector<Bounds> aloneBounds = BoundsOfEach(alone);
  const std::set<Bounds> own(aloneBounds.begin(), aloneBounds.end());
  MixedMarks marks;
  marks.alone = alone.size();
  for (const Bounds& bounds : BoundsOfEach(mixed)) {
    (own.count(bounds) ? marks.kept : marks.added).push_back(bounds);
  }
  return marks;
}

// Whatever soil is mixed into whatever other, its marks stand whole in the layer and clear of
// the main soil's, which stay where they stand without the mix: the more of the other soil, the
// more of its marks and the fewer of the main soil's, which keeps a good part of them.
TEST(SoilMixesTest, AMixedSoilsMarksStandClearOfTheMainSoilsMarks) {
  using enum MixAmount;
  const Box layer{180, 103.5, 236, 343.25};
  for (const SoilFamilyEntry& main : SoilFamilies()) {
    if (!main.mixes) continue;
    for (const SoilFamilyEntry& other : SoilFamilies()) {
      if (!other.mixes || &other == &main) continue;
      SCOPED_TRACE(test::Utf8(main.name) + " with " + test::Utf8(other.name));
      std::vector<std::size_t> added;
      std::vector<std::size_t> kept;
      std::size_t alone = 0;
      for (const MixAmount amount : {Sparse, Dense, Even}) {
        const MixedMarks marks = DrawMixed(main.family, {{other.family, amount}}, layer);
        std::size_t astray = 0;
        for (const Bounds& mark : marks.added) {
          const auto [left, top, right, bottom] = mark;
          if (left < layer.left || right > layer.right || top < layer.top ||
              bottom > layer.bottom) {
            ++astray;
          }
          for (const Bounds& own : marks.kept) astray += Overlap(mark, own) ? 1 : 0;
        }
        EXPECT_EQ(astray, 0u);
        added.push_back(marks.added.size());
        kept.push_back(marks.kept.size());
        alone = marks.alone;
      }
      EXPECT_GT(added[0], 10u);
      EXPECT_LT(added[0], added[1]);
      EXPECT_LE(added[1], added[2]);
      EXPECT_GT(kept[0], kept[1]);
      EXPECT_GE(kept[1], kept[2]);
      EXPECT_GE(kept[2] * 4, alone);
    }
  }
}

// As much sand as gravel: the sand's own dots also fill the room between the rings.
TEST(SoilMixesTest, SandAsMuchAsGravelFillsTheRoomBetweenTheRings) {
  using enum SoilFamily;
  using enum MixAmount;
  const Box layer{180, 103.5, 236, 343.25};
  const MixedMarks dense = DrawMixed(Gravel, {{Sand, Dense}}, layer);
  const MixedMarks even = DrawMixed(Gravel, {{Sand, Even}}, layer);
  EXPECT_EQ(even.kept, dense.kept);
  EXPECT_GT(even.added.size(), dense.added.size() + 20);
}

// Soils mixed in alike stand apart: two soils given "more" each keep most of their marks.
TEST(SoilMixesTest, TwoSoilsMixedInAlikeBothShow) {
  using enum SoilFamily;
  using enum MixAmount;
  const Box layer{180, 103.5, 236, 343.25};
  const MixedMarks one = DrawMixed(Gravel, {{Clay, Dense}}, layer);
  const MixedMarks two = DrawMixed(Gravel, {{Sand, Dense}, {Clay, Dense}}, layer);
  const MixedMarks other = DrawMixed(Gravel, {{Sand, Dense}}, layer);
  EXPECT_GT(two.added.size() * 4, (one.added.size() + other.added.size()) * 3);
}

// A page of a tall mixed layer gets exactly the marks of the whole layer that reach it: which
// marks keep clear of which is decided alike on every page.
TEST(SoilMixesTest, AMixedPatternAskedForSomeHeightsHasTheWholeLayersMarksThere) {
  using enum SoilFamily;
  using enum MixAmount;
  const Box layer{180, 0, 236, 4000};
  const std::pair<double, double> heights[] = {
      {1000, 1300}, {1003.7, 1297.1}, {0, 5}, {3990, 4100}};
  const std::pair<SoilFamily, std::vector<SoilMix>> soils[] = {
      {Silt, {{Gravel, Sparse}, {Sand, Dense}}},
      {Gravel, {{Sand, Even}, {Clay, Dense}}},
      {Clay, {{Loam, Dense}, {Organic, Sparse}}},
  };
  for (const auto& [main, mixes] : soils) {
    std::vector<DrawnShape> whole;
    AddPattern(main, mixes, layer, whole);
    for (const auto& [top, bottom] : heights) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(main) << " " << top << "-" << bottom);
      const Span span{top, bottom};
      std::vector<DrawnShape> part;
      AddPattern(main, mixes, layer, part, span);
      const auto reaching = [span](const std::vector<DrawnShape>& shapes) {
        std::set<Bounds> marks;
        for (const Bounds& mark : BoundsOfEach(shapes)) {
          if (std::get<3>(mark) >= span.top && std::get<1>(mark) <= span.bottom) marks.insert(mark);
        }
        return marks;
      };
      EXPECT_EQ(reaching(part), reaching(whole));
      EXPECT_LE(part.size(), whole.size() / 5);
    }
  }
}

}  // namespace
}  // namespace koris
