#include "drawing/remark_frames.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "drawing/depth_numbers.h"
#include "drawing/log_drawing.h"
#include "drawing/wrapped_lines.h"

namespace koris {
namespace {

// Lines stand apart by the column's own spacing at any size; sizes are tried a step apart.
constexpr double kLineSpacing = 11.0 / kRemarkSize;
constexpr double kSizeStep = 0.2;
constexpr char16_t kEllipsis[] = u"…";
// Heights computed two ways may differ in their last bits.
constexpr double kRoundingSlack = 1e-9;

double LineHeight(double size) { return size * kLineSpacing; }

// The depth a line opens with in brackets, half or full width, and where its text begins.
struct OpeningDepth {
  double depth = 0;
  Text written;
  std::size_t textStart = 0;
};

std::optional<OpeningDepth> OpeningDepthOf(TextView line) {
  if (line.empty() || (line.front() != u'[' && line.front() != u'\uFF3B')) return std::nullopt;
  const std::size_t close = line.find_first_of(u"]\uFF3D");
  if (close == TextView::npos) return std::nullopt;
  const TextView written = line.substr(1, close - 1);
  const std::optional<double> depth = MetresOf(written);
  if (!depth || *depth < 0) return std::nullopt;
  return OpeningDepth{*depth, Text(written), close + 1};
}

// The tops of the lines set from top, each a line height below the one before or lower where an
// edge would cut it, as many as end above bottom (at most count).
std::vector<double> LineTops(double top, double height, std::size_t count, double bottom,
                             const std::vector<double>& edges) {
  std::vector<double> tops;
  auto edge = std::upper_bound(edges.begin(), edges.end(), top);
  while (tops.size() < count) {
    for (;;) {
      while (edge != edges.end() && *edge <= top) ++edge;
      if (edge == edges.end() || *edge >= top + height) break;
      top = *edge;
    }
    if (top + height > bottom + kRoundingSlack) break;
    tops.push_back(top);
    top += height;
  }
  return tops;
}

// The line shortened until it ends in "…" within width.
Text EndedShort(Text line, double width, double size) {
  while (!line.empty() && EmsOf(line + kEllipsis) * size > width) line.pop_back();
  return line + kEllipsis;
}

}  // namespace

std::vector<RemarkParagraph> RemarkParagraphs(double depth, TextView written, TextView text) {
  std::vector<RemarkParagraph> paragraphs{{depth, Text(written), Text()}};
  bool opened = false;  // the current paragraph has a line
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(u'\\', start);
    if (end == TextView::npos) end = text.size();
    TextView line = text.substr(start, end - start);
    if (const std::optional<OpeningDepth> opening = OpeningDepthOf(line)) {
      paragraphs.push_back({opening->depth, opening->written, Text()});
      opened = false;
      line.remove_prefix(opening->textStart);
    }
    Text& joined = paragraphs.back().text;
    if (opened) joined += u'\\';
    joined += line;
    opened = true;
    start = end + 1;
  }
  std::erase_if(paragraphs, [](const RemarkParagraph& p) { return p.text.empty(); });
  return paragraphs;
}

std::vector<RemarkParagraph> InDepthOrder(std::vector<RemarkParagraph> paragraphs) {
  std::stable_sort(
      paragraphs.begin(), paragraphs.end(),
      [](const RemarkParagraph& a, const RemarkParagraph& b) { return a.depth < b.depth; });
  std::vector<RemarkParagraph> joined;
  for (RemarkParagraph& paragraph : paragraphs) {
    if (!joined.empty() && joined.back().depth == paragraph.depth) {
      joined.back().text += u'\\' + paragraph.text;
    } else {
      joined.push_back(std::move(paragraph));
    }
  }
  return joined;
}

std::vector<PlacedParagraph> PlaceRemarks(const std::vector<RemarkParagraph>& paragraphs,
                                          const RemarkColumn& column) {
  std::vector<PlacedParagraph> placed;
  const double smallest = LineHeight(kSmallestRemarkSize);
  double free = 0;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const RemarkParagraph& paragraph = paragraphs[i];
    PlacedParagraph& place = placed.emplace_back();
    place.paragraph = &paragraph;
    place.y = paragraph.depth * column.unitsPerMetre;
    // Room down to the end less a line for each paragraph below, or one line where that leaves
    // none; and a size that ends it before the next paragraph's depth, where one does.
    const double kept = static_cast<double>(paragraphs.size() - 1 - i) * smallest;
    const double limit = std::min(column.end, std::max(column.end - kept, free + smallest));
    const double top = std::max(free, std::min(place.y, limit - smallest));
    const double next =
        i + 1 < paragraphs.size() ? paragraphs[i + 1].depth * column.unitsPerMetre : limit;
    const double room = std::min(std::max(next, top), limit);
    std::vector<Text> lines;
    std::vector<double> tops;
    for (double size = kRemarkSize; size > kSmallestRemarkSize - kSizeStep / 2;
         size -= kSizeStep) {
      place.size = std::max(size, kSmallestRemarkSize);
      lines = WrappedLines(paragraph.text, column.width, place.size);
      tops = LineTops(top, LineHeight(place.size), lines.size(), room, column.edges);
      if (tops.size() == lines.size()) break;
    }
    if (tops.size() < lines.size()) {
      tops = LineTops(top, smallest, lines.size(), limit, column.edges);
    }
    place.cut = tops.size() < lines.size();
    if (place.cut && !tops.empty()) {
      lines[tops.size() - 1] = EndedShort(lines[tops.size() - 1], column.width, place.size);
    }
    for (std::size_t k = 0; k < tops.size(); ++k) {
      place.lines.push_back({std::move(lines[k]), tops[k] + place.size});
    }
    if (!tops.empty()) free = tops.back() + LineHeight(place.size);
  }
  return placed;
}

}  // namespace koris
