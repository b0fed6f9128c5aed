// The dictionary lock: who holds "KISHITU.LCK" decides whether a run waits, takes it over or
// gives up naming it; the lock is gone again after every run, however it ended.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "layers/dictionary_survey.h"
#include "layers/soil_codes.h"
#include "run/run_fault.h"
#include "support/machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TestMachine;
using test::Utf8;
using Clock = std::chrono::steady_clock;

constexpr LockTiming kShortWait{std::chrono::milliseconds(300), std::chrono::milliseconds(20),
                                std::chrono::seconds(600), std::chrono::seconds(5)};

std::string ThisHost() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// The pid of a process that has ended and been reaped.
pid_t DeadPid() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  waitpid(pid, nullptr, 0);
  return pid;
}

class DictionaryLockTest : public ::testing::Test {
 protected:
  DictionaryLockTest() : ctx_(m_.Context()) {
    m_.WriteData("KISHITU.TXT", u"5012,砂,,,    ,0000\n");
    m_.WriteData("XKISHITU.TXT", u"2001,礫,G,G,    ,0000\n");
  }

  fs::path Lock() const { return m_.dataFolder / "KISHITU.LCK"; }
  std::vector<Text> Resolve(const std::vector<Text>& names) {
    std::vector<NameEntry> entries;
    for (const Text& name : names) entries.push_back({name, u"1.00", u"T"});
    return ResolveSoilCodes(ctx_, entries, kShortWait);
  }

  TestMachine m_;
  RunContext ctx_;
};

TEST_F(DictionaryLockTest, StaleLocksAreTakenOverAndLiveOnesWaitedForThenNamed) {
  struct Case {
    const char* what;
    std::string holder;
    std::chrono::seconds age;
    bool takenOver;
  };
  const std::string host = ThisHost();
  const std::vector<Case> cases = {
      {"a process of this host that has ended", host + "\n" + std::to_string(DeadPid()) + "\n",
       std::chrono::seconds(0), true},
      {"this very process", host + "\n" + std::to_string(getpid()) + "\n", std::chrono::seconds(0),
       true},
      {"older than the limit", "elsewhere\n1\n", std::chrono::seconds(700), true},
      {"cut short by a crash", "", std::chrono::seconds(10), true},
      {"a live process of this host", host + "\n" + std::to_string(getppid()) + "\n",
       std::chrono::seconds(0), false},
      {"another host", "elsewhere\n1\n", std::chrono::seconds(0), false},
      {"being made right now", "", std::chrono::seconds(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteBytes(Lock(), c.holder);
    fs::last_write_time(Lock(), fs::file_time_type::clock::now() - c.age);
    const std::string mainBefore = ReadBytes(m_.dataFolder / "KISHITU.TXT");
    const auto started = Clock::now();
    if (c.takenOver) {
      // A name the main dictionary holds: nothing to write, so the time is the lock's.
      EXPECT_EQ(Resolve({u"砂"}), std::vector<Text>{u"5012"});
      EXPECT_FALSE(fs::exists(Lock()));
      EXPECT_LT(Clock::now() - started, kShortWait.wait);
      continue;
    }
    try {
      Resolve({u"礫"});
      ADD_FAILURE() << "not refused";
    } catch (const RunFault& fault) {
      EXPECT_NE(fault.message.find(u"C:\\DATA\\KISHITU.LCK"), Text::npos) << Utf8(fault.message);
    }
    const auto waited = Clock::now() - started;
    EXPECT_GE(waited, kShortWait.wait);
    EXPECT_LT(waited, kShortWait.wait + std::chrono::seconds(2));
    // Another run's lock and the dictionary are left as they were.
    EXPECT_EQ(ReadBytes(Lock()), c.holder);
    EXPECT_EQ(ReadBytes(m_.dataFolder / "KISHITU.TXT"), mainBefore);
  }
}

TEST_F(DictionaryLockTest, LockHoldsHostAndPidWhileHeldAndIsGoneAfterEveryEnd) {
  {
    const auto lock = m_.files->Lock(u"C:\\DATA\\KISHITU.LCK", kShortWait);
    EXPECT_EQ(ReadBytes(Lock()), ThisHost() + "\n" + std::to_string(getpid()) + "\n");
  }
  EXPECT_FALSE(fs::exists(Lock()));

  // A lock that cannot be made is a file fault naming it.
  try {
    const auto lock = m_.files->Lock(u"C:\\NONE\\KISHITU.LCK", kShortWait);
    ADD_FAILURE() << "locked";
  } catch (const FileError& error) {
    EXPECT_EQ(error.op, FileOp::Lock);
    EXPECT_EQ(error.path, u"C:\\NONE\\KISHITU.LCK");
    EXPECT_EQ(error.error, ENOENT);
  }
  EXPECT_FALSE(fs::exists(Lock()));

  // A name that cannot be registered, and a missing extension dictionary.
  EXPECT_THROW(Resolve({u"新土", u"\"砂"}), RunFault);
  EXPECT_FALSE(fs::exists(Lock()));
  EXPECT_NE(ReadBytes(m_.dataFolder / "XKISHITU.TXT").find(test::Cp932(u"新土")),
            std::string::npos);
  fs::remove(m_.dataFolder / "XKISHITU.TXT");
  EXPECT_THROW(Resolve({u"別土"}), FileError);
  EXPECT_FALSE(fs::exists(Lock()));

  // No layer name: the dictionary is not touched, so no lock is taken either.
  test::WriteBytes(Lock(), "elsewhere\n1\n");
  EXPECT_TRUE(Resolve({}).empty());
}

TEST_F(DictionaryLockTest, TheReportWaitsForTheHolderAndSeesWhatItLeft) {
  // Another host's run holds the lock, with the extension written and the main file not yet.
  const std::string holder = "elsewhere\n1\n";
  test::WriteBytes(Lock(), holder);
  m_.WriteData("XKISHITU.TXT", u"2001,礫,G,G,    ,0000\n2002,新土,T,T,    ,0000\n");
  std::thread run([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    m_.WriteData("KISHITU.TXT", u"5012,砂,,,    ,0000\n2002,新土,T,T,    ,0000\n");
    fs::remove(Lock());
  });
  const LockTiming longWait{std::chrono::seconds(10), std::chrono::milliseconds(20),
                            std::chrono::seconds(600), std::chrono::seconds(5)};
  const DictionaryReport report = SurveyDictionary(*m_.files, u"C:\\DATA\\", longWait);
  run.join();
  EXPECT_EQ(report.files[0].records, 2);
  EXPECT_EQ(report.files[1].records, 2);
  EXPECT_FALSE(fs::exists(Lock()));

  // Held past the wait: the report is not made, and names the lock it waited for.
  test::WriteBytes(Lock(), holder);
  try {
    SurveyDictionary(*m_.files, u"C:\\DATA\\", kShortWait);
    ADD_FAILURE() << "reported past the lock";
  } catch (const RunFault& fault) {
    EXPECT_NE(fault.message.find(u"C:\\DATA\\KISHITU.LCK"), Text::npos) << Utf8(fault.message);
  }
  EXPECT_EQ(ReadBytes(Lock()), holder);
}

}  // namespace
}  // namespace koris
