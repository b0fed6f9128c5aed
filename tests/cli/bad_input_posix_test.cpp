// koris2nv-cli on bad input only a POSIX file system gives it: named pipes and devices where data
// files are expected. Each must fail at once naming the file, never block or read forever.
#include <sys/stat.h>

#include "cli/bad_input_cases.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::FileFault;
using test::Header;
using test::kRoot;
using test::kSourceText;

TEST(BadInputPosixTest, PipesAndDevicesAreRefusedNamingThem) {
  const auto pipeAt = [](const std::string& relative) {
    return [relative](const fs::path& root) {
      fs::remove(root / relative);
      ASSERT_EQ(mkfifo((root / relative).c_str(), 0666), 0);
    };
  };
  const auto sourceIsADevice = [](const fs::path& root) {
    fs::remove(root / "LOGS" / "A.jdf");
    fs::create_symlink("/dev/zero", root / "LOGS" / "A.jdf");
  };
  for (const test::BadInput& c : std::vector<test::BadInput>{
           {.name = "a named pipe as the source",
 .exitCode = 1,
 .message = FileFault(FileOp::Open, kSourceText),
 .prepare = pipeAt("LOGS/A.jdf")},
           {.name = "a device as the source",
           .exitCode = 1,
           .message = FileFault(FileOp::Open, kSourceText),
           .prepare = sourceIsADevice},
           {.name = "a table that is a named pipe",
           .bytes = Header(),
           .exitCode = 1,
           .message = FileFault(FileOp::Open, kRoot + u"\\DATA\\L8.TXT"),
           .prepare = pipeAt("DATA/L8.TXT")},
       }) {
    test::ExpectHandled(c);
  }
}

}  // namespace
}  // namespace koris
