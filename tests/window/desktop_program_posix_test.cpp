// Start-up as the desktop runs it on Linux: the setting of the user whose XDG_CONFIG_HOME is a
// scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fake_form1.h"
#include "platform/utility_library.h"
#include "run/messages.h"
#include "support/faulty_file_system.h"
#include "support/scoped_variable_posix.h"
#include "support/scratch.h"
#include "window/desktop_program.h"
#include "window/window_texts.h"
#include "window_machine.h"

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

    // The message, then the offer to choose a data folder, declined.
    ASSERT_EQ(refused.boxes.shown.size(), 2u);
    EXPECT_EQ(refused.boxes.shown[1].kind, BoxKind::YesNoQuestion);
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

// A first start without settings: the user takes the offer and chooses a folder, which the
// user's settings file names from then on; files named on the command line are chosen.
TEST_F(DesktopProgramTest, AFirstStartWritesTheChosenDataFolderAndGoesOn) {
  WriteBytes(scratch / "c" / "LOGS" / "A.jdf", "");
  view.boxes.answers = {BoxAnswer::Ok, BoxAnswer::Yes};
  view.chosenFolders = {scratch / "c" / "DATA"};

  DesktopProgram program;
  ASSERT_TRUE(program.Start(view, {scratch / "c" / "LOGS" / "A.jdf"}));

  EXPECT_TRUE(view.shown);
  EXPECT_EQ(ReadBytes(SystemFolder() / "ZovrinV5.ini"), "koris2nv\r\nC:\\DATA\\\r\n");
  EXPECT_EQ(view.Text1(), u"C:\\LOGS\\A.jdf");
  DesktopProgram again;
  FakeForm1 next;
  ASSERT_TRUE(again.Start(next));
  EXPECT_TRUE(next.boxes.shown.empty());
}

// A folder the program cannot write into is refused with a message, and the dialog asked again.
TEST(FirstStartTest, AFolderThatCannotBeWrittenIsRefusedAndAnotherAsked) {
  WindowMachine machine;
  const ScopedVariable configHome("XDG_CONFIG_HOME", (machine.driveC / "CONFIG").c_str());
  std::filesystem::create_directories(machine.driveC / "SHARED");
  struct ReadOnly : FaultInjector {
    fs::path folder;
    bool ShouldFail(FileOp op, const fs::path& native) override {
      return op == FileOp::Create && native.parent_path() == folder;
    }
  } readOnly;
  readOnly.folder = machine.driveC / "SHARED";
  FakeForm1 view;
  view.boxes.answers = {BoxAnswer::Ok, BoxAnswer::Yes};
  view.chosenFolders = {machine.driveC / "SHARED", machine.driveC / "DATA"};

  const auto program = machine.Start(view, {}, &readOnly, std::nullopt);
  ASSERT_NE(program, nullptr);
  ASSERT_EQ(view.boxes.shown.size(), 3u);
  EXPECT_EQ(view.boxes.shown[2].text, window_texts::DataFolderNotWritable(u"C:\\SHARED\\"));
  EXPECT_EQ(view.boxes.shown[2].kind, BoxKind::Exclamation);
  EXPECT_EQ(program->session.dataFolder, u"C:\\DATA\\");
  EXPECT_EQ(ReadBytes(machine.driveC / "CONFIG" / "koris2nv" / "ZovrinV5.ini"),
            "koris2nv\r\nC:\\DATA\\\r\n");
  EXPECT_TRUE(fs::is_empty(machine.driveC / "SHARED"));
}

}  // namespace
}  // namespace koris::test
