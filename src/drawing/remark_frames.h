#pragma once
// The remarks in their column, ruled into frames: each paragraph from its own depth, in depth
// order, none over another and none past the end of the log. Heights are the sheet's units from
// depth 0 down; the column's other shapes are the layout's.
#include <vector>

#include "platform/text.h"

namespace koris {

// A run of a remark's lines from one depth: the remark's own, or the one a line opens with in
// brackets ("[1.00]赤色の…"), which is not printed.
struct RemarkParagraph {
  double depth = 0;  // metres
  Text written;      // the depth as the file writes it
  Text text;         // its lines, joined by "\" as the data file's remarks are
};

// The paragraphs of one remark that starts at depth. A bracket that holds no depth is text.
std::vector<RemarkParagraph> RemarkParagraphs(double depth, TextView written, TextView text);

// Paragraphs sorted by depth, those at one depth joined in their order.
std::vector<RemarkParagraph> InDepthOrder(std::vector<RemarkParagraph> paragraphs);

// The text sizes: the column's own, and the smallest a crowded paragraph is set at (1.8 mm).
inline constexpr double kRemarkSize = 9;
inline constexpr double kSmallestRemarkSize = 7.2;

struct RemarkColumn {
  double unitsPerMetre = 0;
  double width = 0;           // of a line
  double end = 0;             // the height nothing is drawn below
  std::vector<double> edges;  // the frames' lines and the pages' ends, top down: none cuts a line
};

struct PlacedRemarkLine {
  Text text;
  double baseline = 0;
};

struct PlacedParagraph {
  const RemarkParagraph* paragraph = nullptr;
  double y = 0;  // its depth's height
  double size = kRemarkSize;
  std::vector<PlacedRemarkLine> lines;  // none where not one line fits above the end
  bool cut = false;                     // its end left out: the last line ends in "…"
};

// Each paragraph (in depth order) from its depth down at the largest size down to the smallest
// that ends it before the next one's depth. One that does not end there even at the smallest
// size goes on into the space below and moves the next ones down; what does not end above the
// log's end, after one line kept for each paragraph below, is cut. Near the end a paragraph
// may start above its depth, for room.
std::vector<PlacedParagraph> PlaceRemarks(const std::vector<RemarkParagraph>& paragraphs,
                                          const RemarkColumn& column);

}  // namespace koris
