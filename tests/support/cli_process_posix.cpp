#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "support/cli_process.h"

extern char** environ;

namespace koris::test {

namespace fs = std::filesystem;

namespace {

static_assert(CliResult::kKilled == -SIGKILL);

[[noreturn]] void Fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// A file with no name: the run's stdin, stdout and stderr stay out of every folder, and the
// output of a run nobody reads while it goes cannot fill a pipe and stall it.
class MemoryFile {
 public:
  explicit MemoryFile(const char* name) : fd_(memfd_create(name, MFD_CLOEXEC)) {
    if (fd_ < 0) Fail("memfd_create");
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() { close(fd_); }

  int Fd() const { return fd_; }

  // Written from the start, and left there for the run to read from.
  void Fill(std::string_view bytes) const {
    for (std::size_t at = 0; at < bytes.size();) {
      const ssize_t written = write(fd_, bytes.data() + at, bytes.size() - at);
      if (written < 0 && errno != EINTR) Fail("write");
      if (written > 0) at += static_cast<std::size_t>(written);
    }
    if (lseek(fd_, 0, SEEK_SET) != 0) Fail("lseek");
  }

  std::string Contents() const {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
      const ssize_t got = pread(fd_, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) Fail("pread");
      if (got == 0) return bytes;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
  }

 private:
  int fd_;
};

// The test's environment with the given variables set over it, as NAME=value entries.
std::vector<std::string> Environment(const std::map<std::string, std::string>& given) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const std::size_t equals = variable.find('=');
    if (equals != std::string_view::npos) {
      variables.emplace(variable.substr(0, equals), variable.substr(equals + 1));
    }
  }
  for (const auto& [name, value] : given) variables[name] = value;
  // Sanitizer findings get exit codes that the program never uses; put first, so options the
  // tests are run with still win.
  for (const auto& [name, exitCode] :
       {std::pair<std::string, std::string>{"ASAN_OPTIONS", "exitcode=99"},
        {"UBSAN_OPTIONS", "halt_on_error=1:exitcode=98"}}) {
    std::string& options = variables[name];
    options = options.empty() ? exitCode : exitCode + ":" + options;
  }
  std::vector<std::string> entries;
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

struct CliRun::Process {
  Process() : in("stdin"), out("stdout"), err("stderr") {}
  ~Process() {
    if (pid > 0 && !waited) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  MemoryFile in;
  MemoryFile out;
  MemoryFile err;
  pid_t pid = -1;
  bool waited = false;
  bool timedOut = false;
  int status = 0;
};

CliRun::CliRun(std::unique_ptr<Process> process) : process_(std::move(process)) {}
CliRun::CliRun(CliRun&&) noexcept = default;
CliRun& CliRun::operator=(CliRun&&) noexcept = default;
CliRun::~CliRun() = default;

bool CliRun::Kill() {
  return process_->pid > 0 && !process_->waited && kill(process_->pid, SIGKILL) == 0;
}

CliResult CliRun::Wait(std::optional<std::chrono::milliseconds> timeout) {
  Process& process = *process_;
  const auto deadline =
      std::chrono::steady_clock::now() + timeout.value_or(std::chrono::milliseconds::zero());
  while (!process.waited) {
    const pid_t ended = waitpid(process.pid, &process.status, timeout ? WNOHANG : 0);
    if (ended == process.pid) {
      process.waited = true;
    } else if (ended < 0 && errno != EINTR) {
      Fail("waitpid");
    } else if (timeout && std::chrono::steady_clock::now() >= deadline) {
      kill(process.pid, SIGKILL);
      process.timedOut = true;
      timeout.reset();
    } else if (timeout) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  const int status = process.status;
  return {.exitCode = WIFEXITED(status)     ? WEXITSTATUS(status)
                      : WIFSIGNALED(status) ? -WTERMSIG(status)
                                            : -1,
          .timedOut = process.timedOut,
          .out = process.out.Contents(),
          .err = process.err.Contents()};
}

CliRun CliProgram::Start(const std::vector<std::string>& args, std::string_view input) const {
  std::vector<std::string> argStrings = {executable_.string()};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<std::string> environment = Environment(environment_);
  const std::vector<char*> argv = Pointers(argStrings);
  const std::vector<char*> envp = Pointers(environment);
  const std::string folder = workingFolder_.string();

  auto process = std::make_unique<CliRun::Process>();
  process->in.Fill(input);
  process->pid = fork();
  if (process->pid < 0) Fail("fork");
  if (process->pid == 0) {
    // Only calls that are safe between fork and exec from here on.
    if (dup2(process->in.Fd(), STDIN_FILENO) >= 0 && dup2(process->out.Fd(), STDOUT_FILENO) >= 0 &&
        dup2(process->err.Fd(), STDERR_FILENO) >= 0 && chdir(folder.c_str()) == 0) {
      execve(argv[0], argv.data(), envp.data());
    }
    constexpr char kNotStarted[] = "the test could not start koris2nv-cli\n";
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, kNotStarted, sizeof kNotStarted - 1);
    _exit(127);
  }
  return CliRun(std::move(process));
}

}  // namespace koris::test
