// The remarks in their column: paragraphs from bracketed depths, and their places, sizes and cuts
// where frames are shared or crossed, where they crowd and where the log ends.
#include "drawing/remark_frames.h"

#include <gtest/gtest.h>

#include <optional>

#include "drawing/log_drawing.h"

namespace koris {
namespace {

// Units per metre of depth: a paragraph at 1.00 m sits at y 40.
constexpr double kMetre = 40;
constexpr double kWidth = 100;  // 11 characters of the full size, 13 of the smallest

// Builds a text of count copies of one character, giving paragraphs of a known length.
Text Repeated(char16_t c, std::size_t count) { return Text(count, c); }

TEST(RemarkFramesTest, ALineOpeningWithABracketedDepthStartsAParagraphThere) {
  struct Case {
    const char* name;
    TextView text;
    std::vector<RemarkParagraph> expected;
  };
  const Case cases[] = {
      {"plain", u"赤色の粘土", {{0.5, u"0.50", u"赤色の粘土"}}},
      {"opening bracket", u"[0.70]赤色の粘土", {{0.7, u"0.70", u"赤色の粘土"}}},
      {"after a line break",
       u"上部は砂\\下部も砂\\[1.00]礫混じり",
       {{0.5, u"0.50", u"上部は砂\\下部も砂"}, {1.0, u"1.00", u"礫混じり"}}},
      {"full width, one decimal", u"［12.0］破砕質", {{12.0, u"12.0", u"破砕質"}}},
      {"no depth in the bracket", u"[注]N値は参考", {{0.5, u"0.50", u"[注]N値は参考"}}},
      {"bracket alone", u"[0.90]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 0.5 and "0.50" are the depth for text before any bracketed depth; the "bracket alone" case
    // yields no paragraph at all, not even one at that depth.
    const std::vector<RemarkParagraph> got = RemarkParagraphs(0.5, u"0.50", c.text);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].depth, c.expected[i].depth, 1e-6);  // read as a float
      EXPECT_EQ(got[i].written, c.expected[i].written);
      EXPECT_EQ(got[i].text, c.expected[i].text);
    }
  }
}

// Paragraphs at one depth are joined with the line break in the order given, even when their
// depths are written differently, as 2 and 2.00.
TEST(RemarkFramesTest, ParagraphsGoInDepthOrderThoseAtOneDepthJoined) {
  const std::vector<RemarkParagraph> got =
      InDepthOrder({{2, u"2", u"二"}, {1, u"1", u"一"}, {2, u"2.00", u"弐"}});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].text, u"一");
  EXPECT_EQ(got[1].text, u"二\\弐");
}

// One placement's input and what each placed paragraph must come out as; edges are frame lines no
// line may straddle, and end is where the log stops.
struct PlacementCase {
  const char* name;
  std::vector<RemarkParagraph> paragraphs;
  double end;
  std::vector<double> edges;
  std::vector<double> sizes;  // of each paragraph
  std::vector<double> firstBaselines;
  std::vector<std::size_t> lineCounts;
  std::vector<bool> cuts;
};

TEST(RemarkFramesTest, EachParagraphFromItsDepthWithoutOverlapOrCrossingAnEdge) {
  const PlacementCase cases[] = {
      {"two remarks share a frame",
       {{1.0, u"1.00", Repeated(u'あ', 5)}, {2.0, u"2.00", Repeated(u'い', 5)}},
       200,
       {0, 120},
       {9, 9},
       {49, 89},
       {1, 1},
       {false, false}},
      {"a remark crosses a frame's line: its line below starts at the line",
       {{1.0, u"1.00", Repeated(u'あ', 30)}},
       200,
       {60},
       {9},
       {49},
       {3},
       {false}},
      {"set smaller where that makes it end before the next",
       {{1.0, u"1.00", Repeated(u'あ', 12)}, {1.3, u"1.30", u"い"}},
       200,
       {},
       {8.2, 9},
       {48.2, 61},
       {1, 1},
       {false, false}},
      {"set at the smallest size and going on below, moving the next down",
       {{1.0, u"1.00", Repeated(u'あ', 30)}, {1.1, u"1.10", Repeated(u'い', 5)}},
       200,
       {},
       {7.2, 9},
       {47.2, 75.4},
       {3, 1},
       {false, false}},
      {"cut at the log's end",
       {{1.5, u"1.50", Repeated(u'あ', 60)}},
       80,
       {},
       {7.2},
       {67.2},
       {2},
       {true}},
      {"near the end each keeps a line, starting above its depth for room",
       {{1.9, u"1.90", u"あ"}, {1.95, u"1.95", u"い"}, {2.0, u"2.00", u"う"}},
       80,
       {},
       {7.2, 7.2, 7.2},
       {60.8, 69.6, 78.4},
       {1, 1, 1},
       {false, false, false}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlacedParagraph> placed =
        PlaceRemarks(c.paragraphs, {kMetre, kWidth, c.end, c.edges});
    ASSERT_EQ(placed.size(), c.paragraphs.size());
    std::optional<double> above;  // the bottom of the line above
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const PlacedParagraph& p = placed[i];
      // y stays at the depth's place even when the lines were moved above or below it.
      EXPECT_EQ(p.y, c.paragraphs[i].depth * kMetre);
      EXPECT_NEAR(p.size, c.sizes[i], 1e-9);
      ASSERT_EQ(p.lines.size(), c.lineCounts[i]);
      EXPECT_NEAR(p.lines.front().baseline, c.firstBaselines[i], 1e-9);
      EXPECT_EQ(p.cut, c.cuts[i]);
      if (p.cut) {
        EXPECT_EQ(p.lines.back().text.back(), u'…');
      }
      // A line's height is 11/9 of its size, 11 at the full size of 9; its top is one size above
      // the baseline.
      const double height = p.size * 11 / 9;
      for (const PlacedRemarkLine& line : p.lines) {
        const double top = line.baseline - p.size;
        EXPECT_LE(EmsOf(line.text) * p.size, kWidth);
        // above carries across paragraphs, so no line starts above the bottom of any line before
        // it.
        if (above) {
          EXPECT_GE(top, *above - 1e-9);
        }
        EXPECT_LE(top + height, c.end + 1e-9);
        for (const double edge : c.edges) {
          // An edge may touch a line's top but never lie strictly inside it.
          EXPECT_FALSE(edge > top + 1e-9 && edge < top + height);
        }
        above = top + height;
      }
    }
  }
}

}  // namespace
}  // namespace koris
