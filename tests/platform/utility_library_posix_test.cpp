#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/utility_library.h"
#include "support/scoped_variable_posix.h"
#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ScopedVariable;
using test::ScratchFolder;
using test::Utf8;
using test::WriteBytes;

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
