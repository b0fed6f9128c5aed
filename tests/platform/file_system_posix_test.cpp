#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <thread>

#include "platform/file_system.h"
#include "support/faulty_file_system.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ScratchFolder;
using test::Utf8;
using test::WriteBytes;

// Fails every operation of one kind, or none.
class FailOperation : public test::FaultInjector {
 public:
  std::optional<FileOp> failing;
  bool ShouldFail(FileOp op, const fs::path&) override { return failing == op; }
};

// Drive C: in a scratch folder.
class FileSystemTest : public ::testing::Test {
 protected:
  FileSystemTest()
      : c_(scratch_ / "c"),
        drives_([&] {
          fs::create_directories(scratch_ / "settings" / "dosdevices");
          fs::create_directories(c_ / "DATA");
          fs::create_directory_symlink(c_, scratch_ / "settings" / "dosdevices" / "c:");
          return DriveTable::FromSettingsFolder(scratch_ / "settings");
        }()),
        files_(drives_, &faults_) {}

  std::vector<std::string> Entries(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchFolder scratch_;
  fs::path c_;
  DriveTable drives_;
  FailOperation faults_;
  test::FaultyFileSystem files_;
};

TEST_F(FileSystemTest, NamesAreMatchedWithoutLetterCase) {
  WriteBytes(c_ / "DATA" / "KISHITU.TXT", "main");
  EXPECT_EQ(files_.ReadBytes(u"C:\\DATA\\KISHITU.txt"), "main");
  EXPECT_EQ(files_.ReadBytes(u"c:\\data\\kishitu.txt"), "main");
  EXPECT_EQ(files_.Native(u"C:\\data\\kishitu.txt"), c_ / "DATA" / "KISHITU.TXT");
  EXPECT_EQ(files_.FindEntry(u"C:\\Data\\Kishitu.Txt", false), u"KISHITU.TXT");

  // Written under the name it already has, not beside it.
  files_.WriteWhole(u"C:\\DATA\\kishitu.txt", "new");
  EXPECT_EQ(Entries(c_ / "DATA"), std::vector<std::string>{"KISHITU.TXT"});
  EXPECT_EQ(ReadBytes(c_ / "DATA" / "KISHITU.TXT"), "new");

  // An exact name wins; a missing name stays as given.
  WriteBytes(c_ / "DATA" / "kishitu.txt", "lower");
  EXPECT_EQ(files_.ReadBytes(u"C:\\DATA\\kishitu.txt"), "lower");
  EXPECT_EQ(files_.Native(u"C:\\DATA\\New\\X.TXT"), c_ / "DATA" / "New" / "X.TXT");
  // Of two entries that match only without case, the first in byte order; a folder matched so
  // still takes a new name as given.
  EXPECT_EQ(files_.Native(u"C:\\DATA\\Kishitu.txt"), c_ / "DATA" / "KISHITU.TXT");
  EXPECT_EQ(files_.Native(u"C:\\data\\NEW.TXT"), c_ / "DATA" / "NEW.TXT");
  EXPECT_THROW(files_.Native(u"Q:\\X.TXT"), FileError);
}

TEST_F(FileSystemTest, FindEntryNamesWhatExists) {
  WriteBytes(c_ / "DATA" / "a.jdf", "");
  WriteBytes(c_ / "DATA" / ".hidden.jdf", "");
  fs::create_directories(c_ / "OUT");
  fs::create_directories(c_ / ".git");
  struct Case {
    Text path;
    bool foldersToo;
    Text found;
  };
  const std::vector<Case> cases = {
      {u"C:\\DATA\\a.jdf", false, u"a.jdf"},
      {u"C:\\DATA\\A.JDF", true, u"a.jdf"},
      {u"C:\\DATA\\b.jdf", true, u""},
      {u"C:\\DATA\\.hidden.jdf", true, u""},
      {u"C:\\OUT", false, u""},
      {u"C:\\OUT", true, u"OUT"},
      {u"C:\\.git", true, u""},
      {u"C:\\OUT\\", true, u"."},
      {u"C:\\OUT\\", false, u""},
      {u"C:\\", true, u"."},
      {u"C:\\DATA\\a.jdf\\", true, u""},
      {u"Q:\\DATA", true, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.path) + (c.foldersToo ? " with folders" : " files only"));
    EXPECT_EQ(Utf8(files_.FindEntry(c.path, c.foldersToo)), Utf8(c.found));
  }
}

TEST_F(FileSystemTest, ListingsFilterHiddenNamesAndIgnoreCase) {
  for (const char* name : {"b.JDF", "A.jdf", "c.jdfx", ".x.jdf", "a1.txt", "ab.txt"}) {
    WriteBytes(c_ / "W" / name, "");
  }
  for (const char* name : {"Sub", "one.jdf", ".cache"}) fs::create_directories(c_ / "W" / name);
  EXPECT_EQ(files_.ListFiles(u"C:\\W", u"*.jdf"), (std::vector<Text>{u"A.jdf", u"b.JDF"}));
  EXPECT_EQ(files_.ListFiles(u"C:\\w\\", u"A?.TXT"), (std::vector<Text>{u"a1.txt", u"ab.txt"}));
  EXPECT_EQ(files_.ListFiles(u"C:\\W", u"*b*"), (std::vector<Text>{u"ab.txt", u"b.JDF"}));
  EXPECT_EQ(files_.ListFolders(u"C:\\W\\"), (std::vector<Text>{u"one.jdf", u"Sub"}));
  EXPECT_THROW(files_.ListFiles(u"C:\\NONE", u"*"), FileError);
}

TEST_F(FileSystemTest, WritesReplaceWholeAndLeaveNothingBeside) {
  const fs::path target = c_ / "DATA" / "X1.TXT";
  WriteBytes(target, "an older and longer text");
  chmod(target.c_str(), 0640);
  files_.WriteWhole(u"C:\\DATA\\X1.TXT", "short");
  EXPECT_EQ(ReadBytes(target), "short");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
  EXPECT_EQ(Entries(c_ / "DATA"), std::vector<std::string>{"X1.TXT"});  // no temporary left

  files_.WriteWhole(u"C:\\DATA\\NEW.TXT", "first");
  files_.EnsureFile(u"C:\\DATA\\X1.TXT");
  files_.EnsureFile(u"C:\\DATA\\EMPTY.TXT");
  EXPECT_EQ(ReadBytes(target), "short");
  EXPECT_EQ(ReadBytes(c_ / "DATA" / "NEW.TXT"), "first");
  EXPECT_EQ(files_.FileSize(u"C:\\DATA\\EMPTY.TXT"), 0);
  EXPECT_EQ(files_.FileSize(u"C:\\DATA\\NONE.TXT"), -1);

  files_.Rename(u"C:\\DATA\\NEW.TXT", u"C:\\DATA\\x1.txt");
  EXPECT_EQ(ReadBytes(target), "first");
  files_.MakeFolder(u"C:\\DATA\\OUT");
  files_.Remove(u"C:\\DATA\\X1.TXT");
  EXPECT_EQ(Entries(c_ / "DATA"), (std::vector<std::string>{"EMPTY.TXT", "OUT"}));
}

TEST_F(FileSystemTest, InjectedFaultThrowsNamingThePathAndLeavesTheOldFile) {
  struct Case {
    const char* what;
    FileOp op;
    Text path;
    std::function<void(FileSystem&)> run;
  };
  const Text old = u"C:\\DATA\\OLD.TXT";
  const std::vector<Case> cases = {
      {"whole write, creating", FileOp::Create, old, [&](auto& f) { f.WriteWhole(old, "x"); }},
      {"whole write, writing", FileOp::Write, old, [&](auto& f) { f.WriteWhole(old, "x"); }},
      {"whole write, renaming", FileOp::Rename, old, [&](auto& f) { f.WriteWhole(old, "x"); }},
      {"ensure", FileOp::Create, u"C:\\DATA\\N.TXT",
       [](auto& f) { f.EnsureFile(u"C:\\DATA\\N.TXT"); }},
      {"make folder", FileOp::MakeFolder, u"C:\\DATA\\N",
       [](auto& f) { f.MakeFolder(u"C:\\DATA\\N"); }},
      {"remove", FileOp::Remove, old, [&](auto& f) { f.Remove(old); }},
      {"rename", FileOp::Rename, old, [&](auto& f) { f.Rename(u"C:\\DATA\\B.TXT", old); }},
      {"read", FileOp::Open, old, [&](auto& f) { f.ReadBytes(old); }},
      {"search", FileOp::Open, old, [&](auto& f) { f.FindEntry(old, false); }},
      {"list", FileOp::Open, u"C:\\DATA", [](auto& f) { f.ListFiles(u"C:\\DATA", u"*"); }},
  };
  // A folder another run made a moment ago is there as asked.
  EXPECT_NO_THROW(files_.MakeFolder(u"C:\\data"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(c_ / "DATA" / "OLD.TXT", "old");
    WriteBytes(c_ / "DATA" / "B.TXT", "b");
    faults_.failing = c.op;
    try {
      c.run(files_);
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& error) {
      EXPECT_EQ(error.op, c.op);
      EXPECT_EQ(Utf8(error.path), Utf8(c.path));
      EXPECT_EQ(error.error, EIO);
    }
    faults_.failing.reset();
    EXPECT_EQ(ReadBytes(c_ / "DATA" / "OLD.TXT"), "old");
    EXPECT_EQ(Entries(c_ / "DATA"), (std::vector<std::string>{"B.TXT", "OLD.TXT"}));
  }
}

// The lock file names the process, not the thread: two threads of one process still hold the
// lock one at a time, neither taking the other's for a leftover of its own process.
TEST_F(FileSystemTest, ThreadsOfOneProcessTakeTheLockInTurn) {
  std::atomic<int> inside = 0;
  std::atomic<int> overlaps = 0;
  const auto hold = [&] {
    for (int i = 0; i < 5; ++i) {
      const auto lock = files_.Lock(u"C:\\DATA\\KISHITU.LCK", {});
      if (++inside > 1) ++overlaps;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      --inside;
    }
  };
  std::thread other(hold);
  hold();
  other.join();
  EXPECT_EQ(overlaps, 0);
  EXPECT_FALSE(fs::exists(c_ / "DATA" / "KISHITU.LCK"));
}

TEST_F(FileSystemTest, RealFailuresThrowWithTheSystemError) {
  struct Case {
    const char* what;
    FileOp op;
    Text path;
    int error;
    std::function<void(FileSystem&)> run;
  };
  const std::vector<Case> cases = {
      {"write into a missing folder", FileOp::Create, u"C:\\NONE\\X.TXT", ENOENT,
       [](auto& f) { f.WriteWhole(u"C:\\NONE\\X.TXT", "x"); }},
      {"write over a folder", FileOp::Rename, u"C:\\DATA", EISDIR,
       [](auto& f) { f.WriteWhole(u"C:\\DATA", "x"); }},
      {"read a missing file", FileOp::Open, u"C:\\X.TXT", ENOENT,
       [](auto& f) { f.ReadBytes(u"C:\\X.TXT"); }},
      {"rename a missing file", FileOp::Rename, u"C:\\X.TXT", ENOENT,
       [](auto& f) { f.Rename(u"C:\\X.TXT", u"C:\\Y.TXT"); }},
      {"remove a missing file", FileOp::Remove, u"C:\\X.TXT", ENOENT,
       [](auto& f) { f.Remove(u"C:\\X.TXT"); }},
      {"make a folder in a missing one", FileOp::MakeFolder, u"C:\\NONE\\SUB", ENOENT,
       [](auto& f) { f.MakeFolder(u"C:\\NONE\\SUB"); }},
      {"unknown drive", FileOp::Open, u"Q:\\X.TXT", ENODEV,
       [](auto& f) { f.ReadBytes(u"Q:\\X.TXT"); }},
  };
  // A folder another run made a moment ago is there as asked.
  EXPECT_NO_THROW(files_.MakeFolder(u"C:\\data"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.run(files_);
      ADD_FAILURE() << "no FileError";
    } catch (const FileError& error) {
      EXPECT_EQ(error.op, c.op);
      EXPECT_EQ(Utf8(error.path), Utf8(c.path));
      EXPECT_EQ(error.error, c.error);
    }
  }
  EXPECT_EQ(Entries(c_), std::vector<std::string>{"DATA"});
  EXPECT_EQ(Entries(c_ / "DATA"), std::vector<std::string>{});
}

}  // namespace
}  // namespace koris
