#include "platform/utility_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;
using test::Utf8;
using test::WriteBytes;

// Sets an environment variable for one scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UtilityLibraryTest, SystemFolderFollowsXdgConfigHome) {
  ScopedVariable home("HOME", "/home/user");
  {
    ScopedVariable config("XDG_CONFIG_HOME", "/srv/config/");
    EXPECT_EQ(SystemFolder(), fs::path("/srv/config/koris2nv"));
    EXPECT_EQ(Utf8(SysDir()), "Z:\\srv\\config\\koris2nv");
  }
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/config"}) {
    ScopedVariable config("XDG_CONFIG_HOME", unusable);
    EXPECT_EQ(Utf8(SysDir()), "Z:\\home\\user\\.config\\koris2nv");
  }
}

TEST(UtilityLibraryTest, TextHelpers) {
  EXPECT_EQ(QPRTrim(u" \t　 a b　\t "), u"a b");
  EXPECT_EQ(QPRTrim(u" 　\t"), u"");
  EXPECT_EQ(QPRTrim(u"\nx\r"), u"\nx\r");
  EXPECT_EQ(InCount(u"C:\\漢\\字\\", u'\\'), 3);
  EXPECT_EQ(InCount(u"", u','), 0);
}

TEST(UtilityLibraryTest, FileSizeIsBelowOneUnlessThereIsData) {
  ScratchFolder scratch;
  WriteBytes(scratch / "empty", "");
  WriteBytes(scratch / "data", "12345");
  EXPECT_LT(FileSize(scratch / "missing"), 1);
  EXPECT_LT(FileSize(scratch / "empty"), 1);
  EXPECT_LT(FileSize(scratch.Root()), 1);
  EXPECT_EQ(FileSize(scratch / "data"), 5);
  EXPECT_TRUE(fs::exists(ProgramFolder() / "platform_tests"));
}

}  // namespace
}  // namespace koris
