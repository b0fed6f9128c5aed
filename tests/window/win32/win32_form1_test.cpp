// The native window's wiring: its controls, that what the presenter shows reaches them and that
// the notifications a user's action sends reach the presenter.
#include "window/win32/win32_form1.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "from_modal_loop.h"
#include "run/messages.h"
#include "thread_windows.h"
#include "window/form1_layout.h"
#include "window/win32/form1_ids.h"
#include "window/win32/win32_text.h"
#include "window_machine.h"

namespace koris::test {
namespace {

// The text of the report dialog titled title, once it is up; the dialog is closed then.
std::function<bool()> ReadReport(const Text& title, Text& text) {
  return [title, &text] {
    const HWND report = ThreadWindow(L"#32770", ToWide(title).c_str());
    if (report == nullptr) return false;
    wchar_t shown[1024] = {};
    GetDlgItemTextW(report, IDC_REPORT_TEXT, shown, 1024);
    text = FromWide(shown);
    SendMessageW(report, WM_COMMAND, IDOK, 0);
    return true;
  };
}

class Win32Form1Test : public ::testing::Test {
 protected:
  void Start(std::map<char16_t, std::filesystem::path> moreDrives = {}) {
    program_ = machine_.Start(form_, std::move(moreDrives));
    ASSERT_NE(program_, nullptr);
    form_.Attach(program_->presenter);
  }
  HWND Control(int id) const { return GetDlgItem(form_.Window(), id); }
  Text Caption(int id) const {
    wchar_t text[256] = {};
    GetWindowTextW(Control(id), text, 256);
    return FromWide(text);
  }
  // A notification as the control sends it when the user acts on it.
  void Notify(int id, int code) {
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(id, code),
                 reinterpret_cast<LPARAM>(Control(id)));
  }
  std::vector<Text> Rows(int id) const {
    std::vector<Text> rows;
    const LRESULT count = SendMessageW(Control(id), LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      wchar_t row[256] = {};
      SendMessageW(Control(id), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row));
      rows.push_back(FromWide(row));
    }
    return rows;
  }

  WindowMachine machine_;
  Win32Form1 form_{GetModuleHandleW(nullptr)};
  std::unique_ptr<Program> program_;
};

TEST_F(Win32Form1Test, EveryControlStandsWithItsCaptionAtItsPlace) {
  struct Case {
    int id;
    const form1::Place& place;
  };
  const Case cases[] = {
      {IDC_LABEL1, form1::Label1},     {IDC_TEXT2, form1::Text2},
      {IDC_FRAME1, form1::Frame1},     {IDC_FILE1, form1::File1},
      {IDC_DIR2, form1::Dir2},         {IDC_FRAME3, form1::Frame3},
      {IDC_LABEL3, form1::Label3},     {IDC_COMMAND1, form1::Command1},
      {IDC_COMMAND2, form1::Command2}, {IDC_PICTURE1, form1::Picture1},
  };
  wchar_t title[128] = {};
  GetWindowTextW(form_.Window(), title, 128);
  EXPECT_EQ(FromWide(title), form1::kTitle);
  RECT client;
  GetClientRect(form_.Window(), &client);
  EXPECT_EQ(client.right, 605);
  EXPECT_EQ(client.bottom, 433);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place.name);
    EXPECT_EQ(Caption(c.id), c.place.caption);
    RECT at;
    GetWindowRect(Control(c.id), &at);
    MapWindowPoints(nullptr, form_.Window(), reinterpret_cast<POINT*>(&at), 2);
    const form1::Place within = form1::InClientArea(c.place);
    EXPECT_EQ(at.left, form1::Pixels(within.left));
    EXPECT_EQ(at.top, form1::Pixels(within.top));
    EXPECT_EQ(at.right - at.left, form1::Pixels(within.width));
  }
  EXPECT_EQ(Caption(IDC_COMMAND1), u"実  行");
  EXPECT_EQ(Caption(IDC_FRAME2), u"変換先フォルダ名選択");
}

TEST_F(Win32Form1Test, TabOrderFollowsTheControlsThatTakeTheFocus) {
  const int order[] = {IDC_DIR1,     IDC_DRIVE1,   IDC_FILE1, IDC_DIR2,  IDC_DRIVE2,
                       IDC_COMMAND1, IDC_COMMAND2, IDC_TEXT1, IDC_TEXT2, IDC_DIR1};
  for (std::size_t i = 1; i < std::size(order); ++i) {
    EXPECT_EQ(GetNextDlgTabItem(form_.Window(), Control(order[i - 1]), FALSE), Control(order[i]))
        << i;
  }
}

TEST_F(Win32Form1Test, WhatThePresenterShowsReachesTheControls) {
  Start();
  EXPECT_TRUE(IsWindowVisible(form_.Window()));
  EXPECT_EQ(Caption(IDC_TEXT1), u"C:\\WORK");
  EXPECT_EQ(Caption(IDC_TEXT2), u"C:\\WORK");
  EXPECT_EQ(Rows(IDC_DIR1), std::vector<Text>({u"C:\\", u"  WORK", u"    SUB"}));
  EXPECT_EQ(SendMessageW(Control(IDC_DIR1), LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Rows(IDC_FILE1), std::vector<Text>({u"a.jdf", u"B.JDF"}));
  EXPECT_EQ(SendMessageW(Control(IDC_DRIVE2), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessageW(Control(IDC_DRIVE2), CB_GETCOUNT, 0, 0), 1);
}

TEST_F(Win32Form1Test, UserActionsReachThePresenter) {
  Start({{u'D', machine_.scratch / "no-disk"}});

  SendMessageW(Control(IDC_FILE1), LB_SETSEL, TRUE, 1);
  Notify(IDC_FILE1, LBN_SELCHANGE);
  EXPECT_EQ(Caption(IDC_TEXT1), u"C:\\WORK\\B.JDF");

  SendMessageW(Control(IDC_DIR2), LB_SETCURSEL, 2, 0);
  Notify(IDC_DIR2, LBN_DBLCLK);
  EXPECT_EQ(Caption(IDC_TEXT2), u"C:\\WORK\\SUB");

  // d: is not ready: the list goes back to c:, on the current folder of C:, without that
  // counting as a pick of its own.
  SendMessageW(Control(IDC_DRIVE1), CB_SETCURSEL, 1, 0);
  Notify(IDC_DRIVE1, CBN_SELCHANGE);
  EXPECT_EQ(SendMessageW(Control(IDC_DRIVE1), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Caption(IDC_TEXT1), u"C:\\WORK\\SUB");

  Notify(IDC_COMMAND2, BN_CLICKED);
  EXPECT_FALSE(IsWindow(form_.Window()));
}

TEST_F(Win32Form1Test, File1sMenuAndTheRegisteredLineReachThePresenter) {
  machine_.CopySample();
  std::filesystem::create_directories(machine_.driveC / "OUT");
  Start();
  const HWND registered = Control(IDC_REGISTERED);
  EXPECT_FALSE(IsWindowVisible(registered));
  RECT line;
  GetWindowRect(registered, &line);
  MapWindowPoints(nullptr, form_.Window(), reinterpret_cast<POINT*>(&line), 2);
  EXPECT_EQ(line.left, form1::Pixels(form1::InClientArea(form1::Registered).left));

  // A right click on sample.jdf (the third row) opens the menu with the check's entry.
  const HWND file1 = Control(IDC_FILE1);
  RECT row;
  SendMessageW(file1, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
  POINT at{row.left + 3, row.top + 3};
  ClientToScreen(file1, &at);
  std::vector<Text> entries;
  {
    const FromModalLoop readMenu([&] {
      const HWND menuWindow = ThreadWindow(L"#32768", nullptr);
      if (menuWindow == nullptr) return false;
      const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
      for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        entries.push_back(FromWide(text));
      }
      EndMenu();
      return true;
    });
    SendMessageW(form_.Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(file1),
                 MAKELPARAM(at.x, at.y));
  }
  EXPECT_EQ(entries, std::vector<Text>({u"変換前の確認…", u"柱状図を表示…", u"土質名辞書の報告…",
                                        u"選んだ柱状図を保存…"}));
  Text report;
  {
    const FromModalLoop read(ReadReport(u"変換前の確認: C:\\WORK\\sample.jdf", report));
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_CHECK, 0), 0);
  }
  EXPECT_NE(report.find(u"\r\n土質名を登録します: 礫混じり砂"), Text::npos) << Utf8(report);
  Text dictionary;
  {
    const FromModalLoop read(ReadReport(u"土質名辞書の報告: C:\\DATA\\", dictionary));
    SendMessageW(form_.Window(), WM_COMMAND, MAKEWPARAM(IDM_DICTIONARY, 0), 0);
  }
  EXPECT_TRUE(dictionary.starts_with(u"KISHITU.TXT: 記録 6 件\r\n")) << Utf8(dictionary);

  // A run that registered names shows how many; a click lists them.
  SendMessageW(file1, LB_SETSEL, TRUE, 2);
  Notify(IDC_FILE1, LBN_SELCHANGE);
  SetWindowTextW(Control(IDC_TEXT2), L"C:\\OUT");
  Notify(IDC_COMMAND1, BN_CLICKED);
  EXPECT_TRUE(IsWindowVisible(registered));
  EXPECT_EQ(Caption(IDC_REGISTERED), u"土質名を 2 件登録しました…");
  Text list;
  {
    const FromModalLoop read(ReadReport(u"登録した土質名", list));
    Notify(IDC_REGISTERED, BN_CLICKED);
  }
  EXPECT_EQ(std::count(list.begin(), list.end(), u'\n'), 1) << Utf8(list);

  // The completed run's text stays over a control and goes over the bare background.
  EXPECT_EQ(Caption(IDC_LABEL3), messages::kDone);
  const auto moveTo = [&](int x, int y) {
    SendMessageW(form_.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  };
  moveTo(form1::Pixels(form1::Label1.left) + 3, form1::Pixels(form1::Label1.top) + 3);
  EXPECT_EQ(Caption(IDC_LABEL3), messages::kDone);
  moveTo(3, 3);
  EXPECT_EQ(Caption(IDC_LABEL3), u"");
}

// A drop from the shell as it arrives: WM_DROPFILES with the dropped paths.
HDROP DropOf(const std::vector<std::filesystem::path>& paths) {
  std::wstring names;
  for (const std::filesystem::path& path : paths) names += path.wstring() + L'\0';
  names += L'\0';
  const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(drop + 1));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

TEST_F(Win32Form1Test, File1ChoosesSeveralAndDroppedFilesBecomeTheSources) {
  Start();
  EXPECT_NE(GetWindowLongPtrW(form_.Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  for (const WPARAM row : {0, 1}) SendMessageW(Control(IDC_FILE1), LB_SETSEL, TRUE, row);
  Notify(IDC_FILE1, LBN_SELCHANGE);
  EXPECT_EQ(Caption(IDC_TEXT1), u"\"a.jdf\" \"B.JDF\"");

  SendMessageW(form_.Window(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(
                   DropOf({machine_.driveC / "ROOT.jdf", machine_.driveC / "WORK" / "SUB"})),
               0);
  EXPECT_EQ(Caption(IDC_TEXT1), u"\"C:\\ROOT.jdf\" \"C:\\WORK\\SUB\\deep.jdf\"");

  // The progress of several files, and Command1 offering the stop meanwhile.
  form_.ShowProgress(1, 3);
  EXPECT_TRUE(IsWindowVisible(Control(IDC_PROGRESS)));
  EXPECT_EQ(SendMessageW(Control(IDC_PROGRESS), PBM_GETPOS, 0, 0), 1);
  EXPECT_EQ(Caption(IDC_COMMAND1), u"中  止");
  form_.ShowProgress(0, 0);
  EXPECT_FALSE(IsWindowVisible(Control(IDC_PROGRESS)));
  EXPECT_EQ(Caption(IDC_COMMAND1), u"実  行");
}

// What another start of the program sends: each path with its NUL, under the program's tag.
struct HandedOver {
  std::wstring text;
  ULONG_PTR tag = 0x4B4F5231;

  LRESULT SendTo(HWND window) {
    COPYDATASTRUCT data{tag, static_cast<DWORD>(text.size() * sizeof(wchar_t)), text.data()};
    return SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  }
};

TEST_F(Win32Form1Test, FilesHandedOverByAnotherStartBecomeTheSources) {
  const std::wstring a = (machine_.driveC / "WORK" / "a.jdf").wstring();
  const std::wstring b = (machine_.driveC / "WORK" / "B.JDF").wstring();
  const std::wstring both = a + L'\0' + b + L'\0';
  // Until the window is attached to its presenter it takes nothing: the other start tries again.
  EXPECT_EQ(HandedOver{both}.SendTo(form_.Window()), FALSE);
  Start();

  EXPECT_EQ(HandedOver{both}.SendTo(form_.Window()), TRUE);
  EXPECT_EQ(Caption(IDC_TEXT1), u"\"a.jdf\" \"B.JDF\"");

  // What is not another start's list of whole paths is refused, and changes nothing.
  const struct {
    const char* what;
    HandedOver data;
  } refused[] = {
      {"another tag", {both, 7}},
      {"nothing", {L""}},
      {"the last path without its NUL", {a + L'\0' + b}},
      {"an empty path", {a + L'\0' + L'\0'}},
      {"a relative path", {L"WORK\\a.jdf" + std::wstring(1, L'\0')}},
      {"a path on the current drive", {L"\\WORK\\a.jdf" + std::wstring(1, L'\0')}},
  };
  for (auto c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.data.SendTo(form_.Window()), FALSE);
    EXPECT_EQ(Caption(IDC_TEXT1), u"\"a.jdf\" \"B.JDF\"");
  }
  // Half a character.
  HandedOver odd{both};
  COPYDATASTRUCT data{odd.tag, static_cast<DWORD>(both.size() * sizeof(wchar_t) - 1),
                      odd.text.data()};
  EXPECT_EQ(SendMessageW(form_.Window(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
}

TEST_F(Win32Form1Test, TheHourglassWhileBusy) {
  Start();
  const HCURSOR hourglass = LoadCursorW(nullptr, IDC_WAIT);
  form_.SetBusyPointer(true);
  EXPECT_EQ(GetCursor(), hourglass);
  form_.SetBusyPointer(false);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace koris::test
