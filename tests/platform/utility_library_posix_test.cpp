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

TEST(UtilityLibraryTest, ProgramFolderHoldsTheRunningProgram) {
  EXPECT_TRUE(fs::exists(ProgramFolder() / "platform_tests"));
}

}  // namespace
}  // namespace koris
