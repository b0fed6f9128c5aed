// The built koris2nv.exe started as Explorer starts it, once per file: a start with files while
// the window runs hands them to that window and ends without a window of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/scratch.h"
#include "window/win32/form1_ids.h"

namespace koris::test {
namespace {

namespace fs = std::filesystem;

// A start of the program with the user's settings in appData, in folder; killed if still running
// at the end.
class Start {
 public:
  Start(const fs::path& folder, const fs::path& appData, const std::wstring& arguments) {
    std::wstring environment;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
      if (_wcsnicmp(entry, L"APPDATA=", 8) != 0) environment += std::wstring(entry) + L'\0';
    }
    FreeEnvironmentStringsW(block);
    environment += L"APPDATA=" + appData.wstring() + L'\0' + L'\0';
    // The build's path names no drive: the drive of the test's own folder, not of the start's.
    std::wstring commandLine =
        L"\"" + fs::absolute(KORIS_WINDOW_EXE).wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, environment.data(), folder.c_str(), &startup,
                        &started)) {
      ADD_FAILURE() << "CreateProcessW: " << GetLastError();
      return;
    }
    CloseHandle(started.hThread);
    process_ = started.hProcess;
    id_ = started.dwProcessId;
  }
  ~Start() {
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 1);
    CloseHandle(process_);
  }
  Start(const Start&) = delete;
  Start& operator=(const Start&) = delete;

  // The exit code, or nothing while it still runs after timeout.
  std::optional<DWORD> Ended(std::chrono::milliseconds timeout) const {
    if (process_ == nullptr ||
        WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
      return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
  }

  // Its visible window, once it stands (nothing when it does not within the time).
  HWND Window() const {
    struct Search {
      DWORD id;
      HWND window;
    };
    for (int tries = 0; tries < 600; ++tries) {
      Search search{id_, nullptr};
      EnumWindows(
          [](HWND window, LPARAM found) {
            auto& [id, shown] = *reinterpret_cast<Search*>(found);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == id && IsWindowVisible(window) && GetDlgItem(window, IDC_TEXT1)) {
              shown = window;
            }
            return shown == nullptr ? TRUE : FALSE;
          },
          reinterpret_cast<LPARAM>(&search));
      if (search.window != nullptr) return search.window;
      Sleep(50);
    }
    return nullptr;
  }

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

std::wstring Text1(HWND window) {
  wchar_t text[512] = {};
  SendMessageW(GetDlgItem(window, IDC_TEXT1), WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return text;
}

TEST(Koris2nvStartsTest, AStartWithFilesHandsThemToTheRunningWindowAndOneWithoutOpensItsOwn) {
  using std::chrono::seconds;
  const ScratchFolder scratch;
  const fs::path work = scratch / "work";
  for (const char* name : {"a.jdf", "B.JDF"}) WriteBytes(work / name, "$Z 0\r\n");
  fs::create_directories(scratch / "data");
  const fs::path appData = scratch / "appdata";
  WriteBytes(appData / "koris2nv" / "ZovrinV5.ini",
             "[ZOVRIN]\r\n\"" + (scratch / "data").string() + "\\\"\r\n");

  const Start first(work, appData, L"");
  const HWND window = first.Window();
  ASSERT_NE(window, nullptr);

  // Relative to the folder it starts in: it hands over whole paths.
  const Start second(work, appData, L"a.jdf B.JDF");
  EXPECT_EQ(second.Ended(seconds(30)), 0u);
  EXPECT_EQ(Text1(window), L"\"a.jdf\" \"B.JDF\"");

  const Start third(work, appData, L"");
  const HWND another = third.Window();
  EXPECT_NE(another, nullptr);
  EXPECT_NE(another, window);
  for (const auto& [start, shown] : {std::pair{&first, window}, std::pair{&third, another}}) {
    PostMessageW(shown, WM_CLOSE, 0, 0);
    EXPECT_EQ(start->Ended(seconds(30)), 0u);
  }
}

}  // namespace
}  // namespace koris::test
