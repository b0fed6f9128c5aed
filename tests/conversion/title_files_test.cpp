#include "conversion/title_files.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "support/machine.h"
#include "support/scratch.h"

namespace koris {
namespace {

using test::FileBytes;
using test::ReadBytes;
using test::TestMachine;
using test::Utf8;

class FailCreationOf : public test::FaultInjector {
 public:
  explicit FailCreationOf(std::string name) : name_(std::move(name)) {}
  bool ShouldFail(FileOp, const std::filesystem::path& native) override {
    return native.filename().string().find(name_) != std::string::npos;
  }

 private:
  std::string name_;
};

// A run's context writing into C:\OUT\ through the files of a session of its own.
RunContext IntoOut(Session& session) { return RunContext(session, {}, u"C:\\OUT\\", RunMode::Write); }

Text EmptyLines(int count) { return Text(static_cast<std::size_t>(count), u'\n'); }

TEST(TitleFilesTest, WritesOneTrimmedLinePerSlot) {
  TestMachine m;
  std::filesystem::create_directories(m.OnC("OUT"));
  TitleValues titles;
  titles.titl01[1] = u" 1998";
  titles.titl01[2] = u"   ";
  titles.titl01[23] = u"　全角 ";
  titles.titl02[1] = u"\tタブ";
  titles.titl02[41] = u"末尾";
  // An earlier run's longer file is replaced completely.
  test::WriteCp932(m.OnC("OUT/Titl01.txt"), EmptyLines(30) + u"old\n");

  RunContext ctx = m.Context({}, u"C:\\OUT");  // "\" added
  EXPECT_FALSE(WriteTitleFiles(ctx, titles));
  EXPECT_EQ(ReadBytes(m.OnC("OUT/Titl01.txt")),
            FileBytes(u"1998\n\n" + EmptyLines(20) + u"　全角\n"));
  EXPECT_EQ(ReadBytes(m.OnC("OUT/Titl02.txt")),
            FileBytes(u"\tタブ\n" + EmptyLines(39) + u"末尾\n"));

  RunContext again = m.Context({}, u"C:\\OUT\\");
  EXPECT_FALSE(WriteTitleFiles(again, {}));
  EXPECT_EQ(ReadBytes(m.OnC("OUT/Titl01.txt")), FileBytes(EmptyLines(23)));
  EXPECT_EQ(ReadBytes(m.OnC("OUT/Titl02.txt")), FileBytes(EmptyLines(41)));
}

TEST(TitleFilesTest, FailureComesBackAsAMessageNamingTheFile) {
  TestMachine m;
  RunContext none = m.Context({}, u"C:\\NONE\\");
  const std::optional<RunProblem> missingFolder = WriteTitleFiles(none, {});
  ASSERT_TRUE(missingFolder);
  EXPECT_EQ(missingFolder->file, u"C:\\NONE\\Titl01.txt") << Utf8(missingFolder->message);

  // "Titl02.txt" is not attempted after "Titl01.txt" failed.
  std::filesystem::create_directories(m.OnC("OUT"));
  FailCreationOf faults("Titl01");
  test::FaultyFileSystem files(*m.drives, &faults);
  Session session(files, m.programFolder, m.session->dataFolder);
  RunContext failing = IntoOut(session);
  const std::optional<RunProblem> failed = WriteTitleFiles(failing, {});
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->message.find(u"Titl01.txt"), Text::npos) << Utf8(failed->message);
  EXPECT_FALSE(std::filesystem::exists(m.OnC("OUT/Titl02.txt")));

  FailCreationOf secondFaults("Titl02");
  test::FaultyFileSystem secondFiles(*m.drives, &secondFaults);
  Session secondSession(secondFiles, m.programFolder, m.session->dataFolder);
  RunContext secondFailing = IntoOut(secondSession);
  const std::optional<RunProblem> second = WriteTitleFiles(secondFailing, {});
  ASSERT_TRUE(second);
  EXPECT_NE(second->message.find(u"Titl02.txt"), Text::npos) << Utf8(second->message);
  EXPECT_TRUE(std::filesystem::exists(m.OnC("OUT/Titl01.txt")));
}

}  // namespace
}  // namespace koris
