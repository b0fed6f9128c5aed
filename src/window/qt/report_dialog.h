#pragma once
// A report to read: a modal dialog with its lines in a read-only text and a button that closes it,
// and where asked a second button that leaves it to show the log's drawing.
#include <QWidget>
#include <vector>

#include "platform/text.h"

namespace koris {

// True when the user left it by the drawing button (window_texts::kDrawingEntry), which is there
// only when offerDrawing is.
bool ShowReportDialog(QWidget* parent, TextView title, const std::vector<Text>& lines,
                      bool offerDrawing);

}  // namespace koris
