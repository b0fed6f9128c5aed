// Start-up as the desktop runs it on Linux: the setting of the user whose XDG_CONFIG_HOME is a
// scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fake_form1.h"
#include "platform/utility_library.h"
#include "run/messages.h"
#include "support/scoped_variable_posix.h"
#include "support/scratch.h"
#include "window/desktop_program.h"

namespace koris::test {
namespace {

namespace fs = std::filesystem;

class DesktopProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(SystemFolder() / "dosdevices");
    fs::create_directories(scratch / "c" / "DATA");
    fs::create_directory_symlink(scratch / "c", SystemFolder() / "dosdevices" / "c:");
    previousFolder_ = fs::current_path();
    fs::current_path(scratch / "c");
  }
  void TearDown() override { fs::current_path(previousFolder_); }

  ScratchFolder scratch;
  FakeForm1 view;

 private:
  const ScopedVariable configHome_{"XDG_CONFIG_HOME", (scratch / "config").c_str()};
  fs::path previousFolder_;
};

TEST_F(DesktopProgramTest, RefusesToStartWithoutAUsableSetting) {
  struct Case {
    const char* name;
    std::optional<std::string> settings;
    bool settingsFileLeft;
  };
  const Case cases[] = {
      {"no settings file", std::nullopt, false},
      {"empty settings file", "", false},
      {"line 2 blank", "[ZOVRIN]\r\n   \r\n", true},
      {"folder missing", "[ZOVRIN]\r\nC:\\NODATA\\\r\n", true},
      {"no trailing backslash", "[ZOVRIN]\r\nC:\\DATA\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path settings = SystemFolder() / "ZovrinV5.ini";
    fs::remove(settings);
    if (c.settings) WriteBytes(settings, *c.settings);
    FakeForm1 refused;

    DesktopProgram program;
    EXPECT_FALSE(program.Start(refused));

    ASSERT_EQ(refused.boxes.shown.size(), 1u);
    EXPECT_EQ(refused.boxes.shown[0].text, messages::kNoSetting);
    EXPECT_EQ(refused.boxes.shown[0].kind, BoxKind::Plain);
    EXPECT_FALSE(refused.boxes.shown[0].title);
    EXPECT_FALSE(refused.shown);
    EXPECT_EQ(fs::exists(settings), c.settingsFileLeft);
  }
}

TEST_F(DesktopProgramTest, StartsOnTheCurrentFolderWithTheSetting) {
  WriteBytes(SystemFolder() / "ZovrinV5.ini", "[ZOVRIN]\r\nC:\\DATA\\\r\n");

  DesktopProgram program;
  ASSERT_TRUE(program.Start(view));

  EXPECT_TRUE(view.shown);
  EXPECT_TRUE(view.boxes.shown.empty());
  EXPECT_EQ(view.Text1(), u"C:\\");
  EXPECT_EQ(view.Text2(), u"C:\\");
  EXPECT_EQ(view.Drive(Side::Source), u"c:");
}

}  // namespace
}  // namespace koris::test
