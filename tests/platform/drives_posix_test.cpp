#include "platform/drives.h"

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;
using test::Utf8;

// C: and D: (a folder inside C:) map to scratch folders, E: is named in upper case, X: points
// nowhere; entries that are no drive letter are ignored.
class DrivesTest : public ::testing::Test {
 protected:
  DrivesTest() : base_(fs::canonical(scratch_.Root())) {
    fs::create_directories(base_ / "c" / "deep");
    fs::create_directories(base_ / "e");
    const fs::path devices = base_ / "settings" / "dosdevices";
    fs::create_directories(devices);
    fs::create_directory_symlink(base_ / "c", devices / "c:");
    fs::create_directory_symlink("../../c/deep", devices / "d:");
    fs::create_directory_symlink(base_ / "e", devices / "E:");
    fs::create_directory_symlink(base_ / "missing", devices / "x:");
    fs::create_directory_symlink(base_ / "e", devices / "com1");
    fs::create_directory_symlink(base_ / "e", devices / "c::");
    drives_ = DriveTable::FromSettingsFolder(base_ / "settings");
  }

  ScratchFolder scratch_;
  fs::path base_;
  DriveTable drives_;
};

TEST_F(DrivesTest, DrivePathsMapBothWays) {
  struct Case {
    Text drivePath;
    fs::path native;
    Text backAgain;  // ToDriveForm of native
  };
  const Text z = u"Z:" + [&] {
    Text text;
    for (const fs::path& name : base_.relative_path()) text += u"\\" + Text(name.u16string());
    return text;
  }();
  const std::vector<Case> cases = {
      {u"C:\\A\\B\\", base_ / "c/A/B/", u"C:\\A\\B"},
      {u"c:\\A", base_ / "c/A", u"C:\\A"},
      {u"C:\\", base_ / "c", u"C:\\"},
      {u"C:", base_ / "c", u"C:\\"},
      {u"C:A\\B", base_ / "c/A/B", u"C:\\A\\B"},              // drive-relative: from the root
      {u"C:\\A\\..\\..\\..\\B\\.", base_ / "c/B", u"C:\\B"},  // never above the root
      {u"C:\\漢字", base_ / "c/漢字", u"C:\\漢字"},
      {u"D:\\X", base_ / "c/deep/X", u"D:\\X"},  // the longest root wins over C:\deep
      {u"D:\\", base_ / "c/deep", u"D:\\"},
      {u"e:\\f", base_ / "e/f", u"E:\\f"},
      {u"Z:\\", "/", u"Z:\\"},
      {u"z:\\etc\\hosts", "/etc/hosts", u"Z:\\etc\\hosts"},
      {z + u"\\other", base_ / "other", z + u"\\other"},  // outside every drive but Z:
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.drivePath));
    const std::optional<fs::path> native = drives_.ToNative(c.drivePath);
    ASSERT_TRUE(native);
    EXPECT_EQ(*native, c.native);
    const std::optional<Text> back = drives_.ToDriveForm(c.native);
    ASSERT_TRUE(back);
    EXPECT_EQ(Utf8(*back), Utf8(c.backAgain));
  }
}

TEST_F(DrivesTest, UnknownDrivesAndNoDrivePathsFail) {
  for (const TextView path : {u"Q:\\A", u"q:", u"", u"C", u"\\A\\B", u"1:\\", u"CC:\\"}) {
    SCOPED_TRACE(Utf8(path));
    EXPECT_FALSE(drives_.ToNative(path));
  }
  EXPECT_FALSE(drives_.ToDriveForm("relative/path"));
  EXPECT_EQ(drives_.Letters(), (std::vector<char16_t>{u'C', u'D', u'E', u'X', u'Z'}));
  EXPECT_EQ(drives_.Root(u'x'), base_ / "missing");
}

TEST_F(DrivesTest, OnlyKnownDrivesWithAFolderAreReady) {
  EXPECT_TRUE(drives_.IsReady(u'c'));
  EXPECT_TRUE(drives_.IsReady(u'E'));
  EXPECT_FALSE(drives_.IsReady(u'Q'));  // unknown
  EXPECT_FALSE(drives_.IsReady(u'X'));  // dangling link
  EXPECT_FALSE(drives_.IsReady(u':'));
}

}  // namespace
}  // namespace koris
