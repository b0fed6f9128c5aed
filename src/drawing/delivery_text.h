#pragma once
// What a delivery's sheets say of themselves, the same in the command line and the window: the
// table at the end, how many were saved, and why a PDF could not be made.
#include <string_view>
#include <vector>

#include "drawing/delivery_run.h"

namespace koris::delivery_text {

// The command line of a build that writes no PDF says once that its sheets are SVG.
inline constexpr char16_t kSvgInsteadOfPdf[] =
    u"この koris2nv-cli は PDF を書けないため、柱状図を SVG で保存します。PDF は koris2nv の"
    u"図のウィンドウの「印刷…」から作れます。";

// A sheet's PDF that the painter could not make, with its reason.
Text PdfFailure(std::string_view reason);
// "8 / 9 件の柱状図を保存しました。"
Text SavedLine(const std::vector<DeliveryRow>& rows);
// A line per log with its sheet and its result, a failure with its reason on the same line, then
// how many were saved.
std::vector<Text> Summary(const std::vector<DeliveryRow>& rows);

}  // namespace koris::delivery_text
