// The window's behaviour against a window that only records: start-up, the pickers, the run
// button, the status line, the names a run registered and the check.
#include "window/form1_presenter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>

#include "cli/batch_support.h"
#include "fake_form1.h"
#include "layers/cli_machine.h"
#include "pdf/pdf_document.h"
#include "run/messages.h"
#include "support/scratch.h"
#include "window/window_texts.h"
#include "window_machine.h"

namespace koris::test {
namespace {

namespace fs = std::filesystem;

const Text kWork = u"C:\\WORK";

// Every file under a folder with its bytes, and every folder, by relative path.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).generic_string();
    entries[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
  }
  return entries;
}

// Fails every operation on one folder, as an unreadable folder does.
class UnreadableFolder : public test::FaultInjector {
 public:
  explicit UnreadableFolder(fs::path folder) : folder_(std::move(folder)) {}
  bool ShouldFail(FileOp, const fs::path& native) override { return native == folder_; }

 private:
  fs::path folder_;
};

class Form1PresenterTest : public ::testing::Test {
 protected:
  Form1Presenter& Start(std::map<char16_t, fs::path> moreDrives = {},
                        test::FaultInjector* faults = nullptr,
                        std::optional<Text> dataFolder = Text(u"C:\\DATA\\"),
                        const std::vector<fs::path>& sources = {}) {
    program_ = machine.Start(view, std::move(moreDrives), faults, std::move(dataFolder), sources);
    if (!program_) throw std::runtime_error("start-up refused");
    return program_->presenter;
  }
  Session& GetSession() { return program_->session; }
  std::size_t Row(Side side, TextView shown) const {
    const auto& rows = view.folderRows[side == Side::Source ? 0 : 1];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] == shown) return i;
    }
    throw std::runtime_error("no such folder row: " + Utf8(shown));
  }
  std::size_t FileRow(TextView name) const {
    for (std::size_t i = 0; i < view.files.size(); ++i) {
      if (view.files[i] == name) return i;
    }
    throw std::runtime_error("no such file: " + Utf8(name));
  }
  std::size_t DriveIndex(TextView name) const {
    for (std::size_t i = 0; i < view.drives.size(); ++i) {
      if (view.drives[i] == name) return i;
    }
    throw std::runtime_error("no such drive: " + Utf8(name));
  }
  // The one report shown, with no message box: its title, and lines it holds among others.
  void ExpectOneReport(TextView title, const std::vector<Text>& holds) const {
    EXPECT_TRUE(view.boxes.shown.empty());
    ASSERT_EQ(view.reports.size(), 1u);
    EXPECT_EQ(view.reports[0].title, title);
    const std::vector<Text>& lines = view.reports[0].lines;
    for (const Text& line : holds) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << Utf8(line);
    }
  }
  bool IsCurrentFolder(TextView folder) const {
    return fs::equivalent(fs::current_path(), *machine.drives->ToNative(folder));
  }

  WindowMachine machine;
  FakeForm1 view;

 private:
  std::unique_ptr<Program> program_;
};

TEST_F(Form1PresenterTest, StartUpFillsThePickersInOrderThenShowsTheWindow) {
  Start();

  const std::vector<std::string> order = {
      "CentreOnScreen", "ShowDrives", "SelectDrive 1", "SelectDrive 2",
      // Drive1's change opens its folder, and that folder change fills File1 and Text1.
      "ShowFolders 1", "ShowFiles", "SetPathText 1", "ShowFolders 2", "SetPathText 2",
      "SetPathText 1", "SetPathText 2",
      // Dir1's change once more.
      "ShowFiles", "SetPathText 1", "Show"};
  EXPECT_EQ(view.calls, order);
  EXPECT_EQ(view.drives, std::vector<Text>({u"c:"}));
  EXPECT_EQ(view.Drive(Side::Source), u"c:");
  EXPECT_EQ(view.Drive(Side::Destination), u"c:");
  EXPECT_EQ(view.Text1(), kWork);
  EXPECT_EQ(view.Text2(), kWork);
  const std::vector<Text> rows = {u"C:\\", u"  WORK", u"    SUB"};
  EXPECT_EQ(view.folderRows[0], rows);
  EXPECT_EQ(view.folderRows[1], rows);
  EXPECT_EQ(view.openRow[0], 1u);
  EXPECT_EQ(view.files, std::vector<Text>({u"a.jdf", u"B.JDF"}));
  EXPECT_EQ(view.status, u"");
  EXPECT_EQ(GetSession().dataFolder, u"C:\\DATA\\");
  EXPECT_TRUE(view.boxes.shown.empty());
  EXPECT_TRUE(IsCurrentFolder(kWork));
}

TEST_F(Form1PresenterTest, WithoutADataFolderTheMessageThenTheOfferDeclinedEndsIt) {
  view.boxes.answers = {BoxAnswer::Ok, BoxAnswer::No};
  EXPECT_EQ(machine.Start(view, {}, nullptr, std::nullopt), nullptr);

  EXPECT_EQ(view.calls, std::vector<std::string>({"ShowMessage", "ShowMessage"}));
  ASSERT_EQ(view.boxes.shown.size(), 2u);
  EXPECT_EQ(view.boxes.shown[0].text, messages::kNoSetting);
  EXPECT_EQ(view.boxes.shown[0].kind, BoxKind::Plain);
  EXPECT_FALSE(view.boxes.shown[0].title);
  EXPECT_EQ(view.boxes.shown[1].text, window_texts::kOfferDataFolder);
  EXPECT_EQ(view.boxes.shown[1].kind, BoxKind::YesNoQuestion);
  EXPECT_FALSE(view.shown);

  // Yes, then the folder dialog cancelled: the same end.
  FakeForm1 cancelled;
  cancelled.boxes.answers = {BoxAnswer::Ok, BoxAnswer::Yes};
  EXPECT_EQ(machine.Start(cancelled, {}, nullptr, std::nullopt), nullptr);
  EXPECT_EQ(cancelled.calls,
            std::vector<std::string>({"ShowMessage", "ShowMessage", "ChooseFolder"}));
  EXPECT_FALSE(cancelled.shown);
}

TEST_F(Form1PresenterTest, FilePickJoinsFolderAndNameWithOneBackslash) {
  struct Case {
    Text row;
    Text folder;
    Text file;
    Text text1;
  };
  const Case cases[] = {
      {u"    SUB", u"C:\\WORK\\SUB", u"deep.jdf", u"C:\\WORK\\SUB\\deep.jdf"},
      {u"C:\\", u"C:\\", u"ROOT.jdf", u"C:\\ROOT.jdf"},
  };
  Form1Presenter& presenter = Start();
  presenter.File1Click(FileRow(u"a.jdf"));
  EXPECT_EQ(view.Text1(), u"C:\\WORK\\a.jdf");
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.folder));
    // Opening a folder shows the folder alone in Text1 until a file is picked again.
    presenter.FolderOpened(Side::Source, Row(Side::Source, c.row));
    EXPECT_EQ(view.Text1(), c.folder);
    EXPECT_EQ(view.files, std::vector<Text>({c.file}));
    EXPECT_TRUE(IsCurrentFolder(c.folder));

    presenter.File1Click(FileRow(c.file));
    EXPECT_EQ(view.Text1(), c.text1);
    EXPECT_EQ(view.Text2(), kWork);
  }
}

TEST_F(Form1PresenterTest, DestinationFolderPickWritesText2AndBecomesCurrent) {
  Form1Presenter& presenter = Start();
  presenter.FolderOpened(Side::Destination, Row(Side::Destination, u"    SUB"));

  EXPECT_EQ(view.Text2(), u"C:\\WORK\\SUB");
  EXPECT_EQ(view.folderRows[1], std::vector<Text>({u"C:\\", u"  WORK", u"    SUB"}));
  EXPECT_EQ(view.openRow[1], 2u);
  EXPECT_EQ(view.Text1(), kWork);
  EXPECT_EQ(view.files, std::vector<Text>({u"a.jdf", u"B.JDF"}));
  EXPECT_TRUE(IsCurrentFolder(u"C:\\WORK\\SUB"));
}

TEST_F(Form1PresenterTest, UnreadableFolderOpensWithoutFilesOrSubfolders) {
  fs::create_directories(machine.driveC / "WORK" / "SUB" / "INNER");
  UnreadableFolder faults(machine.driveC / "WORK" / "SUB");
  Form1Presenter& presenter = Start({}, &faults);

  presenter.FolderOpened(Side::Source, Row(Side::Source, u"    SUB"));

  EXPECT_EQ(view.Text1(), u"C:\\WORK\\SUB");
  EXPECT_EQ(view.folderRows[0], std::vector<Text>({u"C:\\", u"  WORK", u"    SUB"}));
  EXPECT_TRUE(view.files.empty());
}

TEST_F(Form1PresenterTest, DriveNotReadyFallsBackToTheLastGoodDriveOfEitherList) {
  fs::create_directories(machine.scratch / "e" / "LOGS");
  Form1Presenter& presenter =
      Start({{u'D', machine.scratch / "no-disk"}, {u'E', machine.scratch / "e"}});
  ASSERT_EQ(view.drives, std::vector<Text>({u"c:", u"d:", u"e:"}));

  presenter.DrivePicked(Side::Destination, DriveIndex(u"e:"));
  EXPECT_EQ(view.Text2(), u"E:\\");
  EXPECT_TRUE(IsCurrentFolder(u"E:\\"));

  presenter.DrivePicked(Side::Source, DriveIndex(u"d:"));
  EXPECT_EQ(view.Drive(Side::Source), u"e:");
  EXPECT_EQ(view.Text1(), u"E:\\");
  EXPECT_EQ(view.folderRows[0], std::vector<Text>({u"E:\\", u"  LOGS"}));
  EXPECT_TRUE(view.files.empty());
  EXPECT_TRUE(view.boxes.shown.empty());

  // Each drive remembers its folder: C: opens on the start folder again.
  presenter.DrivePicked(Side::Source, DriveIndex(u"c:"));
  EXPECT_EQ(view.Text1(), kWork);
  EXPECT_EQ(view.files, std::vector<Text>({u"a.jdf", u"B.JDF"}));
  EXPECT_TRUE(IsCurrentFolder(kWork));

  // The last good drive is now C:, also for the destination list.
  presenter.DrivePicked(Side::Destination, DriveIndex(u"d:"));
  EXPECT_EQ(view.Drive(Side::Destination), u"c:");
  EXPECT_EQ(view.Text2(), kWork);
}

TEST_F(Form1PresenterTest, BareBackgroundClearsTheCompletionTextOnce) {
  machine.CopySample();
  Form1Presenter& presenter = Start();
  presenter.Picture1MouseMove();
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "SetStatus"), 0);

  // Only a run that completed leaves its text for the background to clear.
  presenter.Command1Click();
  EXPECT_EQ(view.status, u"");
  EXPECT_EQ(view.boxes.shown.size(), 1u);  // no source chosen
  view.status = u"x";
  presenter.Picture1MouseMove();
  EXPECT_EQ(view.status, u"x");

  presenter.File1Click(FileRow(u"sample.jdf"));
  view.Text2() = u"C:\\OUT";
  view.boxes.answers = {BoxAnswer::Yes};
  presenter.Command1Click();
  EXPECT_EQ(view.status, messages::kDone);
  presenter.Picture1MouseMove();
  EXPECT_EQ(view.status, u"");

  view.status = u"x";
  presenter.Picture1MouseMove();
  EXPECT_EQ(view.status, u"x");
}

TEST_F(Form1PresenterTest, RunFromCommand1WritesTheOutputAndShowsCompletion) {
  machine.CopySample();
  Form1Presenter& presenter = Start();
  presenter.File1Click(FileRow(u"sample.jdf"));
  view.Text2() = u"C:\\OUT\\SITE";
  view.boxes.answers = {BoxAnswer::Yes};

  presenter.Command1Click();

  ASSERT_EQ(view.boxes.shown.size(), 1u);
  EXPECT_EQ(view.boxes.shown[0].text, messages::kCreateFolder);
  EXPECT_EQ(view.boxes.shown[0].kind, BoxKind::YesNoQuestion);
  for (const char* name : {"CNT.TXT", "Titl01.txt", "Titl02.txt", "X1.TXT", "X3.TXT", "X5.TXT",
                           "X12.TXT", "X6.TXT", "X7.TXT", "N8.TXT", "N9.TXT"}) {
    EXPECT_TRUE(fs::is_regular_file(machine.driveC / "OUT" / "SITE" / name)) << name;
  }
  EXPECT_EQ(view.status, messages::kDone);
  EXPECT_EQ(view.pointers, std::vector<bool>({true, false}));

  presenter.Picture1MouseMove();
  EXPECT_EQ(view.status, u"");
}

TEST_F(Form1PresenterTest, ARunRefusedByThePathCheckFocusesText2AndClearsTheStatus) {
  Form1Presenter& presenter = Start();
  view.Text2() = u"C:\\my data";

  presenter.Command1Click();

  ASSERT_EQ(view.boxes.shown.size(), 1u);
  EXPECT_EQ(view.boxes.shown[0].text, messages::kBadPath);
  EXPECT_EQ(view.boxes.shown[0].kind, BoxKind::Exclamation);
  EXPECT_EQ(view.boxes.shown[0].title, Text(u"C:\\my data"));
  EXPECT_EQ(view.focusCalls, 1);
  EXPECT_EQ(view.status, u"");
  EXPECT_TRUE(view.pointers.empty());
}

TEST_F(Form1PresenterTest, APressDuringARunStartsNoSecondRun) {
  machine.CopySample();
  Form1Presenter& presenter = Start();
  presenter.File1Click(FileRow(u"sample.jdf"));
  view.Text2() = u"C:\\OUT";
  view.boxes.answers = {BoxAnswer::Yes, BoxAnswer::Yes};
  int presses = 0;
  view.onPendingEvents = [&] {
    ++presses;
    presenter.Command1Click();
  };
  const auto busyTexts = [&] {
    return std::count(view.calls.begin(), view.calls.end(), "SetStatus");
  };

  presenter.Command1Click();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(view.boxes.shown.size(), 1u);
  EXPECT_EQ(busyTexts(), 2);  // busy, then done
  EXPECT_EQ(view.status, messages::kDone);

  // Once the run is over the button works again.
  view.onPendingEvents = nullptr;
  presenter.Command1Click();
  EXPECT_EQ(busyTexts(), 4);
  EXPECT_EQ(view.status, messages::kDone);
}

TEST_F(Form1PresenterTest, ARunThatRegisteredNamesSaysHowManyUntilTheNextRun) {
  machine.CopySample();
  fs::create_directories(machine.driveC / "OUT");
  Form1Presenter& presenter = Start();
  presenter.File1Click(FileRow(u"sample.jdf"));
  view.Text2() = u"C:\\OUT";

  presenter.Command1Click();
  EXPECT_EQ(view.status, messages::kDone);
  EXPECT_TRUE(view.boxes.shown.empty());
  EXPECT_EQ(view.registeredLine, u"土質名を 2 件登録しました…");
  presenter.RegisteredClick();
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.reports[0].title, u"登録した土質名");
  EXPECT_EQ(
      view.reports[0].lines,
      std::vector<Text>({u"土質名を登録しました: 砂質シルト 2001（XKISHITU.TXT から写しました）",
                         u"土質名を登録しました: 礫混じり砂 2003（新しいコード）"}));

  // The pointer crosses the bare background on its way to the line: the completion text goes,
  // the line stays.
  presenter.Picture1MouseMove();
  EXPECT_EQ(view.status, u"");
  EXPECT_EQ(view.registeredLine, u"土質名を 2 件登録しました…");

  // Any next run clears it, one the path check refuses too.
  view.Text2() = u"C:\\my data";
  presenter.Command1Click();
  EXPECT_EQ(view.registeredLine, u"");
  presenter.RegisteredClick();
  EXPECT_EQ(view.reports.size(), 1u);

  // A run that registered nothing shows nothing more than the completion text.
  view.Text2() = u"C:\\OUT";
  view.calls.clear();
  presenter.Command1Click();
  EXPECT_EQ(view.status, messages::kDone);
  EXPECT_EQ(view.registeredLine, u"");
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "SetRegisteredLine"), 1);
  presenter.RegisteredClick();
  EXPECT_EQ(view.reports.size(), 1u);
}

TEST_F(Form1PresenterTest, TheCheckFromFile1ShowsWhatARunWouldDoAndWritesNothing) {
  machine.CopySample();
  Form1Presenter& presenter = Start();
  const auto before = Snapshot(machine.scratch.Root());

  presenter.File1CheckClick(FileRow(u"sample.jdf"));

  EXPECT_EQ(Snapshot(machine.scratch.Root()), before);
  ExpectOneReport(
      u"変換前の確認: C:\\WORK\\sample.jdf",
      {u"X1.TXT: 書き込みます（5 行）", u"土質名を登録します: 礫混じり砂 2003（新しいコード）"});
  EXPECT_EQ(view.pointers, std::vector<bool>({true, false}));
  EXPECT_EQ(view.Text1(), kWork);
  EXPECT_EQ(view.registeredLine, u"");
}

// The drawing opens from File1's menu, from the check's report and from the report of the names
// a run registered; it writes nothing until saved.
TEST_F(Form1PresenterTest, TheDrawingOpensFromFile1AndFromTheReportsAndSavesAsSvg) {
  machine.CopySample();
  fs::create_directories(machine.driveC / "OUT");
  Form1Presenter& presenter = Start();
  const auto before = Snapshot(machine.scratch.Root());

  presenter.File1DrawingClick(FileRow(u"sample.jdf"));
  EXPECT_EQ(Snapshot(machine.scratch.Root()), before);
  ASSERT_EQ(view.drawings.size(), 1u);
  EXPECT_EQ(view.drawings[0].title, u"柱状図: C:\\WORK\\sample.jdf");
  EXPECT_FALSE(view.drawings[0].drawing.shapes.empty());
  EXPECT_EQ(view.drawings[0].proposed, machine.driveC / "WORK" / "sample.svg");
  EXPECT_EQ(view.pointers, std::vector<bool>({true, false}));

  // The check's report offers it; left by its close button, nothing more opens.
  presenter.File1CheckClick(FileRow(u"sample.jdf"));
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_TRUE(view.reports[0].offersDrawing);
  EXPECT_EQ(view.drawings.size(), 1u);
  view.takesDrawing = true;
  presenter.File1CheckClick(FileRow(u"sample.jdf"));
  EXPECT_EQ(view.drawings.size(), 2u);

  // After a run of one file, the report of its registered names offers that file's drawing,
  // and saving writes the SVG where the user chose.
  presenter.File1Click(FileRow(u"sample.jdf"));
  view.Text2() = u"C:\\OUT";
  presenter.Command1Click();
  ASSERT_FALSE(view.registeredLine.empty());
  view.saveDrawingAs = machine.driveC / "OUT" / "sample.svg";
  presenter.RegisteredClick();
  ASSERT_EQ(view.drawings.size(), 3u);
  EXPECT_EQ(view.drawings[2].title, u"柱状図: C:\\WORK\\sample.jdf");
  const std::string svg = ReadBytes(machine.driveC / "OUT" / "sample.svg");
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
  EXPECT_TRUE(view.boxes.shown.empty());

  // A file that cannot be written says so in a box of its own.
  view.saveDrawingAs = machine.driveC / "NO SUCH FOLDER" / "sample.svg";
  presenter.File1DrawingClick(FileRow(u"sample.jdf"));
  ASSERT_EQ(view.boxes.shown.size(), 1u);
  EXPECT_EQ(view.boxes.shown[0].kind, BoxKind::Exclamation);
  EXPECT_FALSE(fs::exists(machine.driveC / "NO SUCH FOLDER"));

  // Printing lays the log out on pages for the paper chosen; a log gone since it opened says why
  // and prints nothing.
  view.saveDrawingAs.reset();
  view.printDrawingAt = PageSetup{50, Paper::A4};
  presenter.File1DrawingClick(FileRow(u"sample.jdf"));
  ASSERT_EQ(view.printed.size(), 1u);
  EXPECT_EQ(view.printed[0], 2u);
  view.beforePrinting = [&] { fs::remove(machine.driveC / "WORK" / "sample.jdf"); };
  presenter.File1DrawingClick(FileRow(u"sample.jdf"));
  ASSERT_EQ(view.printed.size(), 2u);
  EXPECT_FALSE(view.printed[1].has_value());
  ASSERT_EQ(view.boxes.shown.size(), 2u);
}

// The sheets of the files chosen in File1 go into the folder the user picks, made if missing,
// as the command line's delivery writes them: PDF where the build writes it, else SVG. A log
// that cannot be read is named in the report and costs only its own sheet; a cancelled folder
// dialog writes nothing.
TEST_F(Form1PresenterTest, TheChosenFilesSheetsAreSavedIntoThePickedFolder) {
  machine.CopySample();
  Form1Presenter& presenter = Start();
  const std::vector<std::size_t> rows = {FileRow(u"sample.jdf"), FileRow(u"a.jdf")};
  const auto before = Snapshot(machine.scratch.Root());
  presenter.File1SaveSheetsClick(rows);
  EXPECT_EQ(Snapshot(machine.scratch.Root()), before);
  EXPECT_TRUE(view.reports.empty());

  view.chosenFolders = {machine.driveC / "OUT" / "SHEETS"};
  presenter.File1SaveSheetsClick(rows);
  const bool pdf = PdfWritable();
  const fs::path sheets = machine.driveC / "OUT" / "SHEETS";
  EXPECT_TRUE(
      ReadBytes(sheets / (pdf ? "sample.pdf" : "sample.svg")).starts_with(pdf ? "%PDF" : "<?xml"));
  EXPECT_FALSE(fs::exists(sheets / (pdf ? "a.pdf" : "a.svg")));
  ExpectOneReport(window_texts::kSheetsTitle, {u"1 / 2 件の柱状図を保存しました。"});
  const std::vector<Text>& lines = view.reports[0].lines;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const Text& line) {
                            return line.starts_with(u"C:\\WORK\\a.jdf | ") &&
                                   line.find(u"保存できませんでした: ") != Text::npos;
                          }),
            1);
  EXPECT_EQ(view.status, u"1 / 2 件の柱状図を保存しました。");
  EXPECT_EQ(view.pointers, std::vector<bool>({true, false}));
}

TEST_F(Form1PresenterTest, ADrawingOfALogARunCannotReadShowsTheRunsMessage) {
  machine.CopySample();
  fs::create_directories(machine.driveC / "OUT");
  Form1Presenter& presenter = Start();
  presenter.File1Click(FileRow(u"a.jdf"));
  view.Text2() = u"C:\\OUT";
  presenter.Command1Click();
  ASSERT_EQ(view.boxes.shown.size(), 1u);

  presenter.File1DrawingClick(FileRow(u"a.jdf"));
  ASSERT_EQ(view.boxes.shown.size(), 2u);
  EXPECT_EQ(view.boxes.shown[1].text, view.boxes.shown[0].text);
  EXPECT_TRUE(view.drawings.empty());
}

TEST_F(Form1PresenterTest, ACheckWhereTheRunWouldStopShowsTheRunsOwnMessage) {
  machine.CopySample();
  fs::create_directories(machine.driveC / "OUT");
  struct Case {
    const char* name;
    Text file;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"no header", u"a.jdf", [] {}},
      {"data folder gone", u"sample.jdf", [&] { fs::remove_all(machine.driveC / "DATA"); }},
  };
  Form1Presenter& presenter = Start();
  view.Text2() = u"C:\\OUT";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    view.boxes.shown.clear();
    presenter.File1CheckClick(FileRow(c.file));
    presenter.File1Click(FileRow(c.file));
    presenter.Command1Click();

    ASSERT_EQ(view.boxes.shown.size(), 2u);
    EXPECT_EQ(view.boxes.shown[0].text, view.boxes.shown[1].text);
    EXPECT_EQ(view.boxes.shown[0].kind, view.boxes.shown[1].kind);
    EXPECT_EQ(view.boxes.shown[0].kind, BoxKind::Exclamation);
    EXPECT_TRUE(view.reports.empty());
  }
}

// Every output file but CNT.TXT, which names its own folder, in a folder.
std::map<std::string, std::string> OutputsBesideCnt(const fs::path& folder) {
  std::map<std::string, std::string> outputs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "CNT.TXT") outputs[name] = ReadBytes(entry.path());
  }
  return outputs;
}

TEST_F(Form1PresenterTest, SeveralFilesFromFile1GoEachIntoAFolderOfItsOwnWithOneQuestion) {
  machine.CopySample();
  fs::copy_file(machine.driveC / "WORK" / "sample.jdf", machine.driveC / "WORK" / "second.jdf");
  Form1Presenter& presenter = Start();
  presenter.File1Chosen({FileRow(u"second.jdf"), FileRow(u"sample.jdf")});
  EXPECT_EQ(view.Text1(), u"\"sample.jdf\" \"second.jdf\"");
  view.Text2() = u"C:\\OUT";
  view.boxes.answers = {BoxAnswer::Yes};

  presenter.Command1Click();

  ASSERT_EQ(view.boxes.shown.size(), 1u);
  EXPECT_EQ(view.boxes.shown[0].text, messages::kCreateFolder);
  EXPECT_EQ(view.progress, std::vector<std::string>({"0/2", "1/2", "1/2", "2/2", "0/0"}));
  EXPECT_EQ(view.status, u"2 / 2 件が正常に終了しました。");
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.reports[0].title, window_texts::kBatchTitle);
  const std::vector<Text>& lines = view.reports[0].lines;
  EXPECT_EQ(lines.front(), u"== C:\\WORK\\sample.jdf -> C:\\OUT\\sample");
  EXPECT_EQ(lines.back(), u"2 / 2 件が正常に終了しました。");
  EXPECT_FALSE(view.registeredLine.empty());

  // The bytes of a single run of the same file.
  presenter.File1Click(FileRow(u"sample.jdf"));
  view.Text2() = u"C:\\SINGLE";
  view.boxes.answers = {BoxAnswer::Yes};
  presenter.Command1Click();
  EXPECT_EQ(OutputsBesideCnt(machine.driveC / "SINGLE"),
            OutputsBesideCnt(machine.driveC / "OUT" / "sample"));
  EXPECT_EQ(OutputsBesideCnt(machine.driveC / "SINGLE"),
            OutputsBesideCnt(machine.driveC / "OUT" / "second"));
}

TEST_F(Form1PresenterTest, AStopWaitsForTheFileInHandAndTheReportSaysWhatIsLeft) {
  machine.CopySample();
  for (const char* name : {"p.jdf", "q.jdf"}) {
    fs::copy_file(machine.driveC / "WORK" / "sample.jdf", machine.driveC / "WORK" / name);
  }
  fs::create_directories(machine.driveC / "OUT");
  Form1Presenter& presenter = Start();
  presenter.File1Chosen({FileRow(u"p.jdf"), FileRow(u"q.jdf"), FileRow(u"sample.jdf")});
  view.Text2() = u"C:\\OUT";
  view.boxes.answers = {BoxAnswer::Yes};
  // The user presses the run button, now the stop, while the first file converts.
  int between = 0;
  view.onUserEvents = [&] {
    if (++between == 2) presenter.Command1Click();
  };

  presenter.Command1Click();

  EXPECT_TRUE(fs::exists(machine.driveC / "OUT" / "p" / "X1.TXT"));
  EXPECT_FALSE(fs::exists(machine.driveC / "OUT" / "q"));
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.reports[0].lines.back(), u"中止しました。残りの 2 件は変換していません。");
  EXPECT_EQ(view.progress.back(), "0/0");

  // The window's end asked for meanwhile comes once the file in hand is done.
  between = 0;
  view.onUserEvents = [&] {
    if (++between == 1) presenter.Command2Click();
  };
  presenter.Command1Click();
  EXPECT_TRUE(view.closed);
  EXPECT_FALSE(fs::exists(machine.driveC / "OUT" / "q"));
}

TEST_F(Form1PresenterTest, DroppedFilesAndFoldersBecomeTheSourcesAndTheRestIsNamed) {
  fs::create_directories(machine.driveC / "EMPTY");
  Form1Presenter& presenter = Start();

  presenter.SourcesDropped({machine.driveC / "WORK" / "B.JDF"});
  EXPECT_EQ(view.Text1(), u"C:\\WORK\\B.JDF");
  EXPECT_TRUE(view.boxes.shown.empty());

  presenter.SourcesDropped({machine.driveC / "WORK", machine.driveC / "WORK" / "c.txt",
                            machine.driveC / "EMPTY", machine.driveC / "ROOT.jdf"});
  EXPECT_EQ(view.Text1(), u"\"a.jdf\" \"B.JDF\" \"C:\\ROOT.jdf\"");
  ASSERT_EQ(view.boxes.shown.size(), 1u);
  const Text& message = view.boxes.shown[0].text;
  EXPECT_NE(message.find(messages::NoDataFiles(u"C:\\EMPTY")), Text::npos) << Utf8(message);
  EXPECT_NE(message.find(window_texts::NotDataFiles({u"C:\\WORK\\c.txt"})), Text::npos)
      << Utf8(message);
}

// Explorer starts the program once per file of a selection: what arrives close after the previous
// arrival joins the sources chosen then, in name order; a later arrival replaces them.
TEST_F(Form1PresenterTest, FilesOpenedTogetherJoinAndALaterOpeningReplacesThem) {
  fs::create_directories(machine.driveC / "EMPTY");
  using Ms = std::chrono::milliseconds;
  const fs::path work = machine.driveC / "WORK";
  struct Arrival {
    std::vector<fs::path> paths;
    Ms after;  // the previous arrival
  };
  const struct {
    const char* what;
    std::vector<Arrival> arrivals;
    Text text1;
  } cases[] = {
      {"a burst, in name order whatever the order of arrival",
       {{{work / "a.jdf"}, Ms(0)},
        {{machine.driveC / "ROOT.jdf"}, Ms(300)},
        {{work / "B.JDF"}, Ms(1900)}},
       u"\"C:\\ROOT.jdf\" \"a.jdf\" \"B.JDF\""},
      {"an arrival after the burst replaces it",
       {{{work / "a.jdf"}, Ms(0)}, {{work / "B.JDF"}, Ms(1500)}, {{work / "SUB"}, Ms(2100)}},
       u"C:\\WORK\\SUB\\deep.jdf"},
      {"a file opened twice counts once",
       {{{work / "a.jdf", work / "B.JDF"}, Ms(0)}, {{work / "a.jdf"}, Ms(100)}},
       u"\"a.jdf\" \"B.JDF\""},
      {"a folder gives its files, and what is no data file takes nothing away",
       {{{work / "SUB"}, Ms(0)},
        {{work / "c.txt", machine.driveC / "EMPTY"}, Ms(100)},
        {{work / "a.jdf"}, Ms(100)}},
       u"\"a.jdf\" \"C:\\WORK\\SUB\\deep.jdf\""},
  };
  Form1Presenter& presenter = Start();
  // Each case long after the one before.
  auto at = std::chrono::steady_clock::now();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    at += Ms(10000);
    for (const Arrival& arrival : c.arrivals) {
      at += arrival.after;
      presenter.SourcesOpened(arrival.paths, at);
    }
    EXPECT_EQ(view.Text1(), c.text1);
  }
  // Only the case that named no data files showed a message.
  EXPECT_EQ(view.boxes.shown.size(), 1u);

  // The joined sources are what the run converts, each into a folder of its own.
  view.Text2() = u"C:\\OUT";
  view.boxes.answers = {BoxAnswer::Yes};
  presenter.Command1Click();
  ASSERT_EQ(view.reports.size(), 1u);
  std::vector<Text> headings;
  for (const Text& line : view.reports[0].lines) {
    if (line.starts_with(u"== ")) headings.push_back(line);
  }
  EXPECT_EQ(headings, std::vector<Text>({u"== C:\\WORK\\a.jdf -> C:\\OUT\\a",
                                         u"== C:\\WORK\\SUB\\deep.jdf -> C:\\OUT\\deep"}));
}

TEST_F(Form1PresenterTest,
       FilesOpenedAtStartUpJoinThoseOpenedRightAfterUnlessTheUserChoseMeanwhile) {
  Form1Presenter& presenter =
      Start({}, nullptr, Text(u"C:\\DATA\\"), {machine.driveC / "WORK" / "B.JDF"});
  const auto now = std::chrono::steady_clock::now();
  presenter.SourcesOpened({machine.driveC / "WORK" / "a.jdf"}, now);
  EXPECT_EQ(view.Text1(), u"\"a.jdf\" \"B.JDF\"");

  presenter.File1Click(FileRow(u"a.jdf"));
  presenter.SourcesOpened({machine.driveC / "ROOT.jdf"}, now + std::chrono::milliseconds(100));
  EXPECT_EQ(view.Text1(), u"C:\\ROOT.jdf");
}

// The window converting several files while the command line converts others into the same data
// folder: every name ends up once in each dictionary, and every X1.TXT carries the code the main
// dictionary gives its name.
TEST_F(Form1PresenterTest, SeveralFilesBesideACommandLineRunLoseNothing) {
  CliMachine cli;
  std::vector<Text> shared;
  for (int i = 0; i < 30; ++i) shared.push_back(u"共" + Text(1, static_cast<char16_t>(u'A' + i)));
  for (int i = 0; i < 6; ++i) {
    const std::vector<Text> names(shared.begin() + i * 4, shared.begin() + i * 4 + 10);
    cli.WriteLog("WIN/W" + std::to_string(i), names);
    cli.WriteLog("CLI/C" + std::to_string(i), {names.rbegin(), names.rend()});
  }
  Form1Presenter& presenter = Start({{u'D', cli.Root()}}, nullptr, Text(u"D:\\DATA\\"));
  presenter.SourcesDropped({cli.Root() / "LOGS" / "WIN"});
  view.Text2() = u"D:\\OUT\\WIN";
  view.boxes.answers = {BoxAnswer::Yes};

  CliRun other = cli.StartWith(
      {"--yes", (cli.Root() / "LOGS" / "CLI").string(), (cli.Root() / "OUT" / "CLI").string()});
  presenter.Command1Click();
  const CliResult otherResult = other.Wait();
  ASSERT_EQ(otherResult.exitCode, 0) << otherResult.err << otherResult.out;
  std::string said;
  for (const auto& report : view.reports) {
    for (const Text& line : report.lines) said += Utf8(line) + "\n";
  }
  EXPECT_EQ(view.status, u"6 / 6 件が正常に終了しました。") << said;

  std::map<std::string, std::string> codes;  // name -> code in the main dictionary
  for (const char* file : {"KISHITU.TXT", "XKISHITU.TXT"}) {
    std::multiset<std::string> names;
    for (const auto& fields : ReadCommaLines(cli.Data(file)).lines) {
      names.insert(fields.at(1));
      if (std::string(file) == "KISHITU.TXT") codes[fields.at(1)] = fields.at(0);
    }
    for (const Text& name : shared) {
      EXPECT_EQ(names.count(Cp932(name)), 1u) << file << " " << Utf8(name);
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(cli.Root() / "OUT")) {
    if (entry.path().filename() != "X1.TXT") continue;
    for (const auto& fields : ReadCommaLines(entry.path()).lines) {
      EXPECT_EQ(fields.at(2), codes[fields.at(3)]) << entry.path();
    }
  }
}

TEST_F(Form1PresenterTest, ARunThatLeavesFewCodesSaysHowManyInItsList) {
  machine.CopySample();
  // Codes up to 3950 taken: the sample's new name gets 3951, and 48 are left.
  WriteCp932(machine.driveC / "DATA" / "XKISHITU.TXT",
             u"2001,砂質シルト,sM,sM,    ,0000\n2002,シルト質砂,mS,mS,    ,0000\n"
             u"3950,泥,D,D,    ,0000\n5001,腐植土,Pt,Pt,    ,0000\n");
  fs::create_directories(machine.driveC / "OUT");
  Form1Presenter& presenter = Start();
  presenter.File1Click(FileRow(u"sample.jdf"));
  view.Text2() = u"C:\\OUT";
  presenter.Command1Click();
  presenter.RegisteredClick();
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_EQ(view.reports[0].lines.back(),
            u"新しい土質名に付けられるコードは、残り 48 個です。"
            u"土質名辞書の報告で辞書の中身を確かめられます。");
}

TEST_F(Form1PresenterTest,
       TheDictionaryReportFromFile1TellsWhatTheDictionaryHoldsAndWritesNothing) {
  machine.CopySample();
  // 細砂 is 2100 in the main file; the extension gives it 2003 too.
  const fs::path extension = machine.driveC / "DATA" / "XKISHITU.TXT";
  WriteBytes(extension, ReadBytes(extension) + Cp932(u"2003,細砂,Fs,Fs,    ,0000\r\n"));
  Form1Presenter& presenter = Start();
  const auto before = Snapshot(machine.scratch.Root());

  presenter.File1DictionaryClick();

  EXPECT_EQ(Snapshot(machine.scratch.Root()), before);
  ExpectOneReport(u"土質名辞書の報告: C:\\DATA\\",
                  {u"KISHITU.TXT: 記録 6 件", u"XKISHITU.TXT: 記録 4 件",
                   u"重複した土質名: 細砂 — KISHITU.TXT 3 行目 2100、XKISHITU.TXT 4 行目 2003"});
  EXPECT_EQ(view.pointers, std::vector<bool>({true, false}));

  // A file that cannot be read stops the report with the message a run would show.
  fs::remove(extension);
  fs::create_directories(extension);
  presenter.File1DictionaryClick();
  ASSERT_EQ(view.boxes.shown.size(), 1u);
  EXPECT_EQ(view.boxes.shown[0].text, u"ファイルを開けません。\nC:\\DATA\\XKISHITU.TXT");
  EXPECT_EQ(view.boxes.shown[0].kind, BoxKind::Exclamation);
  EXPECT_EQ(view.reports.size(), 1u);
}

TEST_F(Form1PresenterTest, Command2ClosesTheWindow) {
  Form1Presenter& presenter = Start();
  presenter.Command2Click();
  EXPECT_TRUE(view.closed);
}

}  // namespace
}  // namespace koris::test
