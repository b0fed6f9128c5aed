#include <gtest/gtest.h>

#include <cstdlib>

#include "conversion/settings.h"
#include "support/machine.h"
#include "support/scoped_variable_posix.h"

namespace koris {
namespace {

// Points the system folder at a scratch folder for one test.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(scratch / "koris2nv"); }

  std::filesystem::path File() const { return scratch / "koris2nv" / "ZovrinV5.ini"; }
  // Z: only, as the system folder is seen from it.
  FileSystem& Files() {
    if (!files_) files_ = std::make_unique<DiskFileSystem>(drives_);
    return *files_;
  }

  test::ScratchFolder scratch;

 private:
  const test::ScopedVariable configHome_{"XDG_CONFIG_HOME", scratch.Root().c_str()};
  DriveTable drives_ = DriveTable::FromSettingsFolder(scratch / "koris2nv");
  std::unique_ptr<FileSystem> files_;
};

TEST_F(SettingsTest, TheFileLivesInTheSystemFolder) {
  EXPECT_EQ(Files().Native(SettingsFile()), File());
}

TEST_F(SettingsTest, AMissingFileStaysMissingAndAnEmptyOneIsRemoved) {
  EXPECT_EQ(ReadDataFolderSetting(Files()), u"");
  EXPECT_FALSE(std::filesystem::exists(File()));
  test::WriteBytes(File(), "");
  EXPECT_EQ(ReadDataFolderSetting(Files()), u"");
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SettingsTest, TheFirstItemOfLineTwoTrimmed) {
  struct Case {
    Text contents;
    Text setting;
  };
  const std::vector<Case> cases = {
      {u"[ZOVRIN]\nC:\\DATA\\\n", u"C:\\DATA\\"},
      {u"anything, at all\n   C:\\DATA\\  ,extra\nC:\\OTHER\\\n", u"C:\\DATA\\"},
      {u"x\n\"C:\\A,B\\\",x", u"C:\\A,B\\"},
      {u"x\n\" C:\\Q\\ \"", u"C:\\Q\\"},
      {u"x\rZ:\\データ\\", u"Z:\\データ\\"},
      {u"[ZOVRIN]", u""},
      {u"[ZOVRIN]\n", u""},
      {u"[ZOVRIN]\n    \nC:\\DATA\\", u""},
  };
  for (const Case& c : cases) {
    test::WriteCp932(File(), c.contents);
    EXPECT_EQ(ReadDataFolderSetting(Files()), c.setting) << test::Utf8(c.contents);
    EXPECT_TRUE(std::filesystem::exists(File()));
  }
}

TEST(DataFolderExists, LooksUpTheFolderWithoutItsLastCharacter) {
  test::TestMachine machine;
  EXPECT_TRUE(DataFolderExists(*machine.files, u"C:\\DATA\\"));
  EXPECT_FALSE(DataFolderExists(*machine.files, u"C:\\DATA"));
  EXPECT_FALSE(DataFolderExists(*machine.files, u"C:\\NONE\\"));
  EXPECT_FALSE(DataFolderExists(*machine.files, u"Q:\\DATA\\"));
  EXPECT_FALSE(DataFolderExists(*machine.files, u""));
}

}  // namespace
}  // namespace koris
