#include "window/win32/win32_form1.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "window/form1_layout.h"
#include "window/win32/drawing_window.h"
#include "window/win32/file_dialog.h"
#include "window/win32/form1_ids.h"
#include "window/win32/opened_elsewhere.h"
#include "window/win32/report_dialog.h"
#include "window/win32/win32_text.h"
#include "window/window_texts.h"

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

constexpr std::array<Placed, 18> kControls = {{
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
    {IDC_PROGRESS, form1::Progress},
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
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&classes);
  dialog_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_FORM1), nullptr, DialogProc,
                               reinterpret_cast<LPARAM>(this));
  SetText(dialog_, form1::kTitle);
  scale_.Attach(instance, dialog_, form1::kWidth, form1::kHeight);
  PlaceControls();
}

Win32Form1::~Win32Form1() {
  if (IsWindow(dialog_)) DestroyWindow(dialog_);
  DeleteObject(grey_);
}

void Win32Form1::PlaceControls() {
  for (const Placed& control : kControls) {
    const form1::Place at = form1::InClientArea(control.place);
    const HWND window = Control(control.id);
    int height = scale_.Pixels(at.height);
    if (control.id == IDC_DRIVE1 || control.id == IDC_DRIVE2) height *= kDroppedRows;
    SetWindowPos(window, nullptr, scale_.Pixels(at.left), scale_.Pixels(at.top),
                 scale_.Pixels(at.width), height, SWP_NOZORDER | SWP_NOACTIVATE);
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
    case WM_DROPFILES:
      FilesDropped(reinterpret_cast<HDROP>(wParam));
      return TRUE;
    case WM_COPYDATA:
      SetWindowLongPtrW(dialog_, DWLP_MSGRESULT,
                        FilesHandedOver(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)));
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
    case WM_GETDPISCALEDSIZE:
    case WM_DPICHANGED:
      if (scale_.Handle(message, wParam, lParam)) PlaceControls();
      return TRUE;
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
      if (const std::vector<std::size_t> rows = ChosenFiles(); !rows.empty()) {
        Forward([&](Form1Presenter& p) { p.File1Chosen(rows); });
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
    case IDM_DRAWING:
      if (menuRow_) Forward([&](Form1Presenter& p) { p.File1DrawingClick(*menuRow_); });
      return;
    case IDM_SAVE_SHEETS:
      if (!menuRows_.empty())
        Forward([&](Form1Presenter& p) { p.File1SaveSheetsClick(menuRows_); });
      return;
    case IDM_DICTIONARY:
      Forward([](Form1Presenter& p) { p.File1DictionaryClick(); });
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
    if (const std::vector<std::size_t> rows = ChosenFiles(); !rows.empty()) {
      Forward([&](Form1Presenter& p) { p.File1Chosen(rows); });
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

void Win32Form1::FilesDropped(HDROP drop) {
  std::vector<std::filesystem::path> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
    paths.emplace_back(path);
  }
  DragFinish(drop);
  if (!paths.empty()) Forward([&](Form1Presenter& p) { p.SourcesDropped(paths); });
}

LRESULT Win32Form1::FilesHandedOver(const COPYDATASTRUCT& data) {
  // Refused until the presenter is attached: the other start tries again, or opens a window.
  const auto paths = HandedPaths(data);
  if (presenter_ == nullptr || !paths) return FALSE;
  // The other start waits for the answer only, not for a message box the files may raise.
  ReplyMessage(TRUE);
  BringToFront(dialog_);
  presenter_->SourcesOpened(*paths, std::chrono::steady_clock::now());
  return TRUE;
}

std::vector<std::size_t> Win32Form1::ChosenFiles() const {
  const HWND list = Control(IDC_FILE1);
  const LRESULT count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
  if (count <= 0) return {};
  std::vector<int> rows(static_cast<std::size_t>(count));
  const LRESULT got =
      SendMessageW(list, LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
  rows.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return std::vector<std::size_t>(rows.begin(), rows.end());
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
  // The sheets are saved for the chosen rows, or for the row under the pointer when it is not
  // among them.
  menuRows_ = ChosenFiles();
  if (menuRow_ && std::find(menuRows_.begin(), menuRows_.end(), *menuRow_) == menuRows_.end()) {
    menuRows_ = {*menuRow_};
  }
  const HMENU menu = CreatePopupMenu();
  // The dictionary needs no file; the others have none to go on without one.
  const UINT ofFile = menuRow_ ? MF_STRING : MF_STRING | MF_GRAYED;
  AppendMenuW(menu, ofFile, IDM_CHECK, ToWide(window_texts::kCheckEntry).c_str());
  AppendMenuW(menu, ofFile, IDM_DRAWING, ToWide(window_texts::kDrawingEntry).c_str());
  AppendMenuW(menu, MF_STRING, IDM_DICTIONARY, ToWide(window_texts::kDictionaryEntry).c_str());
  AppendMenuW(menu, menuRows_.empty() ? MF_STRING | MF_GRAYED : MF_STRING, IDM_SAVE_SHEETS,
              ToWide(window_texts::kSaveSheetsEntry).c_str());
  // The entries' commands come back to the dialog as WM_COMMAND.
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, dialog_, nullptr);
  DestroyMenu(menu);
}

std::optional<std::size_t> Win32Form1::Selected(int id, UINT message) const {
  const LRESULT row = SendMessageW(Control(id), message, 0, 0);
  if (row < 0) return std::nullopt;
  return static_cast<std::size_t>(row);
}

BoxAnswer Win32Form1::ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) {
  // Over the window the user works in: the drawing window, when a save from it failed.
  const HWND owner = IsWindowVisible(dialog_) ? GetLastActivePopup(dialog_) : nullptr;
  const std::wstring shownTitle =
      ToWide(title ? TextView(*title) : TextView(window_texts::kApplicationTitle));
  switch (MessageBoxW(owner, ToWide(text).c_str(), shownTitle.c_str(), BoxStyle(kind))) {
    case IDYES:
      return BoxAnswer::Yes;
    case IDNO:
      return BoxAnswer::No;
    default:
      return BoxAnswer::Ok;
  }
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
  ShowReportDialog(instance_, dialog_, title, lines, ReportButtons::Close);
}

bool Win32Form1::ShowReportOfferingDrawing(TextView title, const std::vector<Text>& lines) {
  return ShowReportDialog(instance_, dialog_, title, lines, ReportButtons::CloseOrDrawing);
}

void Win32Form1::ShowDrawing(TextView title, const LogDrawing& drawing,
                             const std::filesystem::path& proposed,
                             const std::function<void(const std::filesystem::path&)>& save,
                             const SheetPages& pages) {
  ShowDrawingWindow(instance_, IsWindowVisible(dialog_) ? dialog_ : nullptr,
                    {title, drawing, proposed, save, pages}, chooseSvgFile_, choosePrinter_);
}

void Win32Form1::SetBusyPointer(bool busy) {
  busy_ = busy;
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Win32Form1::ProcessPendingEvents() {
  // Paints what waits to be painted (the status line) without taking any input.
  RedrawWindow(dialog_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32Form1::ShowProgress(std::size_t done, std::size_t total) {
  const HWND bar = Control(IDC_PROGRESS);
  SendMessageW(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
  SendMessageW(bar, PBM_SETPOS, done, 0);
  ShowWindow(bar, total > 0 ? SW_SHOWNA : SW_HIDE);
  SetText(Control(IDC_COMMAND1),
          total > 0 ? TextView(window_texts::kStopCaption) : TextView(form1::Command1.caption));
}

void Win32Form1::ProcessUserEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop of Run ends on it: it goes back for that loop to see.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (!IsWindow(dialog_) || !IsDialogMessageW(dialog_, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

std::optional<std::filesystem::path> Win32Form1::ChooseFolder(TextView title) {
  return RunFileDialog(CLSID_FileOpenDialog, IsWindowVisible(dialog_) ? dialog_ : nullptr,
                       [&](IFileDialog& dialog) {
                         FILEOPENDIALOGOPTIONS options = 0;
                         dialog.GetOptions(&options);
                         dialog.SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM);
                         dialog.SetTitle(ToWide(title).c_str());
                       });
}

}  // namespace koris
