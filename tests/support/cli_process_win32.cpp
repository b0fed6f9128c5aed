#include <windows.h>

#include <atomic>
#include <string>
#include <system_error>

#include "support/cli_process.h"

namespace koris::test {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

// One argument as the C runtime's command-line parsing gives it back.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// A file of the run's in the program's folder, its handle inherited by the run; removed when the
// test closes it.
HANDLE RunFile(const fs::path& path, bool forWriting) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE file =
      CreateFileW(path.c_str(), forWriting ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited, OPEN_ALWAYS,
                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail("CreateFileW");
  return file;
}

// What a run wrote as text. Windows ends its lines with CR LF; tests compare them as "\n".
std::string WrittenText(HANDLE file) {
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  std::string bytes;
  char buffer[1 << 16];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes.compare(at, 2, "\r\n") != 0) text += bytes[at];
  }
  return text;
}

// The test's environment with the given variables set over it.
std::wstring EnvironmentBlock(const std::map<std::string, std::string>& given) {
  std::map<std::wstring, std::wstring> variables;
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
    const std::wstring variable(entry);
    const std::size_t equals = variable.find(L'=', 1);
    if (equals != std::wstring::npos) {
      variables.emplace(variable.substr(0, equals), variable.substr(equals + 1));
    }
  }
  FreeEnvironmentStringsW(block);
  for (const auto& [name, value] : given) variables[Wide(name)] = Wide(value);
  std::wstring entries;
  for (const auto& [name, value] : variables) entries += name + L"=" + value + L'\0';
  return entries + L'\0';
}

}  // namespace

struct CliRun::Process {
  ~Process() {
    if (process != nullptr) {
      if (!waited) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, INFINITE);
      }
      CloseHandle(process);
    }
    for (const HANDLE file : {in, out, err}) {
      if (file != nullptr) CloseHandle(file);
    }
  }

  HANDLE process = nullptr;
  HANDLE in = nullptr;
  HANDLE out = nullptr;
  HANDLE err = nullptr;
  bool waited = false;
  bool killed = false;
  bool timedOut = false;
};

CliRun::CliRun(std::unique_ptr<Process> process) : process_(std::move(process)) {}
CliRun::CliRun(CliRun&&) noexcept = default;
CliRun& CliRun::operator=(CliRun&&) noexcept = default;
CliRun::~CliRun() = default;

bool CliRun::Kill() {
  if (process_->waited || !TerminateProcess(process_->process, 1)) return false;
  process_->killed = true;
  return true;
}

CliResult CliRun::Wait(std::optional<std::chrono::milliseconds> timeout) {
  Process& process = *process_;
  if (!process.waited) {
    const DWORD wait = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
    if (WaitForSingleObject(process.process, wait) == WAIT_TIMEOUT) {
      TerminateProcess(process.process, 1);
      process.killed = true;
      process.timedOut = true;
      WaitForSingleObject(process.process, INFINITE);
    }
    process.waited = true;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.process, &code);
  return {.exitCode = process.killed ? CliResult::kKilled : static_cast<int>(code),
          .timedOut = process.timedOut,
          .out = WrittenText(process.out),
          .err = WrittenText(process.err)};
}

CliRun CliProgram::Start(const std::vector<std::string>& args, std::string_view input) const {
  static std::atomic<int> runs = 0;
  const std::string run = std::to_string(GetCurrentProcessId()) + "-" + std::to_string(runs++);
  auto process = std::make_unique<CliRun::Process>();
  process->in = RunFile(Folder() / ("run-" + run + ".in"), true);
  process->out = RunFile(Folder() / ("run-" + run + ".out"), true);
  process->err = RunFile(Folder() / ("run-" + run + ".err"), true);
  DWORD written = 0;
  WriteFile(process->in, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
  SetFilePointer(process->in, 0, nullptr, FILE_BEGIN);

  std::wstring commandLine = Quoted(executable_.wstring());
  for (const std::string& argument : args) commandLine += L" " + Quoted(Wide(argument));
  std::wstring environment = EnvironmentBlock(environment_);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = process->in;
  startup.hStdOutput = process->out;
  startup.hStdError = process->err;
  PROCESS_INFORMATION started{};
  // Detached, with no console: under Wine a console host made for a run outlives the run when it
  // is killed, holding its files open, so they could never be removed.
  // Wine now and then refuses a start with an internal error while other programs start; a few
  // tries get past it.
  for (int tries = 1;; ++tries) {
    if (CreateProcessW(executable_.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS, environment.data(),
                       workingFolder_.c_str(), &startup, &started)) {
      break;
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR || tries == 5) Fail("CreateProcessW");
    Sleep(100);
  }
  CloseHandle(started.hThread);
  process->process = started.hProcess;
  return CliRun(std::move(process));
}

}  // namespace koris::test
