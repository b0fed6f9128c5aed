#pragma once
// The sheet's columns that only an exchange file fills, as label columns: the engineering
// classification, the relative density or consistency, the samples, the laboratory and in-situ
// tests, and the drilling days. A data file leaves them empty. They do not lengthen the sheet:
// the log's layers and the data file's readings do.
#include <vector>

#include "drawing/label_column.h"
#include "drawing/sheet_form.h"
#include "run/log_reading.h"

namespace koris {

struct ExchangeColumns {
  LabelColumn classes{ColumnKind::SoilClass, LabelPlace::Middle, LabelMark::Ticks, {}};
  LabelColumn states{ColumnKind::State, LabelPlace::Middle, LabelMark::Ticks, {}};
  LabelColumn samples{ColumnKind::Sample, LabelPlace::Below, LabelMark::Bar, {}};
  LabelColumn tests{ColumnKind::Tests, LabelPlace::Below, LabelMark::Bar, {}};
  LabelColumn days{ColumnKind::DrillingDay, LabelPlace::Above, LabelMark::Line, {}};
};

// The labels of every record with depths the sheet can draw within its body's height, placed;
// a note for each record that starts below it.
ExchangeColumns ExchangeColumnsOf(const ExchangeReading& reading, const SheetForm& form,
                                  double unitsPerMetre, double bodyHeight,
                                  std::vector<Text>& notes);

}  // namespace koris
