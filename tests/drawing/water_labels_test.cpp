// The water levels' labels: at their levels where there is room, and moved down, never over
// another level's marker nor over the label above, where levels crowd.
#include "drawing/water_labels.h"

#include <gtest/gtest.h>

namespace koris {
namespace {

TEST(WaterLabelsTest, EachLabelClearOfTheOtherMarkersAndTheLabelAbove) {
  struct Case {
    const char* name;
    std::vector<double> markers;
    std::vector<double> expected;  // empty: only that each is clear
  };
  const Case cases[] = {
      {"a level alone hangs its labels from just below it", {80}, {82}},
      {"the first hangs below the surface line", {8}, {20}},
      {"levels 0.45 m apart keep their places", {40, 58}, {42, 62}},
      {"levels at one height share their place", {40, 40}, {42, 62}},
      {"a level 5 cm above another has its labels below both",
       {44, 46},
       {46 + kLabelAbove, 66 + kLabelAbove}},
      // Six levels between 0.00 and 1.40 m in eight days, and one above the ground.
      {"crowded levels", {-kAboveGround, 0, 8, 10, 36, 52, 56}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> labels = PlaceWaterLabels(c.markers);
    ASSERT_EQ(labels.size(), c.markers.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(labels[i], c.expected[i], 1e-9);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (i > 0) {
        EXPECT_GE(labels[i] - kLabelAbove, labels[i - 1] + kLabelBelow);
      }
      for (const double marker : c.markers) {
        if (marker == c.markers[i]) continue;
        const bool meets = marker > labels[i] - kLabelAbove &&
                           marker - kWaterTriangleHeight < labels[i] + kLabelBelow;
        EXPECT_FALSE(meets) << "label " << i << " over the marker at " << marker;
      }
    }
  }
}

TEST(WaterLabelsTest, ALevelAboveTheGroundIsMarkedAboveTheSurfaceLine) {
  EXPECT_EQ(MarkerHeight(2.5, 40), 100);
  EXPECT_EQ(MarkerHeight(0, 40), 0);
  EXPECT_LT(MarkerHeight(-0.7, 40), 0);
  EXPECT_EQ(MarkerHeight(-0.7, 40), MarkerHeight(-3, 20));
}

}  // namespace
}  // namespace koris
