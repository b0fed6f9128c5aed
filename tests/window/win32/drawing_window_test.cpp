// The drawing window's wiring under the native window: File1's menu and the check's report open
// it over the sample, modal to the main window; its buttons and the wheel zoom and scroll it, its
// save button writes the SVG file the save dialog names, and its print button reaches the printer
// the print dialog gives.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "from_modal_loop.h"
#include "thread_windows.h"
#include "window/win32/form1_ids.h"
#include "window/win32/win32_form1.h"
#include "window/win32/win32_text.h"
#include "window_machine.h"

namespace koris::test {
namespace {

// The caption the drawing window carries when it is opened over C:\WORK\sample.jdf; DrawingWindow
// matches on this exact title, so it finds only a window opened over the sample.
constexpr wchar_t kDrawingTitle[] = L"柱状図: C:\\WORK\\sample.jdf";

// The steps below take a null result as the drawing window not being shown yet, so they return
// false and are tried again; after the loops, a null result means it has closed.
HWND DrawingWindow() { return ThreadWindow(L"koris2nvDrawing", kDrawingTitle); }

Text CaptionOf(HWND window) {
  // Zero-filled, so a failed GetWindowTextW gives empty text; a caption longer than 255 characters
  // is cut short.
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return FromWide(text);
}

SCROLLINFO ScrollOf(HWND view, int bar) {
  SCROLLINFO info{};
  // GetScrollInfo needs cbSize set, and SIF_ALL fills in the range, page and position; the tests
  // read nMax + 1 as the content's extent in pixels, taking the range to start at 0.
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(view, bar, &info);
  return info;
}

// A step of a modal loop: once the program's message box shows, its owner and text are kept and
// it is answered OK.
std::function<bool()> AnswerBox(HWND& owner, Text& message) {
  // The captures are by reference, so owner and message must outlive the modal loop that runs this
  // step; it returns false until the box exists, which lets the loop try again.
  return [&owner, &message] {
    const HWND box = ThreadWindow(L"#32770", L"koris2nv");
    if (box == nullptr) return false;
    owner = GetWindow(box, GW_OWNER);
    wchar_t text[512] = {};
    // In a message box, the static control that holds the text has the ID 0xFFFF.
    GetDlgItemTextW(box, 0xFFFF, text, 512);
    message = FromWide(text);
    // Answering OK ends the box's own modal loop, so the call that showed it returns and the next
    // step can run.
    SendMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  };
}

void Click(HWND window, int id) {
  // The notification is sent as the button itself would send it, with the button's handle in
  // lParam, so the window's WM_COMMAND handler runs as it does for a real click.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// The wheel turned by notches (negative: towards the user) over the view's client point at.
void Wheel(HWND view, int notches, POINT at, WORD keys) {
  // WM_MOUSEWHEEL carries screen coordinates; the high word of wParam is the turn in multiples of
  // WHEEL_DELTA, and the low word holds the keys held down.
  ClientToScreen(view, &at);
  SendMessageW(view, WM_MOUSEWHEEL, MAKEWPARAM(keys, notches * WHEEL_DELTA),
               MAKELPARAM(at.x, at.y));
}

// Each test starts the program afresh on its own machine with the sample copied in, so File1 lists
// sample.jdf.
class DrawingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sample is copied before Start so that File1's list already holds it when the program
    // comes up.
    machine_.CopySample();
    program_ = machine_.Start(form_);
    // An ASSERT in SetUp ends the test before its body runs, so no test goes on without a program.
    ASSERT_NE(program_, nullptr);
    // Attaching needs the presenter, which exists only once Start has returned a program.
    form_.Attach(program_->presenter);
  }

  // File1's menu opened on sample.jdf, the third row, and closed again: its entries act on it.
  void OpenMenuOnSample() {
    const HWND file1 = GetDlgItem(form_.Window(), IDC_FILE1);
    RECT row;
    // Index 2 is the third row; LB_GETITEMRECT gives its rectangle in the list box's client
    // coordinates, and the point 3 pixels inside it is converted to screen coordinates, as
    // WM_CONTEXTMENU expects.
    SendMessageW(file1, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    POINT at{row.left + 3, row.top + 3};
    ClientToScreen(file1, &at);
    // The context menu runs its own modal loop inside SendMessageW, so this step has to be set up
    // before the send; #32768 is the menu window class, and EndMenu dismisses the menu while the
    // row stays selected.
    const FromModalLoop close([] {
      if (ThreadWindow(L"#32768", nullptr) == nullptr) return false;
      EndMenu();
      return true;
    });
    SendMessageW(form_.Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(file1),
                 MAKELPARAM(at.x, at.y));
  }

  // Members are destroyed in reverse order: program_ goes first, then form_, and machine_ last.
  WindowMachine machine_;
  Win32Form1 form_{GetModuleHandleW(nullptr)};
  std::unique_ptr<Program> program_;
};

TEST_F(DrawingWindowTest, File1sEntryShowsTheDrawingThatZoomsScrollsAndSaves) {
  std::vector<std::filesystem::path> proposed;
  const std::filesystem::path saved = machine_.driveC / "WORK" / "saved.svg";
  // The stub checks that the drawing window owns the save dialog, records the path it proposes,
  // and answers with saved.
  form_.UseSaveDialog([&](HWND owner, const std::filesystem::path& where) {
    EXPECT_EQ(owner, DrawingWindow());
    proposed.push_back(where);
    return std::optional(saved);
  });
  OpenMenuOnSample();
  bool modal = false;
  bool fitsMonitor = false;
  std::vector<Text> zooms;
  int fullHeight = 0;
  int zoomedHeight = 0;
  double keptBefore = 0;
  double keptAfter = 0;
  int scrolledBy = 0;
  {
    // This step runs inside the drawing window's modal loop and waits until the window is visible.
    const FromModalLoop act([&] {
      const HWND window = DrawingWindow();
      if (window == nullptr || !IsWindowVisible(window)) return false;
      // While the drawing window is modal, the main window is disabled.
      modal = !IsWindowEnabled(form_.Window());
      RECT frame;
      GetWindowRect(window, &frame);
      MONITORINFO monitor{};
      monitor.cbSize = sizeof monitor;
      GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
      const RECT& work = monitor.rcWork;
      // The frame lies inside the monitor's work area and takes at most 90% of its width and of
      // its height; multiplying by 10 and by 9 keeps the comparison in integers.
      fitsMonitor = frame.left >= work.left && frame.top >= work.top && frame.right <= work.right &&
                    frame.bottom <= work.bottom &&
                    (frame.right - frame.left) * 10 <= (work.right - work.left) * 9 &&
                    (frame.bottom - frame.top) * 10 <= (work.bottom - work.top) * 9;
      const HWND view = GetDlgItem(window, IDC_DRAWING_VIEW);
      const HWND zoom = GetDlgItem(window, IDC_DRAWING_ZOOM);
      zooms.push_back(CaptionOf(zoom));
      fullHeight = static_cast<int>(ScrollOf(view, SB_VERT).nMax) + 1;
      // One click of the zoom-in button takes 100% to 125%, which the captions recorded before and
      // after it show.
      Click(window, IDC_DRAWING_ZOOM_IN);
      zooms.push_back(CaptionOf(zoom));
      zoomedHeight = static_cast<int>(ScrollOf(view, SB_VERT).nMax) + 1;

      // Ctrl and the wheel zoom about the pointer: the drawing's point under it stays there.
      const POINT at{120, 90};
      const double before = 1.25;
      // The drawing's row under the pointer is (scroll position + pointer y) / scale; with
      // position 200 and y 90 at 125%, that is 290 / 1.25 = 232, and at 150% the position must
      // become 232 × 1.5 − 90 = 258 for the same row to stay under the pointer.
      keptBefore = (ScrollOf(view, SB_VERT).nPos + at.y) / before;
      Wheel(view, 1, at, MK_CONTROL);
      zooms.push_back(CaptionOf(zoom));
      keptAfter = (ScrollOf(view, SB_VERT).nPos + at.y) / 1.5;

      // The plain wheel scrolls, towards the user down the log.
      const int top = ScrollOf(view, SB_VERT).nPos;
      // A notch towards the user must move the position down the log, so scrolledBy comes out
      // above zero.
      Wheel(view, -1, at, 0);
      scrolledBy = ScrollOf(view, SB_VERT).nPos - top;
      Click(window, IDC_DRAWING_ZOOM_ACTUAL);
      zooms.push_back(CaptionOf(zoom));

      // The save completes inside this send; closing the window then ends its modal loop, which
      // lets the send at the end of the block return.
      Click(window, IDC_DRAWING_SAVE);
      SendMessageW(window, WM_CLOSE, 0, 0);
      return true;
    });
    // The main window's handler shows the drawing window modally, so this call returns only after
    // the step above has closed it.
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_DRAWING, 0), 0);
    EXPECT_TRUE(FromModalLoop::Done());
  }
  EXPECT_TRUE(modal);
  EXPECT_TRUE(fitsMonitor);
  EXPECT_EQ(zooms, std::vector<Text>(
                       {u"表示倍率 100%", u"表示倍率 125%", u"表示倍率 150%", u"表示倍率 100%"}));
  // The tolerance of 1 allows for the rounding of the scaled height to whole pixels.
  EXPECT_NEAR(zoomedHeight, fullHeight * 1.25, 1);
  EXPECT_NEAR(keptAfter, keptBefore, 1);
  EXPECT_GT(scrolledBy, 0);
  EXPECT_EQ(proposed,
            std::vector<std::filesystem::path>({machine_.driveC / "WORK" / "sample.svg"}));
  std::ifstream file(saved);
  std::stringstream svg;
  svg << file.rdbuf();
  EXPECT_NE(svg.str().find("<svg "), std::string::npos);
  // Once closed, the window is gone and the main window is enabled again.
  EXPECT_EQ(DrawingWindow(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(form_.Window()));
}

TEST_F(DrawingWindowTest, ASaveThatFailsSaysSoOverTheDrawingWindow) {
  // A folder on no drive of the program: the file cannot be named in drive form.
  form_.UseSaveDialog([&](HWND, const std::filesystem::path&) {
    // A path under scratch, outside the program's drive C, so the save must fail.
    return std::optional(machine_.scratch / "elsewhere" / "sample.svg");
  });
  OpenMenuOnSample();
  HWND window = nullptr;
  HWND owner = nullptr;
  Text message;
  {
    // The steps run in order: the save click shows the message box inside its own loop, AnswerBox
    // answers it there, and then the window is closed.
    const FromModalLoop act(
        std::vector<std::function<bool()>>{[&] {
                                             window = DrawingWindow();
                                             if (window == nullptr || !IsWindowVisible(window))
                                               return false;
                                             Click(window, IDC_DRAWING_SAVE);
                                             return true;
                                           },
                                           AnswerBox(owner, message),
                                           [&] {
                                             SendMessageW(window, WM_CLOSE, 0, 0);
                                             return true;
                                           }});
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_DRAWING, 0), 0);
    EXPECT_TRUE(FromModalLoop::Done());
  }
  EXPECT_EQ(owner, window);
  EXPECT_NE(message.find(u"sample.svg"), Text::npos) << Utf8(message);
  // A failed save must leave no file behind.
  EXPECT_FALSE(std::filesystem::exists(machine_.scratch / "elsewhere" / "sample.svg"));
}

// The print button asks the print dialog, owned by the drawing window, for a printer: cancelled,
// nothing more happens; a printer that will not start a document is said so over the window.
TEST_F(DrawingWindowTest, ThePrintButtonAsksForAPrinterAndSaysWhenItFails) {
  std::vector<HWND> owners;
  bool cancel = true;
  // Each request records its owner; the first click gets no device context, standing for a cancel,
  // and the second gets a memory DC that starts no document.
  form_.UsePrintDialog([&](HWND owner) {
    owners.push_back(owner);
    // A device context on no printer: it starts no document.
    return cancel ? HDC{nullptr} : CreateCompatibleDC(nullptr);
  });
  OpenMenuOnSample();
  HWND window = nullptr;
  Text caption;
  bool boxAfterCancel = true;
  HWND owner = nullptr;
  Text message;
  {
    const FromModalLoop act(std::vector<std::function<bool()>>{
        [&] {
          window = DrawingWindow();
          if (window == nullptr || !IsWindowVisible(window)) return false;
          caption = CaptionOf(GetDlgItem(window, IDC_DRAWING_PRINT));
          Click(window, IDC_DRAWING_PRINT);
          // A cancel shows nothing, so no box may be open right after the click returns.
          boxAfterCancel = ThreadWindow(L"#32770", L"koris2nv") != nullptr;
          // The flag is switched between the two clicks so that the second click reaches the
          // failing printer; its message box runs modally, and the next step answers it.
          cancel = false;
          Click(window, IDC_DRAWING_PRINT);
          return true;
        },
        AnswerBox(owner, message),
        [&] {
          SendMessageW(window, WM_CLOSE, 0, 0);
          return true;
        }});
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_DRAWING, 0), 0);
    EXPECT_TRUE(FromModalLoop::Done());
  }
  EXPECT_EQ(caption, u"印刷…");
  // The dialog was asked for twice, and both times the drawing window owned it.
  EXPECT_EQ(owners, std::vector<HWND>({window, window}));
  EXPECT_FALSE(boxAfterCancel);
  EXPECT_EQ(owner, window);
  EXPECT_EQ(message, u"印刷できませんでした。プリンターの状態と設定を確かめてください。");
}

TEST_F(DrawingWindowTest, TheChecksReportLeadsToTheDrawing) {
  OpenMenuOnSample();
  bool offered = false;
  bool shown = false;
  {
    const FromModalLoop act(std::vector<std::function<bool()>>{
        [&] {
          // IDM_CHECK shows the check's report for the selected log as a dialog; its drawing
          // button must be visible and carry this caption.
          const HWND report = ThreadWindow(L"#32770", L"変換前の確認: C:\\WORK\\sample.jdf");
          if (report == nullptr || !IsWindowVisible(report)) return false;
          const HWND button = GetDlgItem(report, IDC_REPORT_DRAWING);
          offered = IsWindowVisible(button) && CaptionOf(button) == u"柱状図を表示…";
          Click(report, IDC_REPORT_DRAWING);
          return true;
        },
        [&] {
          const HWND window = DrawingWindow();
          if (window == nullptr) return false;
          shown = true;
          // Escape closes it, as it closes a dialog.
          SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
          return true;
        }});
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_CHECK, 0), 0);
    EXPECT_TRUE(FromModalLoop::Done());
  }
  EXPECT_TRUE(offered);
  EXPECT_TRUE(shown);

  // The dictionary's report is of no log: it offers no drawing.
  bool offeredThere = true;
  {
    const FromModalLoop act([&] {
      const HWND report = ThreadWindow(L"#32770", L"土質名辞書の報告: C:\\DATA\\");
      if (report == nullptr || !IsWindowVisible(report)) return false;
      offeredThere = IsWindowVisible(GetDlgItem(report, IDC_REPORT_DRAWING));
      SendMessageW(report, WM_COMMAND, IDOK, 0);
      return true;
    });
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_DICTIONARY, 0), 0);
  }
  EXPECT_FALSE(offeredThere);
}

TEST_F(DrawingWindowTest, TheViewShowsBarsOnlyWhileTheDrawingDoesNotFit) {
  OpenMenuOnSample();
  std::vector<LONG_PTR> bars;
  {
    const FromModalLoop act([&] {
      const HWND window = DrawingWindow();
      if (window == nullptr) return false;
      const HWND view = GetDlgItem(window, IDC_DRAWING_VIEW);
      // The scroll ranges give the content's size at the current zoom, in pixels.
      const SIZE content{ScrollOf(view, SB_HORZ).nMax + 1, ScrollOf(view, SB_VERT).nMax + 1};
      RECT frame;
      GetWindowRect(view, &frame);
      RECT client;
      GetClientRect(view, &client);
      // The view's own edges, beside its client area and its bars.
      const auto style = GetWindowLongPtrW(view, GWL_STYLE);
      // The frame less the client area and any bar leaves the border alone, so sized() sets the
      // client area to exactly width × height with no bars.
      const int edgesX = (frame.right - frame.left) - client.right -
                         ((style & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0);
      const int edgesY = (frame.bottom - frame.top) - client.bottom -
                         ((style & WS_HSCROLL) != 0 ? GetSystemMetrics(SM_CYHSCROLL) : 0);
      const auto sized = [&](int width, int height) {
        SetWindowPos(view, nullptr, 0, 0, width + edgesX, height + edgesY,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        bars.push_back(GetWindowLongPtrW(view, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
      };
      // At half the content's size, both directions overflow, so both bars show.
      sized(content.cx / 2, content.cy / 2);
      // Grown to hold the drawing exactly: the bars go, though the room they took was short.
      sized(content.cx, content.cy);
      // One row short in height brings the vertical bar; the 40 extra pixels of width still hold
      // the drawing beside that bar as long as it is narrower than 40 pixels, so no horizontal bar
      // appears.
      sized(content.cx + 40, content.cy - 1);
      SendMessageW(window, WM_CLOSE, 0, 0);
      return true;
    });
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_DRAWING, 0), 0);
  }
  EXPECT_EQ(bars, std::vector<LONG_PTR>({WS_VSCROLL | WS_HSCROLL, 0, WS_VSCROLL}));
}

TEST_F(DrawingWindowTest, AMonitorOf150PercentLaysTheButtonsAndTheDrawingOutAgain) {
  OpenMenuOnSample();
  RECT before{};
  RECT after{};
  int heightBefore = 0;
  int heightAfter = 0;
  Text zoom;
  {
    const FromModalLoop act([&] {
      const HWND window = DrawingWindow();
      if (window == nullptr) return false;
      const HWND save = GetDlgItem(window, IDC_DRAWING_SAVE);
      const HWND view = GetDlgItem(window, IDC_DRAWING_VIEW);
      GetWindowRect(save, &before);
      heightBefore = static_cast<int>(ScrollOf(view, SB_VERT).nMax) + 1;
      RECT frame;
      GetWindowRect(window, &frame);
      RECT suggested{frame.left, frame.top, frame.left + (frame.right - frame.left) * 3 / 2,
                     frame.top + (frame.bottom - frame.top) * 3 / 2};
      // 144 dpi is 150% of 96, and the suggested rectangle is the frame grown by 3/2, as Windows
      // sends on a move to such a monitor.
      SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144),
                   reinterpret_cast<LPARAM>(&suggested));
      GetWindowRect(save, &after);
      heightAfter = static_cast<int>(ScrollOf(view, SB_VERT).nMax) + 1;
      zoom = CaptionOf(GetDlgItem(window, IDC_DRAWING_ZOOM));
      SendMessageW(window, WM_CLOSE, 0, 0);
      return true;
    });
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_DRAWING, 0), 0);
  }
  // The save button grows by exactly 3/2 in each direction, with integer division on both sides.
  EXPECT_EQ(after.right - after.left, (before.right - before.left) * 3 / 2);
  EXPECT_EQ(after.bottom - after.top, (before.bottom - before.top) * 3 / 2);
  // The same zoom, in the monitor's larger pixels.
  EXPECT_EQ(zoom, u"表示倍率 100%");
  // The zoom stays at 100%, but the content is laid out in 1.5 times as many pixels, give or take
  // one for rounding.
  EXPECT_NEAR(heightAfter, heightBefore * 1.5, 1);
}

}  // namespace
}  // namespace koris::test
