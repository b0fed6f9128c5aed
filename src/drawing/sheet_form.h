#pragma once
// The sheet's form: its columns in the order engineers read them, each with its kind, heading and
// width, in the sheet's unit of a quarter millimetre. The layout and the headings walk the form, so
// another form (the rock log's) is another table. A4's width holds the form; A3 centres it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "drawing/drawing_texts.h"

namespace koris {

// A unit of the sheet is a quarter of a millimetre on paper (and a pixel at full size on screen).
inline constexpr double kUnitsPerMillimetre = 4;
inline constexpr double kSheetWidth = 210 * kUnitsPerMillimetre;
inline constexpr double kSheetMargin = 32;

struct SheetColumn {
  double left = 0;
  double right = 0;
  constexpr double Middle() const { return (left + right) / 2; }
  constexpr double Width() const { return right - left; }
};

// What a column shows; the layout draws each kind's readings in its column.
enum class ColumnKind {
  Scale,
  Elevation,
  Thickness,
  Depth,
  Log,  // 柱状図
  SoilName,
  SoilClass,  // 地盤材料の工学的分類
  Colour,
  State,  // 相対密度・相対稠度
  Remarks,
  Water,
  TestDepth,  // the standard penetration test: its depth,
  Blows,      // the blows of each 10 cm,
  BlowsPer,   // blows/penetration
  NGraph,     // and the N graph
  Sample,
  Tests,  // 室内試験・原位置試験
  DrillingDay,
};
inline constexpr std::size_t kColumnKinds = static_cast<std::size_t>(ColumnKind::DrillingDay) + 1;

struct FormColumn {
  ColumnKind kind;
  double width;
  std::array<TextView, 5> heading;  // its lines; the rest empty
  TextView band = {};  // the heading of a band over this column and its neighbours that share it
};

// The soil log's form: the convention's parts in their order. At 1:100 on A4 the labels keep a
// readable size; 記事 gives up room to the parts an exchange file fills.
inline constexpr FormColumn kSoilForm[] = {
    {ColumnKind::Scale, 24, {drawing_texts::kScale, drawing_texts::kMetres}},
    {ColumnKind::Elevation, 36, {drawing_texts::kElevation, drawing_texts::kMetres}},
    {ColumnKind::Thickness, 32, {drawing_texts::kThickness, drawing_texts::kMetres}},
    {ColumnKind::Depth, 32, {drawing_texts::kDepth, drawing_texts::kMetres}},
    {ColumnKind::Log, 40, {drawing_texts::kColumn}},
    {ColumnKind::SoilName, 56, {drawing_texts::kSoilClass}},
    {ColumnKind::SoilClass,
     32,
     {drawing_texts::kGround, drawing_texts::kMaterialOf, drawing_texts::kEngineering,
      drawing_texts::kClassification}},
    {ColumnKind::Colour, 32, {drawing_texts::kColour}},
    {ColumnKind::State,
     36,
     {drawing_texts::kRelative, drawing_texts::kDensity, drawing_texts::kAnd,
      drawing_texts::kRelative, drawing_texts::kConsistency}},
    {ColumnKind::Remarks, 64, {drawing_texts::kRemarks}},
    {ColumnKind::Water,
     52,
     {drawing_texts::kWaterLevel, drawing_texts::kMetres, drawing_texts::kWaterDate}},
    {ColumnKind::TestDepth,
     32,
     {drawing_texts::kDepth, drawing_texts::kMetres},
     drawing_texts::kPenetrationTest},
    {ColumnKind::Blows,
     60,
     {drawing_texts::kBlowsEach, drawing_texts::kBlows},
     drawing_texts::kPenetrationTest},
    {ColumnKind::BlowsPer,
     32,
     {drawing_texts::kBlowsShort, drawing_texts::kCount, drawing_texts::kPerPenetration,
      drawing_texts::kCentimetres},
     drawing_texts::kPenetrationTest},
    {ColumnKind::NGraph, 72, {drawing_texts::kNValue}, drawing_texts::kPenetrationTest},
    {ColumnKind::Sample, 56, {drawing_texts::kSample}},
    {ColumnKind::Tests,
     60,
     {drawing_texts::kLaboratoryTests, drawing_texts::kAnd, drawing_texts::kInSituTests}},
    {ColumnKind::DrillingDay, 28, {drawing_texts::kDrillingDay, drawing_texts::kMonthDay}},
};

// A form's columns placed across the sheet from its left margin.
class SheetForm {
 public:
  constexpr explicit SheetForm(std::span<const FormColumn> columns) : columns_(columns) {
    double left = kSheetMargin;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      placed_[i] = {left, left + columns[i].width};
      byKind_[static_cast<std::size_t>(columns[i].kind)] = placed_[i];
      left = placed_[i].right;
    }
    right_ = left;
  }

  constexpr std::span<const FormColumn> Columns() const { return columns_; }
  // Where the column at index of the form stands.
  constexpr SheetColumn At(std::size_t index) const { return placed_[index]; }
  // Where the column of kind stands; a kind the form lacks stands nowhere (zero width).
  constexpr SheetColumn Of(ColumnKind kind) const {
    return byKind_[static_cast<std::size_t>(kind)];
  }
  constexpr double Left() const { return kSheetMargin; }
  constexpr double Right() const { return right_; }

 private:
  std::span<const FormColumn> columns_;
  std::array<SheetColumn, kColumnKinds> placed_{};
  std::array<SheetColumn, kColumnKinds> byKind_{};
  double right_ = 0;
};

inline constexpr SheetForm kSoilSheet{kSoilForm};
static_assert(kSoilSheet.Right() == kSheetWidth - kSheetMargin, "the form fills A4's width");

// The blows of each 10 cm: three equal parts of their column.
inline constexpr std::size_t kBlowParts = 3;
constexpr SheetColumn BlowPart(const SheetColumn& blows, std::size_t part) {
  const double width = blows.Width() / kBlowParts;
  return {blows.left + width * static_cast<double>(part),
          blows.left + width * static_cast<double>(part + 1)};
}

// The N graph's axis runs from 0 to 50; a value beyond it stands at its edge.
inline constexpr double kNAxisEnd = 50;
constexpr double NGraphX(const SheetColumn& graph, double n) {
  constexpr double kInset = 6;
  return graph.left + kInset +
         std::clamp(n, 0.0, kNAxisEnd) * (graph.Width() - 2 * kInset) / kNAxisEnd;
}

// The axis's ticks, each ten blows from 0 to its end: the graph's lines down the body and their
// numbers in the headings.
inline constexpr int kNTickStep = 10;
inline constexpr auto kNAxisTicks = [] {
  std::array<int, static_cast<std::size_t>(kNAxisEnd / kNTickStep) + 1> ticks{};
  for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i] = static_cast<int>(i) * kNTickStep;
  return ticks;
}();

}  // namespace koris
