// The sheet's PDF written into its file as cairo makes it, and a file that fails part-way
// stopping the document with its own error: not cairo's, not a crash, no write after it.
#include "pdf/pdf_document.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "drawing/drawing_run.h"
#include "support/machine.h"

namespace koris {
namespace {

namespace fs = std::filesystem;

// A file in memory that fails as a full disk does once it would hold more than its room.
class FileOfRoom : public WholeFile {
 public:
  explicit FileOfRoom(std::size_t room) : room_(room) {}

  void Write(std::string_view bytes) override {
    EXPECT_FALSE(failed_) << "written again after it failed";
    if (bytes_.size() + bytes.size() > room_) {
      failed_ = true;
      throw FileError(FileOp::Write, u"C:\\sheet.pdf", ENOSPC);
    }
    bytes_ += bytes;
  }
  void Commit() override { ADD_FAILURE() << "committed by the document's writer"; }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::size_t room_;
  std::string bytes_;
  bool failed_ = false;
};

class WritePdfTest : public ::testing::Test {
 protected:
  // The sample's sheet at 1:50, on two pages.
  PagedSheet Sheet() {
    const fs::path examples = fs::path(KORIS_TEST_DIR) / ".." / "examples";
    fs::copy(examples / "data", machine_.dataFolder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(examples / "sample.jdf", machine_.driveC / "sample.jdf",
                  fs::copy_options::overwrite_existing);
    auto sheet = DrawLogSheet(*machine_.session, u"C:\\sample.jdf", {50, Paper::A4});
    EXPECT_TRUE(std::holds_alternative<PagedSheet>(sheet));
    return std::get<PagedSheet>(std::move(sheet));
  }

  test::TestMachine machine_;
};

TEST_F(WritePdfTest, AFileThatFailsPartWayStopsTheDocumentWithItsOwnError) {
  const PagedSheet sheet = Sheet();
  ASSERT_EQ(sheet.Count(), 2u);
  FileOfRoom whole(std::numeric_limits<std::size_t>::max());
  WritePdf(sheet, whole);
  const std::size_t size = whole.Bytes().size();
  EXPECT_TRUE(whole.Bytes().starts_with("%PDF-"));
  EXPECT_TRUE(whole.Bytes().ends_with("%%EOF\n"));

  // At its first bytes, among the pages, and at the document's last bytes, which cairo writes
  // only as it finishes.
  for (const std::size_t room : {std::size_t{0}, size / 2, size - 1}) {
    SCOPED_TRACE(room);
    FileOfRoom file(room);
    try {
      WritePdf(sheet, file);
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.op, FileOp::Write);
      EXPECT_EQ(error.error, ENOSPC);
      EXPECT_EQ(error.path, u"C:\\sheet.pdf");
    }
    EXPECT_LE(file.Bytes().size(), room);
  }
}

}  // namespace
}  // namespace koris
