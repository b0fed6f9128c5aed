// The native window at the density of its monitor: the program's icon on the title bar and the
// task bar, and everything laid out again when the window moves to a monitor of 150 %.
#include <gtest/gtest.h>

#include <cmath>

#include "window/form1_layout.h"
#include "window/win32/form1_ids.h"
#include "window/win32/win32_form1.h"

namespace koris::test {
namespace {

constexpr UINT kDefaultDpi = USER_DEFAULT_SCREEN_DPI;
constexpr UINT kDpi150 = 144;

SIZE IconSize(HWND window, WPARAM kind) {
  const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0));
  if (icon == nullptr) return {0, 0};
  ICONINFO info{};
  GetIconInfo(icon, &info);
  BITMAP colour{};
  GetObjectW(info.hbmColor, sizeof colour, &colour);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return {colour.bmWidth, colour.bmHeight};
}

LONG FontHeight(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

RECT WithinDialog(HWND dialog, HWND control) {
  RECT at;
  GetWindowRect(control, &at);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&at), 2);
  return at;
}

class Win32Form1DpiTest : public ::testing::Test {
 protected:
  HWND Dialog() const { return form_.Window(); }
  Win32Form1 form_{GetModuleHandleW(nullptr)};
};

TEST_F(Win32Form1DpiTest, TheWindowShowsTheProgramsIconAtTheSystemsSizes) {
  for (const auto& [kind, width] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
    SCOPED_TRACE(kind);
    const SIZE size = IconSize(Dialog(), kind);
    EXPECT_EQ(size.cx, GetSystemMetricsForDpi(width, kDefaultDpi));
    EXPECT_EQ(size.cy, size.cx);
  }
}

TEST_F(Win32Form1DpiTest, AMonitorOf150PercentLaysEveryControlOutAgain) {
  const int ids[] = {IDC_PICTURE1, IDC_TEXT1, IDC_FILE1, IDC_DIR1, IDC_DIR2,
                     IDC_LABEL3,   IDC_FRAME3, IDC_REGISTERED, IDC_COMMAND1, IDC_COMMAND2};
  std::vector<RECT> before;
  for (const int id : ids) before.push_back(WithinDialog(Dialog(), GetDlgItem(Dialog(), id)));
  const LONG fontBefore = FontHeight(GetDlgItem(Dialog(), IDC_TEXT1));

  // As the system does: it asks the window for its size at the new density, then suggests a
  // rectangle of that size on the other monitor.
  SIZE size{};
  SendMessageW(Dialog(), WM_GETDPISCALEDSIZE, kDpi150, reinterpret_cast<LPARAM>(&size));
  RECT suggested{40, 30, 40 + size.cx, 30 + size.cy};
  SendMessageW(Dialog(), WM_DPICHANGED, MAKEWPARAM(kDpi150, kDpi150),
               reinterpret_cast<LPARAM>(&suggested));

  RECT window;
  GetWindowRect(Dialog(), &window);
  EXPECT_EQ(window.left, suggested.left);
  EXPECT_EQ(window.top, suggested.top);
  EXPECT_EQ(window.right, suggested.right);
  EXPECT_EQ(window.bottom, suggested.bottom);
  // The client area holds the whole form at 150 %. (Exactly on Windows; Wine keeps the title bar
  // at the system's density, so the client area comes out a few pixels taller there.)
  RECT client;
  GetClientRect(Dialog(), &client);
  EXPECT_GE(client.right, form1::Pixels(form1::kWidth) * 1.5 - 1);
  EXPECT_GE(client.bottom, form1::Pixels(form1::kHeight) * 1.5 - 1);

  for (std::size_t i = 0; i < std::size(ids); ++i) {
    SCOPED_TRACE(ids[i]);
    const RECT after = WithinDialog(Dialog(), GetDlgItem(Dialog(), ids[i]));
    EXPECT_NEAR(after.left, before[i].left * 1.5, 1.0);
    EXPECT_NEAR(after.top, before[i].top * 1.5, 1.0);
    EXPECT_NEAR(after.right - after.left, (before[i].right - before[i].left) * 1.5, 1.0);
    EXPECT_NEAR(after.bottom - after.top, (before[i].bottom - before[i].top) * 1.5, 1.0);
  }
  // Every control's text and the icons grow with it.
  for (const int id : ids) EXPECT_EQ(FontHeight(GetDlgItem(Dialog(), id)), fontBefore * 3 / 2);
  EXPECT_EQ(IconSize(Dialog(), ICON_BIG).cx, GetSystemMetricsForDpi(SM_CXICON, kDpi150));
  EXPECT_EQ(IconSize(Dialog(), ICON_SMALL).cx, GetSystemMetricsForDpi(SM_CXSMICON, kDpi150));
}

}  // namespace
}  // namespace koris::test
