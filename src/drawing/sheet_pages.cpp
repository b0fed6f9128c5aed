#include "drawing/sheet_pages.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "drawing/drawing_texts.h"
#include "drawing/sheet_form.h"
#include "drawing/sheet_layout.h"

namespace koris {
namespace {

// Below the body: room for the page's number, clear of what a printer cannot reach.
constexpr double kFooter = 48;
constexpr double kFooterBaseline = 24;

// The part of the body a page shows, in the body's y (depth 0 at 0).
struct Band {
  double top = 0;
  double bottom = 0;
  double depthTop = 0;  // where the band's top stands on the page
};

Point Between(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The pieces of a polyline between two heights.
std::vector<std::vector<Point>> CutToBand(const std::vector<Point>& points, double top,
                                          double bottom) {
  std::vector<std::vector<Point>> pieces;
  std::vector<Point> piece;
  const auto finish = [&] {
    if (piece.size() > 1) pieces.push_back(std::move(piece));
    piece.clear();
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point p = points[i];
    const Point q = points[i + 1];
    double from = 0;
    double to = 1;
    if (p.y == q.y) {
      if (p.y < top || p.y > bottom) {
        finish();
        continue;
      }
    } else {
      const double a = (top - p.y) / (q.y - p.y);
      const double b = (bottom - p.y) / (q.y - p.y);
      from = std::max(0.0, std::min(a, b));
      to = std::min(1.0, std::max(a, b));
      if (from > to) {
        finish();
        continue;
      }
    }
    if (piece.empty() || from > 0) {
      finish();
      piece.push_back(Between(p, q, from));
    }
    piece.push_back(Between(p, q, to));
    if (to < 1) finish();
  }
  finish();
  return pieces;
}

}  // namespace

class PagedSheet::Pager {
 public:
  Pager(LogReading reading, const RunReport& report, const PageSetup& setup)
      : reading_(std::move(reading)),
        page_(PageSizeOf(setup.paper, setup.orientation)),
        layout_(reading_, report, 1000 * kUnitsPerMillimetre / setup.scale,
                page_.height - kFooter),
        setup_(setup) {
    left_ = (page_.width - kSheetWidth) / 2;
    const PageBands bands = layout_.Bands();
    bands_.push_back({0, bands.first, bands.firstTop});
    otherBand_ = bands.other;
    otherTop_ = bands.otherTop;
    // Labels pushed down below the one above may start below the deepest metre: pages go on
    // until each has a page to start on, rather than pile up past the last page's edge.
    double lastStart = 0;
    for (std::size_t piece = 0; piece < layout_.PieceCount(); ++piece) {
      lastStart = std::max(lastStart, layout_.SpanOf(piece).top);
    }
    while (bands_.back().bottom < layout_.BodyHeight() || bands_.back().bottom <= lastStart) {
      const double top = bands_.back().bottom;
      bands_.push_back({top, top + otherBand_, otherTop_});
    }
    onPage_.resize(bands_.size());
    for (std::size_t piece = 0; piece < layout_.PieceCount(); ++piece) {
      const Span span = layout_.SpanOf(piece);
      for (std::size_t page = BandOf(span.top); page <= BandOf(span.bottom); ++page) {
        onPage_[page].push_back(static_cast<std::uint32_t>(piece));
      }
    }
  }

  std::size_t Count() const { return bands_.size(); }
  const PageSetup& Setup() const { return setup_; }
  PageSize Size() const { return page_; }

  // The title block, the notes on the first page, the headings, the body's shapes the page
  // holds in the body's order, and the page's number.
  LogDrawing Page(std::size_t index) const {
    const Band& band = bands_[index];
    const SheetHead& head = layout_.Head();
    LogDrawing page;
    page.width = page_.width;
    page.height = page_.height;
    page.unitsPerMetre = layout_.UnitsPerMetre();
    page.depthTop = band.depthTop - band.top;
    AddCopies(head.title, kSheetMargin, page);
    if (index == 0) AddCopies(head.notes, kSheetMargin + head.titleHeight, page);
    AddCopies(head.headings, band.depthTop, page);
    // What lies below the last band belongs to it.
    const Span heights{band.top, index + 1 == bands_.size() ? kEveryHeight.bottom : band.bottom};
    std::vector<DrawnShape> shapes;
    for (const std::uint32_t piece : onPage_[index]) {
      shapes.clear();
      layout_.AddPiece(piece, heights, shapes);
      for (const DrawnShape& shape : shapes) Place(shape, index, page);
    }
    page.shapes.push_back(DrawnText{{page_.width / 2, page_.height - kFooterBaseline},
                                    drawing_texts::PageNumber(index + 1, bands_.size()),
                                    9,
                                    TextAnchor::Middle,
                                    false,
                                    Colour{}});
    return page;
  }

 private:
  // A text, a circle or a closed path goes whole to the page holding its middle; a rectangle or
  // a line is cut at the edges of each page it crosses.
  static bool IsCut(const DrawnShape& shape) {
    const auto* path = std::get_if<DrawnPath>(&shape);
    return std::holds_alternative<DrawnRect>(shape) || (path && !path->closed);
  }

  void AddCopies(const std::vector<DrawnShape>& shapes, double dy, LogDrawing& page) const {
    for (DrawnShape shape : shapes) {
      MoveShape(shape, left_, dy);
      page.shapes.push_back(std::move(shape));
    }
  }

  // The band that holds height y of the body; what lies below the last band belongs to it.
  std::size_t BandOf(double y) const {
    if (y < bands_[0].bottom) return 0;
    const auto index = static_cast<std::size_t>((y - bands_[0].bottom) / otherBand_) + 1;
    return std::min(index, bands_.size() - 1);
  }

  void Put(DrawnShape shape, std::size_t index, LogDrawing& page) const {
    const Band& band = bands_[index];
    MoveShape(shape, left_, band.depthTop - band.top);
    page.shapes.push_back(std::move(shape));
  }

  // The shape's part on the page at index, whole or cut at the page's edges; nothing where the
  // shape belongs to other pages.
  void Place(const DrawnShape& shape, std::size_t index, LogDrawing& page) const {
    const Box bounds = BoundsOf(shape);
    const std::size_t first = BandOf(bounds.top);
    const std::size_t last = BandOf(bounds.bottom);
    if (first == last || !IsCut(shape)) {
      if (BandOf((bounds.top + bounds.bottom) / 2) == index) Put(shape, index, page);
      return;
    }
    if (index < first || index > last) return;
    const Band& band = bands_[index];
    const double bottom = index + 1 == bands_.size() ? bounds.bottom : band.bottom;
    if (const auto* rect = std::get_if<DrawnRect>(&shape)) {
      DrawnRect cut = *rect;
      cut.box.top = std::max(cut.box.top, band.top);
      cut.box.bottom = std::min(cut.box.bottom, bottom);
      if (cut.box.bottom > cut.box.top) Put(cut, index, page);
      return;
    }
    const auto& path = std::get<DrawnPath>(shape);
    for (std::vector<Point>& piece : CutToBand(path.points, band.top, bottom)) {
      DrawnPath cut = path;
      cut.points = std::move(piece);
      Put(std::move(cut), index, page);
    }
  }

  LogReading reading_;
  PageSize page_;
  SheetLayout layout_;
  PageSetup setup_;
  double left_ = 0;
  std::vector<Band> bands_;
  double otherBand_ = 0;
  double otherTop_ = 0;
  std::vector<std::vector<std::uint32_t>> onPage_;  // the body's pieces each page holds
};

PagedSheet::PagedSheet(LogReading reading, const RunReport& report, const PageSetup& setup)
    : pager_(std::make_unique<Pager>(std::move(reading), report, setup)) {}

PagedSheet::PagedSheet(PagedSheet&&) noexcept = default;
PagedSheet& PagedSheet::operator=(PagedSheet&&) noexcept = default;
PagedSheet::~PagedSheet() = default;

std::size_t PagedSheet::Count() const { return pager_->Count(); }

const PageSetup& PagedSheet::Setup() const { return pager_->Setup(); }

PageSize PagedSheet::Size() const { return pager_->Size(); }

LogDrawing PagedSheet::Page(std::size_t index) const { return pager_->Page(index); }

}  // namespace koris
