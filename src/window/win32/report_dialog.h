#pragma once
// A report to read: a modal dialog with its lines in a read-only text and a button that closes it,
// and where the report is of one log, a button that leaves it for that log's drawing.
#include <windows.h>

#include <vector>

#include "platform/text.h"

namespace koris {

enum class ReportButtons { Close, CloseOrDrawing };

// True when the user left it by the drawing's button.
bool ShowReportDialog(HINSTANCE instance, HWND owner, TextView title,
                      const std::vector<Text>& lines, ReportButtons buttons);

}  // namespace koris
