#include "conversion/validate_path.h"

#include <gtest/gtest.h>

#include "run/messages.h"
#include "support/machine.h"

namespace koris {
namespace {

using test::Utf8;

TEST(ValidatePath, AcceptsRejectsAndRewrites) {
  struct Case {
    Text given;
    bool accepted;
    Text after;  // the rewritten text, checked when not empty
    bool driveMessage = false;
  };
  const std::vector<Case> cases = {
      {u"C:", true, u"C:\\"},
      {u"C:\\", true, u"C:\\"},
      {u"  c:\\data  ", true, u"c:\\data\\"},
      {u"C:data", true, u"C:\\data\\"},
      {u"C:\\abcdefghijkl", true, u"C:\\abcdefghijkl\\"},
      {u"C:\\abcdefgh.txt", true, u"C:\\abcdefgh.txt\\"},
      {u"C:\\abcdefghi.txt", false, u""},
      {u"C:\\data\\file.text", false, u""},
      {u"C:\\a.b.c", false, u""},
      {u"C:\\.\\", true, u"C:\\.\\"},
      {u"C:\\..\\", false, u""},
      {u"C:\\漢字漢字\\", true, u"C:\\漢字漢字\\"},
      {u"C:\\漢字.txt", false, u""},
      {u"C:\\漢.tx", true, u"C:\\漢.tx\\"},
      {u"C:\\ab.漢字", false, u""},
      {u"C:\\my data", false, u""},
      {u"C:\\my　data", true, u"C:\\my　data\\"},
      {u"C:\\a*b", false, u""},
      {u"C:\\a?b", false, u""},
      {u"C:\\data\\\\sub", false, u""},
      {u"C:\\a:b\\", true, u"C:\\a:b\\"},
      {u"", false, u"", true},
      {u"\\data", false, u"", true},
      {u"CD\\data", false, u"", true},
      {u"\\\\server\\share\\out", false, u"", true},  // a UNC path names no drive
      {u"漢:\\data", false, u"", true},
      {u"Q:\\data", false, u""},
      {u"1:\\data", false, u""},
      // CNT.TXT carries the folder names in code page 932: a name it cannot write is refused.
      {u"C:\\caf\u00E9", false, u""},
      {u"C:\\\U0001F600", false, u""},
      {u"C:\\\u301C", false, u""},
  };
  for (const Case& c : cases) {
    test::TestMachine machine;
    Text path = c.given;
    EXPECT_EQ(ValidatePath(path, *machine.drives, machine.host), c.accepted) << Utf8(c.given);
    if (!c.after.empty() || c.given.empty()) {
      EXPECT_EQ(path, c.after) << Utf8(c.given);
    }
    if (c.driveMessage) {
      ASSERT_EQ(machine.host.boxes.shown.size(), 1u) << Utf8(c.given);
      EXPECT_EQ(machine.host.boxes.shown[0].text, messages::kBadDrive);
      EXPECT_EQ(machine.host.boxes.shown[0].kind, BoxKind::Information);
      EXPECT_EQ(machine.host.boxes.shown[0].title, std::nullopt);
    } else {
      EXPECT_TRUE(machine.host.boxes.shown.empty()) << Utf8(c.given);
    }
  }
}

}  // namespace
}  // namespace koris
