#include "window/win32/report_dialog.h"

#include "window/win32/form1_ids.h"
#include "window/win32/win32_text.h"

namespace koris {
namespace {

struct Report {
  std::wstring title;
  std::wstring text;
};

INT_PTR CALLBACK ReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* report = reinterpret_cast<const Report*>(lParam);
      SetWindowTextW(dialog, report->title.c_str());
      SetDlgItemTextW(dialog, IDC_REPORT_TEXT, report->text.c_str());
      // The focus on the button, so the text is not shown all selected.
      SetFocus(GetDlgItem(dialog, IDOK));
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowReportDialog(HINSTANCE instance, HWND owner, TextView title,
                      const std::vector<Text>& lines) {
  Report report{ToWide(title), {}};
  for (const Text& line : lines) {
    if (!report.text.empty()) report.text += L"\r\n";
    report.text += ToWide(line);
  }
  DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_REPORT), owner, ReportProc,
                  reinterpret_cast<LPARAM>(&report));
}

}  // namespace koris
