/*
 * Fixed mark tables for 24 rock families, served by RockPatterns as one span over kRockPatterns.
 * Each family's marks are small arrays of points tagged Stroke, Dot or Ring, with a number that is
 * 0 for every stroke and positive for every dot and ring. A stroke's points run as one line, so
 * outlines close by repeating their first point and crosses retrace through their middle. Most
 * families repeat a first mark moved by a fixed offset, which staggers the rows.
 */
#include "drawing/rock_patterns.h"

#include <array>

namespace koris {
namespace {

// Mudstone and shale: short dashes, shorter and closer than clay's.
constexpr std::array<Point, 2> kMudstone1 = {{{1, 2}, {4, 2}}};
// The same 3-unit dash on the same row, 7.5 units to the right of the first.
constexpr std::array<Point, 2> kMudstone2 = {{{8.5, 2}, {11.5, 2}}};
// The second row, at y 6.5, shifted 3.75 across so its dashes fall between those of the row above.
constexpr std::array<Point, 2> kMudstone3 = {{{4.75, 6.5}, {7.75, 6.5}}};
// 7.5 units after its row's first dash, as on the top row.
constexpr std::array<Point, 2> kMudstone4 = {{{12.25, 6.5}, {15.25, 6.5}}};
// Four strokes, each carrying 0 in its number.
constexpr std::array<PatternMark, 4> kMudstone = {{{MarkShape::Stroke, 0, kMudstone1},
                                                   {MarkShape::Stroke, 0, kMudstone2},
                                                   {MarkShape::Stroke, 0, kMudstone3},
                                                   {MarkShape::Stroke, 0, kMudstone4}}};

// Sandstone: dots under a bedding dash.
constexpr std::array<Point, 1> kSandstone1 = {{{3, 4.5}}};
// The second dot, 6 across and 4.5 down from the first, so the dots scatter.
constexpr std::array<Point, 1> kSandstone2 = {{{9, 9}}};
// A 6-unit horizontal dash at y 1.5, above both dots.
constexpr std::array<Point, 2> kSandstone3 = {{{5, 1.5}, {11, 1.5}}};
// Both dots carry 0.8, the value most families use for a dot.
constexpr std::array<PatternMark, 3> kSandstone = {{{MarkShape::Dot, 0.8, kSandstone1},
                                                    {MarkShape::Dot, 0.8, kSandstone2},
                                                    {MarkShape::Stroke, 0, kSandstone3}}};

// Conglomerate: circles under a bedding dash.
constexpr std::array<Point, 1> kConglomerate1 = {{{4, 6}}};
// The second circle, 8 across and 6.5 down from the first.
constexpr std::array<Point, 1> kConglomerate2 = {{{12, 12.5}}};
// A horizontal dash from x 8 to 15 at y 2.
constexpr std::array<Point, 2> kConglomerate3 = {{{8, 2}, {15, 2}}};
// Rings here carry 2.5, more than lapilli tuff's 1.6 and peridotite's and the deposit's 1.8.
constexpr std::array<PatternMark, 3> kConglomerate = {{{MarkShape::Ring, 2.5, kConglomerate1},
                                                       {MarkShape::Ring, 2.5, kConglomerate2},
                                                       {MarkShape::Stroke, 0, kConglomerate3}}};

// Chert: small triangles.
constexpr std::array<Point, 4> kChert1 = {{{1, 5}, {3, 1.5}, {5, 5}, {1, 5}}};
// The first triangle moved by (7, 5); repeating the first point as the last closes the outline.
constexpr std::array<Point, 4> kChert2 = {{{8, 10}, {10, 6.5}, {12, 10}, {8, 10}}};
constexpr std::array<PatternMark, 2> kChert = {
    {{MarkShape::Stroke, 0, kChert1}, {MarkShape::Stroke, 0, kChert2}}};

// Limestone: bricks, rows laid half a brick apart.
constexpr std::array<Point, 5> kLimestone1 = {{{1, 1}, {8, 1}, {8, 4}, {1, 4}, {1, 1}}};
// The first 7 by 3 brick moved by (8, 5); each rectangle closes by repeating its first corner.
constexpr std::array<Point, 5> kLimestone2 = {{{9, 6}, {16, 6}, {16, 9}, {9, 9}, {9, 6}}};
constexpr std::array<PatternMark, 2> kLimestone = {
    {{MarkShape::Stroke, 0, kLimestone1}, {MarkShape::Stroke, 0, kLimestone2}}};

// Tuff: a "v" and a dash on each row.
constexpr std::array<Point, 3> kTuff1 = {{{1.5, 1.5}, {3.5, 4.5}, {5.5, 1.5}}};
// A 4-unit horizontal dash beside the first "v".
constexpr std::array<Point, 2> kTuff2 = {{{8.5, 3}, {12.5, 3}}};
// The first "v" moved by (7.5, 6), so on the second row the "v" falls below the dash.
constexpr std::array<Point, 3> kTuff3 = {{{9, 7.5}, {11, 10.5}, {13, 7.5}}};
// A dash below the first "v", so the rows swap which side holds the dash.
constexpr std::array<Point, 2> kTuff4 = {{{1, 9}, {5, 9}}};
constexpr std::array<PatternMark, 4> kTuff = {{{MarkShape::Stroke, 0, kTuff1},
                                               {MarkShape::Stroke, 0, kTuff2},
                                               {MarkShape::Stroke, 0, kTuff3},
                                               {MarkShape::Stroke, 0, kTuff4}}};

// Tuff breccia: "v" marks among angular blocks.
constexpr std::array<Point, 3> kTuffBreccia1 = {{{1.5, 1.5}, {3.5, 4.5}, {5.5, 1.5}}};
// An angular block of four corners, closed by repeating the first.
constexpr std::array<Point, 5> kTuffBreccia2 = {{{9, 3}, {13, 1.5}, {14.5, 5}, {10.5, 6}, {9, 3}}};
// A "v" below the block.
constexpr std::array<Point, 3> kTuffBreccia3 = {{{10, 8.5}, {12, 11.5}, {14, 8.5}}};
// The first block moved by (-8, 7), so each row holds one block and one "v".
constexpr std::array<Point, 5> kTuffBreccia4 = {{{1, 10}, {5, 8.5}, {6.5, 12}, {2.5, 13}, {1, 10}}};
constexpr std::array<PatternMark, 4> kTuffBreccia = {{{MarkShape::Stroke, 0, kTuffBreccia1},
                                                      {MarkShape::Stroke, 0, kTuffBreccia2},
                                                      {MarkShape::Stroke, 0, kTuffBreccia3},
                                                      {MarkShape::Stroke, 0, kTuffBreccia4}}};

// Lapilli tuff: "v" marks among small circles.
constexpr std::array<Point, 3> kLapilliTuff1 = {{{1.5, 1.5}, {3.5, 4.5}, {5.5, 1.5}}};
// A ring beside the first "v".
constexpr std::array<Point, 1> kLapilliTuff2 = {{{11, 3}}};
// The first "v" moved by (8, 6.5).
constexpr std::array<Point, 3> kLapilliTuff3 = {{{9.5, 8}, {11.5, 11}, {13.5, 8}}};
constexpr std::array<Point, 1> kLapilliTuff4 = {{{3.5, 9.5}}};
// Strokes and rings alternate; the rings carry 1.6.
constexpr std::array<PatternMark, 4> kLapilliTuff = {{{MarkShape::Stroke, 0, kLapilliTuff1},
                                                      {MarkShape::Ring, 1.6, kLapilliTuff2},
                                                      {MarkShape::Stroke, 0, kLapilliTuff3},
                                                      {MarkShape::Ring, 1.6, kLapilliTuff4}}};

// Granite: upright crosses.
constexpr std::array<Point, 5> kGranite1 = {{{2, 4}, {6, 4}, {4, 4}, {4, 2}, {4, 6}}};
// Each cross runs left to right, back to its centre, up, then down: one stroke for both arms. This
// one is the first moved by (7, 6.5).
constexpr std::array<Point, 5> kGranite2 = {
    {{9, 10.5}, {13, 10.5}, {11, 10.5}, {11, 8.5}, {11, 12.5}}};
constexpr std::array<PatternMark, 2> kGranite = {
    {{MarkShape::Stroke, 0, kGranite1}, {MarkShape::Stroke, 0, kGranite2}}};

// Diorite: an upright cross and a dot.
constexpr std::array<Point, 5> kDiorite1 = {{{2, 4}, {6, 4}, {4, 4}, {4, 2}, {4, 6}}};
// A dot takes the place of granite's second cross; the cross is the same as granite's first.
constexpr std::array<Point, 1> kDiorite2 = {{{11.5, 10}}};
constexpr std::array<PatternMark, 2> kDiorite = {
    {{MarkShape::Stroke, 0, kDiorite1}, {MarkShape::Dot, 0.8, kDiorite2}}};

// Gabbro: an oblique cross and an upright one.
constexpr std::array<Point, 5> kGabbro1 = {{{1.5, 1.5}, {5, 5}, {3.25, 3.25}, {1.5, 5}, {5, 1.5}}};
// The oblique cross above draws one diagonal, returns to its middle at (3.25, 3.25), then draws
// the other; this upright one is built like granite's, centred at (11, 8.5).
constexpr std::array<Point, 5> kGabbro2 = {{{9, 8.5}, {13, 8.5}, {11, 8.5}, {11, 6.5}, {11, 10.5}}};
constexpr std::array<PatternMark, 2> kGabbro = {
    {{MarkShape::Stroke, 0, kGabbro1}, {MarkShape::Stroke, 0, kGabbro2}}};

// Peridotite: a circle and an upright cross.
constexpr std::array<Point, 1> kPeridotite1 = {{{4, 4}}};
// An upright cross centred at (10.5, 10), arms 2 units long.
constexpr std::array<Point, 5> kPeridotite2 = {
    {{8.5, 10}, {12.5, 10}, {10.5, 10}, {10.5, 8}, {10.5, 12}}};
// The ring carries 1.8.
constexpr std::array<PatternMark, 2> kPeridotite = {
    {{MarkShape::Ring, 1.8, kPeridotite1}, {MarkShape::Stroke, 0, kPeridotite2}}};

// Andesite: upright "v" marks, taller than loam's.
constexpr std::array<Point, 3> kAndesite1 = {{{1, 1}, {2.75, 5}, {4.5, 1}}};
// The first "v" moved by (6, 5); each is 3.5 wide and 4 tall.
constexpr std::array<Point, 3> kAndesite2 = {{{7, 6}, {8.75, 10}, {10.5, 6}}};
constexpr std::array<PatternMark, 2> kAndesite = {
    {{MarkShape::Stroke, 0, kAndesite1}, {MarkShape::Stroke, 0, kAndesite2}}};

// Basalt: "L" marks.
constexpr std::array<Point, 3> kBasalt1 = {{{2, 1}, {2, 5}, {5, 5}}};
// The first "L" moved by (6, 5.5); each runs 4 along y, then 3 along x.
constexpr std::array<Point, 3> kBasalt2 = {{{8, 6.5}, {8, 10.5}, {11, 10.5}}};
constexpr std::array<PatternMark, 2> kBasalt = {
    {{MarkShape::Stroke, 0, kBasalt1}, {MarkShape::Stroke, 0, kBasalt2}}};

// Rhyolite: a flow dash over a "v" on each row.
constexpr std::array<Point, 2> kRhyolite1 = {{{1, 1.5}, {8, 1.5}}};
// A "v" under the first dash, starting 2 units in from its left end.
constexpr std::array<Point, 3> kRhyolite2 = {{{3, 3.5}, {4.5, 6.5}, {6, 3.5}}};
// The first 7-unit dash moved by (9, 7).
constexpr std::array<Point, 2> kRhyolite3 = {{{10, 8.5}, {17, 8.5}}};
// The first "v" moved by the same (9, 7), so it stays under its dash.
constexpr std::array<Point, 3> kRhyolite4 = {{{12, 10.5}, {13.5, 13.5}, {15, 10.5}}};
constexpr std::array<PatternMark, 4> kRhyolite = {{{MarkShape::Stroke, 0, kRhyolite1},
                                                   {MarkShape::Stroke, 0, kRhyolite2},
                                                   {MarkShape::Stroke, 0, kRhyolite3},
                                                   {MarkShape::Stroke, 0, kRhyolite4}}};

// Dacite: a "v" and a dot on each row.
constexpr std::array<Point, 3> kDacite1 = {{{1.5, 1.5}, {3.5, 5}, {5.5, 1.5}}};
// A dot to the right of the first "v".
constexpr std::array<Point, 1> kDacite2 = {{{10, 3.5}}};
// The first "v" moved by (6.5, 6).
constexpr std::array<Point, 3> kDacite3 = {{{8, 7.5}, {10, 11}, {12, 7.5}}};
// A dot on the left of the lower row, so the dots and "v"s swap sides between the rows.
constexpr std::array<Point, 1> kDacite4 = {{{3.5, 9.5}}};
constexpr std::array<PatternMark, 4> kDacite = {{{MarkShape::Stroke, 0, kDacite1},
                                                 {MarkShape::Dot, 0.8, kDacite2},
                                                 {MarkShape::Stroke, 0, kDacite3},
                                                 {MarkShape::Dot, 0.8, kDacite4}}};

// Schist: wavy lines.
constexpr std::array<Point, 7> kSchist1 = {
    {{1, 2}, {2.5, 1}, {4, 2}, {5.5, 3}, {7, 2}, {8.5, 1}, {10, 2}}};
// The first wave moved by (8, 4); each swings 1 unit either side of its axis, with a period of 6
// along x.
constexpr std::array<Point, 7> kSchist2 = {
    {{9, 6}, {10.5, 5}, {12, 6}, {13.5, 7}, {15, 6}, {16.5, 5}, {18, 6}}};
constexpr std::array<PatternMark, 2> kSchist = {
    {{MarkShape::Stroke, 0, kSchist1}, {MarkShape::Stroke, 0, kSchist2}}};

// Gneiss: a wavy line over dots.
constexpr std::array<Point, 7> kGneiss1 = {
    {{1, 3}, {3, 1.5}, {5, 3}, {7, 4.5}, {9, 3}, {11, 1.5}, {13, 3}}};
// Dots at y 9, below the wave, whose points reach no further than y 4.5.
constexpr std::array<Point, 1> kGneiss2 = {{{4, 9}}};
// The second dot, 8 units right of the first at the same height.
constexpr std::array<Point, 1> kGneiss3 = {{{12, 9}}};
constexpr std::array<PatternMark, 3> kGneiss = {{{MarkShape::Stroke, 0, kGneiss1},
                                                 {MarkShape::Dot, 0.8, kGneiss2},
                                                 {MarkShape::Dot, 0.8, kGneiss3}}};

// Slate: long thin dashes, close together.
constexpr std::array<Point, 2> kSlate1 = {{{1, 1.5}, {9, 1.5}}};
// The first 8-unit dash moved by (8, 3), so it starts at x 9, where the first one ends.
constexpr std::array<Point, 2> kSlate2 = {{{9, 4.5}, {17, 4.5}}};
constexpr std::array<PatternMark, 2> kSlate = {
    {{MarkShape::Stroke, 0, kSlate1}, {MarkShape::Stroke, 0, kSlate2}}};

// Hornfels: dots scattered close.
constexpr std::array<Point, 1> kHornfels1 = {{{2, 2}}};
// Hornfels dots carry 0.6, less than the 0.8 the other families give their dots.
constexpr std::array<Point, 1> kHornfels2 = {{{7, 4}}};
constexpr std::array<Point, 1> kHornfels3 = {{{3.5, 7}}};
constexpr std::array<PatternMark, 3> kHornfels = {{{MarkShape::Dot, 0.6, kHornfels1},
                                                   {MarkShape::Dot, 0.6, kHornfels2},
                                                   {MarkShape::Dot, 0.6, kHornfels3}}};

// Greenstone: short oblique dashes.
constexpr std::array<Point, 2> kGreenstone1 = {{{1, 5}, {4.5, 1.5}}};
// The first dash moved by (6, 6); each spans 3.5 in both x and y.
constexpr std::array<Point, 2> kGreenstone2 = {{{7, 11}, {10.5, 7.5}}};
constexpr std::array<PatternMark, 2> kGreenstone = {
    {{MarkShape::Stroke, 0, kGreenstone1}, {MarkShape::Stroke, 0, kGreenstone2}}};

// Melange: lenses of rock in a wavy matrix.
constexpr std::array<Point, 5> kMelange1 = {{{1, 4}, {5, 1.5}, {10, 4}, {5, 6.5}, {1, 4}}};
// This mark is open, five points along a wave, while the lens above closes on its first point.
constexpr std::array<Point, 5> kMelange2 = {{{9, 12}, {11, 10.5}, {13, 12}, {15, 13.5}, {17, 12}}};
constexpr std::array<PatternMark, 2> kMelange = {
    {{MarkShape::Stroke, 0, kMelange1}, {MarkShape::Stroke, 0, kMelange2}}};

// Fault zone: short slashes every way, as crushed rock.
constexpr std::array<Point, 2> kFaultZone1 = {{{1, 4}, {4, 1}}};
// It leans the other way from the first slash.
constexpr std::array<Point, 2> kFaultZone2 = {{{6.5, 1.5}, {9.5, 4.5}}};
// It leans like the second slash.
constexpr std::array<Point, 2> kFaultZone3 = {{{2, 8.5}, {5, 11.5}}};
// It leans like the first, so each row has both leans, in swapped order.
constexpr std::array<Point, 2> kFaultZone4 = {{{8, 11.5}, {11, 8.5}}};
constexpr std::array<PatternMark, 4> kFaultZone = {{{MarkShape::Stroke, 0, kFaultZone1},
                                                    {MarkShape::Stroke, 0, kFaultZone2},
                                                    {MarkShape::Stroke, 0, kFaultZone3},
                                                    {MarkShape::Stroke, 0, kFaultZone4}}};

// A deposit: circles, blocks and dots, unsorted.
constexpr std::array<Point, 1> kDeposit1 = {{{4, 4}}};
constexpr std::array<Point, 1> kDeposit2 = {{{11, 3}}};
// A triangular block, closed by repeating its first point.
constexpr std::array<Point, 4> kDeposit3 = {{{8, 8.5}, {10, 12}, {12.5, 9}, {8, 8.5}}};
constexpr std::array<Point, 1> kDeposit4 = {{{3, 11}}};
constexpr std::array<PatternMark, 4> kDeposit = {{{MarkShape::Ring, 1.8, kDeposit1},
                                                  {MarkShape::Dot, 0.8, kDeposit2},
                                                  {MarkShape::Stroke, 0, kDeposit3},
                                                  {MarkShape::Dot, 0.8, kDeposit4}}};

// One entry per family, in this order, each pairing the family with two numbers and its marks.
const std::array<SoilPattern, 24> kRockPatterns = {{
    {SoilFamily::Mudstone, 15, 9, kMudstone},
    {SoilFamily::Sandstone, 12, 11, kSandstone},
    {SoilFamily::Conglomerate, 16, 16, kConglomerate},
    {SoilFamily::Chert, 14, 11, kChert},
    {SoilFamily::Limestone, 16, 10, kLimestone},
    {SoilFamily::Tuff, 15, 12, kTuff},
    {SoilFamily::TuffBreccia, 17, 14, kTuffBreccia},
    {SoilFamily::LapilliTuff, 16, 13, kLapilliTuff},
    {SoilFamily::Granite, 14, 13, kGranite},
    {SoilFamily::Diorite, 15, 13, kDiorite},
    {SoilFamily::Gabbro, 16, 11, kGabbro},
    {SoilFamily::Peridotite, 14, 13, kPeridotite},
    {SoilFamily::Andesite, 12, 10, kAndesite},
    {SoilFamily::Basalt, 12, 11, kBasalt},
    {SoilFamily::Rhyolite, 18, 14, kRhyolite},
    {SoilFamily::Dacite, 13, 12, kDacite},
    {SoilFamily::Schist, 16, 8, kSchist},
    {SoilFamily::Gneiss, 16, 12, kGneiss},
    {SoilFamily::Slate, 16, 6, kSlate},
    {SoilFamily::Hornfels, 10, 9, kHornfels},
    {SoilFamily::Greenstone, 12, 12, kGreenstone},
    {SoilFamily::Melange, 18, 16, kMelange},
    {SoilFamily::FaultZone, 13, 13, kFaultZone},
    {SoilFamily::Deposit, 15, 14, kDeposit},
}};

}  // namespace

// Returns a span over the static table, so it stays valid for the program's whole run and lists
// the families in the order above.
std::span<const SoilPattern> RockPatterns() { return kRockPatterns; }

}  // namespace koris
