// The Windows file layer on what only Windows has: read-only files, files held open by another
// program, the hidden attribute, the lock the system removes, the system's drives and folders.
#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>

#include "platform/disk_file_system.h"
#include "platform/file_error.h"
#include "platform/utility_library.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;

class WindowsFileTest : public ::testing::Test {
 protected:
  WindowsFileTest() : drives_(DriveTable::FromRoots({{u'C', scratch_.Root()}})), files_(drives_) {}

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch_.Root())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  test::ScratchFolder scratch_;
  DriveTable drives_;
  DiskFileSystem files_;
};

TEST_F(WindowsFileTest, AReadOnlyOrHeldFileIsNotReplacedAndTheFailureNamesIt) {
  const fs::path target = scratch_ / "X1.TXT";
  struct Case {
    const char* what;
    std::function<HANDLE()> hold;  // returns a handle to close afterwards, or nothing
  };
  const std::vector<Case> cases = {
      {"read-only",
       [&] {
         SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
         return INVALID_HANDLE_VALUE;
       }},
      {"held open by another program without leave to delete",
       [&] {
         return CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteBytes(target, "old");
    const HANDLE held = c.hold();
    try {
      files_.WriteWhole(u"C:\\X1.TXT", "new");
      ADD_FAILURE() << "replaced";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path, u"C:\\X1.TXT");
    }
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(test::ReadBytes(target), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"X1.TXT"});  // no temporary file left
  }
}

TEST_F(WindowsFileTest, HiddenFilesAreNeitherFoundNorListed) {
  test::WriteBytes(scratch_ / "SHOWN.jdf", "");
  test::WriteBytes(scratch_ / "HIDDEN.jdf", "");
  SetFileAttributesW((scratch_ / "HIDDEN.jdf").c_str(), FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(files_.FindEntry(u"C:\\HIDDEN.jdf", false), u"");
  EXPECT_EQ(files_.FindEntry(u"C:\\shown.JDF", false), u"SHOWN.jdf");
  EXPECT_EQ(files_.ListFiles(u"C:\\", u"*.JDF"), std::vector<Text>{u"SHOWN.jdf"});
}

TEST_F(WindowsFileTest, TheLockIsHeldWhileItsHolderLivesAndGoesWithIt) {
  const LockTiming quick{std::chrono::milliseconds(200), std::chrono::milliseconds(20)};
  {
    const auto lock = files_.Lock(u"C:\\KISHITU.LCK", {});
    try {
      const auto second = files_.Lock(u"C:\\KISHITU.LCK", quick);
      ADD_FAILURE() << "taken twice";
    } catch (const FileError& error) {
      EXPECT_EQ(error.op, FileOp::Lock);
      EXPECT_EQ(error.error, EBUSY);
    }
  }
  EXPECT_FALSE(fs::exists(scratch_ / "KISHITU.LCK"));
  const auto again = files_.Lock(u"C:\\KISHITU.LCK", quick);
}

TEST(WindowsSystem, DrivesAndFoldersAreTheSystems) {
  const DriveTable drives = DriveTable::OfThisSystem();
  ASSERT_FALSE(drives.Letters().empty());
  for (const char16_t letter : drives.Letters()) {
    EXPECT_EQ(drives.Root(letter),
              fs::path(std::wstring{static_cast<wchar_t>(letter), L':', L'\\'}));
  }
  EXPECT_TRUE(fs::is_directory(SystemFolder()));
  EXPECT_TRUE(fs::exists(ProgramFolder() / "platform_tests.exe"));
}

}  // namespace
}  // namespace koris
