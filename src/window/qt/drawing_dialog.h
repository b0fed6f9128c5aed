#pragma once
// The window that shows a drawing of a log: scrolled, zoomed with buttons or with Ctrl and the
// wheel, saved as SVG through the system's save dialog, and printed on pages through the system's
// print dialog.
#include <QWidget>
#include <filesystem>
#include <functional>

#include "drawing/log_drawing.h"
#include "window/form1_view.h"
#include "platform/text.h"

namespace koris {

// Modal; returns when the user closes it. The save dialog opens on proposed (a name alone in the
// current folder) and hands the chosen path to save; the print dialog prints the sheet that pages
// lays out as both windows print it (drawing/page_setup.h) on the paper chosen there, a page at a
// time.
void ShowDrawingDialog(QWidget* parent, TextView title, const LogDrawing& drawing,
                       const std::filesystem::path& proposed,
                       const std::function<void(const std::filesystem::path&)>& save,
                       const SheetPages& pages);

}  // namespace koris
