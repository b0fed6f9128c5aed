#include "window/win32/report_dialog.h"

#include "window/win32/form1_ids.h"
#include "window/win32/win32_text.h"
#include "window/window_texts.h"

namespace koris {
namespace {

struct Report {
  std::wstring title;
  std::wstring text;
  ReportButtons buttons;
};

INT_PTR CALLBACK ReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* report = reinterpret_cast<const Report*>(lParam);
      SetWindowTextW(dialog, report->title.c_str());
      SetDlgItemTextW(dialog, IDC_REPORT_TEXT, report->text.c_str());
      if (report->buttons == ReportButtons::CloseOrDrawing) {
        const HWND drawing = GetDlgItem(dialog, IDC_REPORT_DRAWING);
        SetWindowTextW(drawing, ToWide(window_texts::kDrawingEntry).c_str());
        ShowWindow(drawing, SW_SHOW);
      }
      // The focus on the button, so the text is not shown all selected.
      SetFocus(GetDlgItem(dialog, IDOK));
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDOK);
      if (LOWORD(wParam) == IDC_REPORT_DRAWING) EndDialog(dialog, IDC_REPORT_DRAWING);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

bool ShowReportDialog(HINSTANCE instance, HWND owner, TextView title,
                      const std::vector<Text>& lines, ReportButtons buttons) {
  Report report{ToWide(title), {}, buttons};
  for (const Text& line : lines) {
    if (!report.text.empty()) report.text += L"\r\n";
    report.text += ToWide(line);
  }
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_REPORT), owner, ReportProc,
                         reinterpret_cast<LPARAM>(&report)) == IDC_REPORT_DRAWING;
}

}  // namespace koris
