// Mixed soils: which soils a layer's name mixes into its main one, and how their marks stand
// among the main soil's. The names are layer names of published boring exchange files (public
// ground-survey open data gathered by the GeoFUKUI open-data project, MIT licence, Copyright (c)
// 2022 GeoFUKUI), a few written otherwise to show one rule.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/soil_families.h"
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
      {u"砂岩", Rock, {}},
      {u"凝灰角礫岩", Rock, {}},
      {u"砂質泥岩", Rock, {}},
      {u"岩片混入砂質粘土", Clay, {{Sand, Dense}}},
      {u"崖錐堆積物", Plain, {}},
      {u"", Plain, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::Utf8(c.name));
    EXPECT_EQ(SoilFamilyOf(c.name).family, c.main);
    EXPECT_EQ(SoilMixesOf(c.name), c.mixes);
  }
}

}  // namespace
}  // namespace koris
