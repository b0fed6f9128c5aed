#include "text/drive_path.h"

#include <gtest/gtest.h>

#include "support/scratch.h"

namespace koris {
namespace {

using test::Utf8;

TEST(DrivePath, NameStemAndFolderEndWhereTheCallerSays) {
  struct Case {
    TextView path;
    TextView separators;
    TextView name;
    TextView stem;
    TextView folder;
  };
  using namespace drive_path;
  const std::vector<Case> cases = {
      {u"C:\\LOGS\\B-12.jdf", kSlashes, u"B-12.jdf", u"B-12", u"C:\\LOGS\\"},
      {u"C:\\LOGS/B-12.jdf", kSlashes, u"B-12.jdf", u"B-12", u"C:\\LOGS/"},
      {u"C:\\LOGS/B-12.jdf", kBackslash, u"LOGS/B-12.jdf", u"LOGS/B-12", u"C:\\"},
      {u"C:B-12.jdf", kSlashes, u"C:B-12.jdf", u"C:B-12", u""},
      {u"C:B-12.jdf", kSlashesAndDrive, u"B-12.jdf", u"B-12", u"C:"},
      {u"Z:\\home\\a:b.jdf", kSlashes, u"a:b.jdf", u"a:b", u"Z:\\home\\"},
      {u"Z:\\home\\a:b.jdf", kSlashesAndDrive, u"b.jdf", u"b", u"Z:\\home\\a:"},
      // The extension is the name's last one; a folder's "." is none.
      {u"C:\\A.B\\c.d.jdf", kSlashes, u"c.d.jdf", u"c.d", u"C:\\A.B\\"},
      {u"C:\\A.B\\README", kSlashes, u"README", u"README", u"C:\\A.B\\"},
      {u"C:\\LOGS\\.jdf", kSlashes, u".jdf", u"", u"C:\\LOGS\\"},
      {u"C:\\LOGS\\", kSlashes, u"", u"", u"C:\\LOGS\\"},
      {u"B-12.jdf", kSlashesAndDrive, u"B-12.jdf", u"B-12", u""},
      {u"", kSlashes, u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.path) + " cut at " + Utf8(c.separators));
    EXPECT_EQ(Name(c.path, c.separators), c.name);
    EXPECT_EQ(Stem(c.path, c.separators), c.stem);
    EXPECT_EQ(Folder(c.path, c.separators), c.folder);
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
