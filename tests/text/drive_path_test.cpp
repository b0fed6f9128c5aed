#include "text/drive_path.h"

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace koris {
namespace {

using test::Utf8;

TEST(DrivePath, NameStemAndFolderAreCutAsWindowsCutsThem) {
  struct Case {
    TextView path;
    TextView name;
    TextView stem;
    TextView folder;
  };
  const std::vector<Case> cases = {
      {u"C:\\LOGS\\B-12.jdf", u"B-12.jdf", u"B-12", u"C:\\LOGS\\"},
      {u"C:\\LOGS/B-12.jdf", u"B-12.jdf", u"B-12", u"C:\\LOGS/"},
      {u"C:/LOGS\\B-12.jdf", u"B-12.jdf", u"B-12", u"C:/LOGS\\"},
      // A drive-relative path: the drive is no part of the name.
      {u"C:B-12.jdf", u"B-12.jdf", u"B-12", u"C:"},
      {u"C:", u"", u"", u"C:"},
      // Further on, ":" belongs to the name, as a Linux name may hold one.
      {u"Z:\\home\\a:b.jdf", u"a:b.jdf", u"a:b", u"Z:\\home\\"},
      {u"1:B-12.jdf", u"1:B-12.jdf", u"1:B-12", u""},
      // The extension is the name's last one; a folder's "." is none.
      {u"C:\\A.B\\c.d.jdf", u"c.d.jdf", u"c.d", u"C:\\A.B\\"},
      {u"C:\\A.B\\README", u"README", u"README", u"C:\\A.B\\"},
      {u"C:\\LOGS\\.jdf", u".jdf", u"", u"C:\\LOGS\\"},
      {u"C:\\LOGS\\", u"", u"", u"C:\\LOGS\\"},
      {u"\\\\SERVER\\LOGS\\B-12.jdf", u"B-12.jdf", u"B-12", u"\\\\SERVER\\LOGS\\"},
      {u"B-12.jdf", u"B-12.jdf", u"B-12", u""},
      {u"", u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.path));
    EXPECT_EQ(drive_path::Name(c.path), c.name);
    EXPECT_EQ(drive_path::Stem(c.path), c.stem);
    EXPECT_EQ(drive_path::Folder(c.path), c.folder);
  }
}

TEST(DrivePath, FoldersEndWithOneBackslash) {
  struct Case {
    TextView path;
    TextView trimmed;  // WithoutTrailingSeparators
    TextView folder;   // AsFolder
    TextView tidy;     // AsTidyFolder
  };
  const std::vector<Case> cases = {
      {u"C:\\OUT", u"C:\\OUT", u"C:\\OUT\\", u"C:\\OUT\\"},
      {u"C:\\OUT\\", u"C:\\OUT", u"C:\\OUT\\", u"C:\\OUT\\"},
      {u"C:\\OUT/", u"C:\\OUT", u"C:\\OUT/\\", u"C:\\OUT\\"},
      {u"C:\\OUT\\\\/", u"C:\\OUT", u"C:\\OUT\\\\/\\", u"C:\\OUT\\"},
      {u"C:\\", u"C:", u"C:\\", u"C:\\"},
      {u"\\", u"\\", u"\\", u"\\\\"},
      {u"/", u"/", u"/\\", u"/\\"},
      {u"", u"", u"\\", u"\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.path));
    EXPECT_EQ(drive_path::WithoutTrailingSeparators(c.path), c.trimmed);
    EXPECT_EQ(drive_path::AsFolder(c.path), c.folder);
    EXPECT_EQ(drive_path::AsTidyFolder(c.path), c.tidy);
  }
}

TEST(DrivePath, JoinedPutsOneBackslashBetween) {
  EXPECT_EQ(drive_path::Joined(u"C:\\", u"A.jdf"), u"C:\\A.jdf");
  EXPECT_EQ(drive_path::Joined(u"C:\\LOGS", u"A.jdf"), u"C:\\LOGS\\A.jdf");
  EXPECT_EQ(drive_path::Joined(u"C:\\LOGS\\", u"A.jdf"), u"C:\\LOGS\\A.jdf");
  EXPECT_EQ(drive_path::Joined(u"", u"A.jdf"), u"\\A.jdf");
}

}  // namespace
}  // namespace koris
