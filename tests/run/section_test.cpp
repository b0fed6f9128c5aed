#include "run/section.h"

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace koris {
namespace {

TEST(ReadSectionCount, EachMarkerHasItsOwnRule) {
  struct Case {
    Text line;
    char16_t letter;
    long long records;
    bool skipped;
  };
  const std::vector<Case> cases = {
      {u"$Z  40", u'Z', 40, false},
      {u"$Z 40  ", u'Z', 40, false},
      {u"$Z", u'Z', 0, true},
      {u"$Zabc", u'Z', 0, true},
      {u"", u'Z', 0, true},
      {u"$C12,3", u'C', 12, false},
      {u"$C 2.5,x", u'C', 2, false},
      {u"$C 0.4", u'C', 0, false},
      {u"$K 2.5", u'K', 2, false},
      {u"$K 3.5", u'K', 4, false},
      {u"$K 0.4", u'K', 0, true},
      {u"$A 0.4", u'A', 0, false},
      {u"$A 2.5", u'A', 2, false},
      {u"$E-1", u'E', -1, false},
      {u"$H 0.5", u'H', 0, true},
      {u"$W 1.5", u'W', 2, false},
      {u"$G１２", u'G', 12, false},
      // A comma cuts only the "$C" count; elsewhere it makes the text no number.
      {u"$E 12,3", u'E', 0, true},
  };
  for (const Case& c : cases) {
    const SectionCount count = ReadSectionCount(c.line, c.letter);
    EXPECT_EQ(count.records, c.records) << test::Utf8(c.line);
    EXPECT_EQ(count.skipped, c.skipped) << test::Utf8(c.line);
    EXPECT_TRUE(CountFitsSixteenBits(count)) << test::Utf8(c.line);
  }
}

TEST(ReadSectionCount, CountsBeyondSixteenBitsAreRefused) {
  struct Case {
    Text line;
    char16_t letter;
    bool fits;
  };
  const std::vector<Case> cases = {
      {u"$C 40000", u'C', false},   {u"$K 32767", u'K', true},   {u"$K 32767.6", u'K', false},
      {u"$A -32768", u'A', true},   {u"$A -32769", u'A', false}, {u"$Z 1e39", u'Z', false},
      {u"$W 32767.5", u'W', false}, {u"$H 32766.5", u'H', true},
  };
  for (const Case& c : cases) {
    const SectionCount count = ReadSectionCount(c.line, c.letter);
    EXPECT_EQ(CountFitsSixteenBits(count), c.fits) << test::Utf8(c.line);
    if (!c.fits) {
      EXPECT_EQ(count.records, 0) << test::Utf8(c.line);
    }
  }
}

}  // namespace
}  // namespace koris
