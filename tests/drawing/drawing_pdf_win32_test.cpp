// koris2nv-cli --draw SOURCE FILE.pdf on Windows, whose build has no PDF library: refused at once,
// before the log is read, with the way to a PDF from the window's printing, and nothing written.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/codec.h"
#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;

TEST(DrawingPdfTest, APdfIsRefusedWithTheWayToPrintOne) {
  test::CliScratch scratch;
  const fs::path examples = fs::path(KORIS_TEST_DIR) / ".." / "examples";
  fs::copy(examples / "data", scratch.DataFolder(), fs::copy_options::recursive);
  // The sample beside the run, named as the program on Windows can reach it.
  test::WriteBytes(scratch / "sample.jdf", test::ReadBytes(examples / "sample.jdf"));
  // A log that is not there is refused the same way: it is never read.
  for (const char* source : {"sample.jdf", "missing.jdf"}) {
    SCOPED_TRACE(source);
    const test::CliResult result = scratch.Run({"--draw", source, "sheet.pdf", "--scale", "50"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(EncodeUtf8(u"「印刷…」")), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(scratch / "sheet.pdf"));
  }
}

}  // namespace
}  // namespace koris
