#include "window/win32/win32_form1.h"

#include <array>
#include <utility>

#include "window/window_texts.h"
#include "window/form1_layout.h"
#include "window/win32/form1_ids.h"
#include "window/win32/report_dialog.h"
#include "window/win32/win32_text.h"

namespace koris {

namespace {

// The system's buttons and icon for a kind of box.
UINT BoxStyle(BoxKind kind) {
  switch (kind) {
    case BoxKind::Plain:
      return MB_OK;
    case BoxKind::Information:
      return MB_OK | MB_ICONINFORMATION;
    case BoxKind::Exclamation:
      return MB_OK | MB_ICONEXCLAMATION;
    case BoxKind::YesNoQuestion:
      return MB_YESNO | MB_ICONQUESTION;
  }
  return MB_OK;
}

struct Placed {
  int id;
  const form1::Place& place;
};

constexpr std::array<Placed, 17> kControls = {{
    {IDC_PICTURE1, form1::Picture1},
    {IDC_LABEL1, form1::Label1},
    {IDC_TEXT1, form1::Text1},
    {IDC_LABEL2, form1::Label2},
    {IDC_TEXT2, form1::Text2},
    {IDC_FRAME1, form1::Frame1},
    {IDC_FILE1, form1::File1},
    {IDC_DIR1, form1::Dir1},
    {IDC_DRIVE1, form1::Drive1},
    {IDC_FRAME2, form1::Frame2},
    {IDC_DIR2, form1::Dir2},
    {IDC_DRIVE2, form1::Drive2},
    {IDC_FRAME3, form1::Frame3},
    {IDC_LABEL3, form1::Label3},
    {IDC_COMMAND1, form1::Command1},
    {IDC_COMMAND2, form1::Command2},
    {IDC_REGISTERED, form1::Registered},
}};

// A drop-down list is as tall as its opened list; its closed height follows the font.
constexpr int kDroppedRows = 8;

int DriveList(Side side) { return side == Side::Source ? IDC_DRIVE1 : IDC_DRIVE2; }
int FolderList(Side side) { return side == Side::Source ? IDC_DIR1 : IDC_DIR2; }
int PathBox(Side side) { return side == Side::Source ? IDC_TEXT1 : IDC_TEXT2; }

void SetText(HWND control, TextView text) { SetWindowTextW(control, ToWide(text).c_str()); }

void Fill(HWND list, UINT reset, UINT add, const std::vector<Text>& rows) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, reset, 0, 0);
  for (const Text& row : rows) {
    SendMessageW(list, add, 0, reinterpret_cast<LPARAM>(ToWide(row).c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

Win32Form1::Win32Form1(HINSTANCE instance)
    : instance_(instance), grey_(CreateSolidBrush(RGB(form1::kGrey, form1::kGrey, form1::kGrey))) {
  dialog_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_FORM1), nullptr, DialogProc,
                               reinterpret_cast<LPARAM>(this));
  SetText(dialog_, form1::kTitle);
  PlaceControls();
}

Win32Form1::~Win32Form1() {
  if (IsWindow(dialog_)) DestroyWindow(dialog_);
  DeleteObject(grey_);
}

void Win32Form1::PlaceControls() {
  RECT frame{0, 0, form1::Pixels(form1::kWidth), form1::Pixels(form1::kHeight)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
  SetWindowPos(dialog_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (const Placed& control : kControls) {
    const form1::Place at = form1::InClientArea(control.place);
    const HWND window = Control(control.id);
    int height = form1::Pixels(at.height);
    if (control.id == IDC_DRIVE1 || control.id == IDC_DRIVE2) height *= kDroppedRows;
    SetWindowPos(window, nullptr, form1::Pixels(at.left), form1::Pixels(at.top),
                 form1::Pixels(at.width), height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetText(window, control.place.caption);
  }
}

int Win32Form1::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!IsWindow(dialog_) || !IsDialogMessageW(dialog_, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return static_cast<int>(message.wParam);
}

INT_PTR CALLBACK Win32Form1::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    reinterpret_cast<Win32Form1*>(lParam)->dialog_ = dialog;
    return FALSE;  // the focus goes where the dialog is shown, not now
  }
  auto* form = reinterpret_cast<Win32Form1*>(GetWindowLongPtrW(dialog, DWLP_USER));
  return form == nullptr ? FALSE : form->Handle(message, wParam, lParam);
}

INT_PTR Win32Form1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_MOUSEMOVE:
      MouseMoved(lParam);
      return TRUE;
    case WM_CONTEXTMENU:
      if (reinterpret_cast<HWND>(wParam) != Control(IDC_FILE1)) return FALSE;
      ShowFile1Menu(lParam);
      return TRUE;
    case WM_SETCURSOR:
      if (!busy_) return FALSE;
      SetCursor(LoadCursorW(nullptr, IDC_WAIT));
      SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      // The background, the labels and the frames share the light grey.
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(form1::kGrey, form1::kGrey, form1::kGrey));
      return reinterpret_cast<INT_PTR>(grey_);
    case WM_CLOSE:
      Close();
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return TRUE;
    default:
      return FALSE;
  }
}

void Win32Form1::Command(int id, int code) {
  switch (id) {
    case IDC_DRIVE1:
    case IDC_DRIVE2:
      if (code != CBN_SELCHANGE) return;
      if (const auto index = Selected(id, CB_GETCURSEL)) {
        const Side side = id == IDC_DRIVE1 ? Side::Source : Side::Destination;
        Forward([&](Form1Presenter& p) { p.DrivePicked(side, *index); });
      }
      return;
    case IDC_DIR1:
    case IDC_DIR2:
      if (code != LBN_DBLCLK) return;
      if (const auto row = Selected(id, LB_GETCURSEL)) {
        const Side side = id == IDC_DIR1 ? Side::Source : Side::Destination;
        Forward([&](Form1Presenter& p) { p.FolderOpened(side, *row); });
      }
      return;
    case IDC_FILE1:
      if (code != LBN_SELCHANGE) return;
      if (const auto row = Selected(id, LB_GETCURSEL)) {
        Forward([&](Form1Presenter& p) { p.File1Click(*row); });
      }
      return;
    case IDC_COMMAND1:
      if (code == BN_CLICKED) Forward([](Form1Presenter& p) { p.Command1Click(); });
      return;
    case IDC_COMMAND2:
      if (code == BN_CLICKED) Forward([](Form1Presenter& p) { p.Command2Click(); });
      return;
    case IDC_REGISTERED:
      if (code == BN_CLICKED) Forward([](Form1Presenter& p) { p.RegisteredClick(); });
      return;
    case IDM_CHECK:
      if (menuRow_) Forward([&](Form1Presenter& p) { p.File1CheckClick(*menuRow_); });
      return;
    case IDOK:
      EnterPressed();
      return;
    default:
      return;
  }
}

void Win32Form1::EnterPressed() {
  const int focused = GetDlgCtrlID(GetFocus());
  if (focused == IDC_DIR1 || focused == IDC_DIR2) {
    if (const auto row = Selected(focused, LB_GETCURSEL)) {
      const Side side = focused == IDC_DIR1 ? Side::Source : Side::Destination;
      Forward([&](Form1Presenter& p) { p.FolderOpened(side, *row); });
    }
  } else if (focused == IDC_FILE1) {
    if (const auto row = Selected(focused, LB_GETCURSEL)) {
      Forward([&](Form1Presenter& p) { p.File1Click(*row); });
    }
  }
}

void Win32Form1::MouseMoved(LPARAM at) {
  // Labels and frames let the pointer through to the dialog; only the bare background counts.
  const POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (ChildWindowFromPointEx(dialog_, point, CWP_SKIPINVISIBLE) == Control(IDC_PICTURE1)) {
    Forward([](Form1Presenter& p) { p.Picture1MouseMove(); });
  }
}

void Win32Form1::ShowFile1Menu(LPARAM at) {
  const HWND list = Control(IDC_FILE1);
  POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  menuRow_.reset();
  if (point.x == -1 && point.y == -1) {
    menuRow_ = Selected(IDC_FILE1, LB_GETCURSEL);
    RECT row{};
    if (menuRow_) SendMessageW(list, LB_GETITEMRECT, *menuRow_, reinterpret_cast<LPARAM>(&row));
    point = {row.left, row.bottom};
    ClientToScreen(list, &point);
  } else {
    POINT within = point;
    ScreenToClient(list, &within);
    const LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(within.x, within.y));
    // The high word is set when the point is below the last row.
    menuRow_ = HIWORD(hit) == 0 ? std::optional<std::size_t>(LOWORD(hit))
                                : Selected(IDC_FILE1, LB_GETCURSEL);
  }
  if (!menuRow_) return;
  const HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, IDM_CHECK, ToWide(window_texts::kCheckEntry).c_str());
  // The entry's command comes back to the dialog as WM_COMMAND.
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, dialog_, nullptr);
  DestroyMenu(menu);
}

std::optional<std::size_t> Win32Form1::Selected(int id, UINT message) const {
  const LRESULT row = SendMessageW(Control(id), message, 0, 0);
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

BoxAnswer Win32Form1::ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) {
  const HWND owner = IsWindowVisible(dialog_) ? dialog_ : nullptr;
  const std::wstring shownTitle =
      ToWide(title ? TextView(*title) : TextView(window_texts::kApplicationTitle));
  const int answer = MessageBoxW(owner, ToWide(text).c_str(), shownTitle.c_str(), BoxStyle(kind));
  if (answer == IDYES) return BoxAnswer::Yes;
  if (answer == IDNO) return BoxAnswer::No;
  return BoxAnswer::Ok;
}

void Win32Form1::CentreOnScreen() {
  RECT window;
  GetWindowRect(dialog_, &window);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  SetWindowPos(dialog_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Form1::Show() {
  ShowWindow(dialog_, SW_SHOW);
  SetForegroundWindow(dialog_);
}

void Win32Form1::Close() { DestroyWindow(dialog_); }

void Win32Form1::ShowDrives(const std::vector<Text>& names) {
  for (const int id : {IDC_DRIVE1, IDC_DRIVE2})
    Fill(Control(id), CB_RESETCONTENT, CB_ADDSTRING, names);
}

void Win32Form1::SelectDrive(Side side, std::size_t index) {
  SendMessageW(Control(DriveList(side)), CB_SETCURSEL, index, 0);
}

void Win32Form1::ShowFolders(Side side, const std::vector<Text>& rows, std::size_t open) {
  const HWND list = Control(FolderList(side));
  Fill(list, LB_RESETCONTENT, LB_ADDSTRING, rows);
  SendMessageW(list, LB_SETCURSEL, open, 0);
}

void Win32Form1::ShowFiles(const std::vector<Text>& names) {
  Fill(Control(IDC_FILE1), LB_RESETCONTENT, LB_ADDSTRING, names);
}

void Win32Form1::SetPathText(Side side, TextView text) { SetText(Control(PathBox(side)), text); }

Text Win32Form1::PathText(Side side) {
  const HWND box = Control(PathBox(side));
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  return FromWide(text);
}

void Win32Form1::FocusDestination() {
  const HWND box = Control(IDC_TEXT2);
  SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
  SendMessageW(box, EM_SETSEL, 0, -1);
}

void Win32Form1::SetStatus(TextView text) { SetText(Control(IDC_LABEL3), text); }

void Win32Form1::SetRegisteredLine(TextView text) {
  const HWND line = Control(IDC_REGISTERED);
  SetText(line, text);
  ShowWindow(line, text.empty() ? SW_HIDE : SW_SHOW);
}

void Win32Form1::ShowReport(TextView title, const std::vector<Text>& lines) {
  ShowReportDialog(instance_, dialog_, title, lines);
}

void Win32Form1::SetBusyPointer(bool busy) {
  busy_ = busy;
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Win32Form1::ProcessPendingEvents() {
  // Paints what waits to be painted (the status line) without taking any input.
  RedrawWindow(dialog_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

}  // namespace koris
