#pragma once
// The boring log sheet laid out once and kept small, whatever the log's length: its top
// (sheet_head.h) as shapes, and its body as pieces: a reading's marks in one column, a metre of
// the scale, a line down the sheet. A piece knows the heights its shapes span; its shapes are
// made when asked, so a page holds the shapes of its own depth and no more, and the continuous
// sheet asks for every piece. The body runs from depth 0 at y = 0 down.
#include <cstddef>
#include <optional>
#include <set>
#include <vector>

#include "drawing/depth_limit.h"
#include "drawing/exchange_columns.h"
#include "drawing/log_drawing.h"
#include "drawing/remark_frames.h"
#include "drawing/sheet_form.h"
#include "drawing/sheet_head.h"
#include "drawing/soil_families.h"
#include "run/log_reading.h"
#include "run/run_report.h"

namespace koris {

class SheetPen;

// Where a page of the sheet shows the body: the first from below its notes, each later one from
// below its headings; each a whole number of metres.
struct PageBands {
  double firstTop = 0;  // the body's top on the page
  double first = 0;     // the heights it shows
  double otherTop = 0;
  double other = 0;
};

class SheetLayout {
 public:
  // report is the check's: it tells which names a run would register and whether "$A" was
  // there. reading must outlive the layout: a piece's texts are taken from it when it is made.
  // pageBottom, for a sheet on pages, is the lowest a page's body may reach: no remark's line
  // is cut by a page's end.
  SheetLayout(const LogReading& reading, const RunReport& report, double unitsPerMetre,
              std::optional<double> pageBottom = std::nullopt);

  double UnitsPerMetre() const { return unitsPerMetre_; }
  const SheetHead& Head() const { return head_; }
  // Down to the deepest whole metre; a text may reach down to Lowest().
  double BodyHeight() const { return Y(deepest_); }
  double Lowest() const { return lowest_; }
  // For a sheet on pages.
  PageBands Bands() const;

  // The pieces in painting order: a later one covers an earlier one.
  std::size_t PieceCount() const { return spans_.size(); }
  Span SpanOf(std::size_t piece) const { return spans_[piece]; }
  // The piece's shapes in painting order. Those that lie wholly outside heights may be left out.
  void AddPiece(std::size_t piece, Span heights, std::vector<DrawnShape>& shapes) const;

 private:
  // A kind of piece: how many the sheet has, and the shapes of the one at an index. The kinds
  // stand in one table in painting order (kPieceKinds, sheet_layout.cpp).
  struct PieceKind {
    std::size_t (SheetLayout::*count)() const;
    void (SheetLayout::*add)(std::size_t index, Span heights, SheetPen& pen) const;
  };
  static const PieceKind kPieceKinds[];

  struct PlacedLayer {
    double top = 0;
    double bottom = 0;
    double baseline = 0;  // of its elevation, thickness and depth
    const LayerReading* reading = nullptr;
    const SoilFamilyEntry* family = nullptr;
  };
  struct PlacedColour {
    const RangeReading* reading = nullptr;
    double top = 0;
    double depth = 0;
  };
  struct PlacedWater {
    const WaterLevelReading* reading = nullptr;
    double y = 0;  // of its marker
    double label = 0;
    bool marked = false;  // no earlier level has its mark at the same height
  };
  struct PlacedTest {
    std::size_t index = 0;  // of its reading
    double baseline = 0;
  };
  struct PlacedN {
    const DepthText* reading = nullptr;
    Point at;
  };

  double Y(double depth) const { return depth * unitsPerMetre_; }
  SheetColumn Column(ColumnKind kind) const { return form_.Of(kind); }
  std::vector<Text> ChooseLayers(const RunReport& report);
  DepthLimit LimitOf() const;
  std::optional<double> DrawnDepth(TextView depth) const;
  std::optional<double> NotedDepth(TextView depth, TextView kind, std::vector<Text>& notes) const;
  double DeepestDepth() const;
  // Each reading's place; notes names what is left out.
  void PlaceReadings(std::vector<Text>& notes);
  void PlaceRemarkColumn(std::vector<Text>& notes);
  std::vector<double> PageBreaks(double end) const;
  void PlaceWater(std::vector<Text>& notes);
  void AddPieces(const PieceKind& kind);

  // How many pieces a kind has: one for each of the placed, each metre, each line between
  // metres, or one.
  template <auto placed>
  std::size_t EachOf() const {
    return (this->*placed).size();
  }
  std::size_t EachMetre() const { return static_cast<std::size_t>(deepest_); }
  std::size_t EachLineBetweenMetres() const { return EachMetre() - 1; }
  std::size_t Once() const { return 1; }
  template <LabelColumn ExchangeColumns::*column>
  std::size_t EachLabelOf() const {
    return (exchange_.*column).labels.size();
  }

  // The shapes of a kind's piece; those that lie wholly outside heights may be left out.
  void AddLayerFill(std::size_t index, Span heights, SheetPen& pen) const;
  void AddLayerPattern(std::size_t index, Span heights, SheetPen& pen) const;
  void AddGridRow(std::size_t line, Span heights, SheetPen& pen) const;
  void AddGridColumns(std::size_t, Span heights, SheetPen& pen) const;
  void AddScaleTicks(std::size_t metre, Span heights, SheetPen& pen) const;
  void AddScaleNumber(std::size_t line, Span heights, SheetPen& pen) const;
  void AddBoundary(std::size_t index, Span heights, SheetPen& pen) const;
  void AddColour(std::size_t index, Span heights, SheetPen& pen) const;
  void AddRemarkRule(std::size_t index, Span heights, SheetPen& pen) const;
  void AddRemark(std::size_t index, Span heights, SheetPen& pen) const;
  void AddWater(std::size_t index, Span heights, SheetPen& pen) const;
  void AddTestRow(std::size_t index, Span heights, SheetPen& pen) const;
  void AddNLine(std::size_t, Span heights, SheetPen& pen) const;
  void AddNPoint(std::size_t index, Span heights, SheetPen& pen) const;
  void AddNValue(std::size_t index, Span heights, SheetPen& pen) const;
  void AddFrame(std::size_t, Span heights, SheetPen& pen) const;
  template <LabelColumn ExchangeColumns::*column>
  void AddLabel(std::size_t index, Span, SheetPen& pen) const {
    const LabelColumn& labels = exchange_.*column;
    DrawLabel(labels, index, Column(labels.kind), pen);
  }

  const SheetForm& form_ = kSoilSheet;
  const LogReading& reading_;
  double unitsPerMetre_;
  std::optional<double> pageBottom_;
  std::set<Text> registered_;
  std::optional<double> groundElevation_;
  DepthLimit limit_{std::nullopt, std::nullopt};
  std::vector<PlacedLayer> layers_;
  std::vector<PlacedColour> colours_;
  std::vector<double> remarkRules_;
  std::vector<RemarkParagraph> paragraphs_;
  std::vector<PlacedParagraph> remarks_;  // of paragraphs_
  std::vector<PlacedWater> water_;
  std::vector<PlacedTest> tests_;
  ExchangeColumns exchange_;
  std::vector<PlacedN> nValues_;
  std::vector<std::size_t> nPoints_;      // of nValues_, each spot once
  std::vector<std::size_t> nValueTexts_;  // of nValues_, each value on a spot once
  bool nValuesDownward_ = false;          // no test stands above the one before it
  double deepest_ = 1;
  SheetHead head_;
  std::vector<std::size_t> firstPieces_;  // of each kind, in the order of kPieceKinds
  std::vector<Span> spans_;
  double lowest_ = 0;
};

}  // namespace koris
