// koris2nv-cli --draw SOURCE FILE.pdf: the sample's sheet on pages at each scale and paper, and a
// real exchange file's, read back with the poppler tools: their pages, their text and their ink.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/drawing_probes.h"
#include "platform/codec.h"
#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::kExamples;
using test::ReadBytes;

// What a command prints on stdout; the test fails where it cannot run.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << command;
    return out;
  }
  char buffer[4096];
  std::size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, read);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return out;
}

int PageCount(const fs::path& pdf) {
  const std::string info = Output("pdfinfo '" + pdf.string() + "'");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The largest file a run started meanwhile may write: past it a write fails (EFBIG) as on a full
// disk, instead of the signal ending the run.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = std::min(bytes, before_.rlim_max);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*handler_)(int) = nullptr;
};

class DrawingPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kExamples / "data", scratch.DataFolder(), fs::copy_options::recursive);
  }

  fs::path Draw(const std::vector<std::string>& options) {
    const fs::path pdf = scratch / "sheet.pdf";
    fs::remove(pdf);
    std::vector<std::string> args = {"--draw", (kExamples / "sample.jdf").string(), pdf.string()};
    args.insert(args.end(), options.begin(), options.end());
    const CliResult drawn = scratch.Run(args);
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_EQ(drawn.err, "");
    return pdf;
  }

  test::CliScratch scratch;
};

TEST_F(DrawingPdfTest, EachScaleAndPaperGivesItsPages) {
  struct Case {
    std::vector<std::string> options;
    int pages;
    const char* size;  // as pdfinfo names it
  };
  const Case cases[] = {
      {{}, 1, "(A4)"},
      {{"--scale", "100"}, 1, "(A4)"},
      {{"--scale", "50"}, 2, "(A4)"},
      {{"--scale=200", "--paper", "A4"}, 1, "(A4)"},
      {{"--scale", "50", "--paper=A3"}, 1, "(A3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "default" : c.options[0] + " " + c.options.back());
    const fs::path pdf = Draw(c.options);
    EXPECT_EQ(PageCount(pdf), c.pages);
    EXPECT_NE(Output("pdfinfo '" + pdf.string() + "'").find(c.size), std::string::npos);
    EXPECT_TRUE(ReadBytes(pdf).starts_with("%PDF-"));
  }
}

// The text is selectable, in the embedded Japanese font: every layer name, boundary depth and N
// value of the sample comes back out of the file, on both pages at 1:50.
TEST_F(DrawingPdfTest, ItsTextHoldsEveryNameDepthAndNValueInAnEmbeddedFont) {
  const fs::path pdf = Draw({"--scale", "50"});
  const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
  for (const char* expected :
       {"盛土", "砂質シルト", "細砂", "礫混じり砂", "粘土", "1.20", "3.50", "6.80", "9.40", "15.00",
        "1.15", "2.15", "4.15", "7.15", "10.15", "3", "8", "15", "100", "12", "50/15", "20/5",
        "ボーリング柱状図", "標準貫入試験"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // "n / m", which the extraction may close up.
  std::string compact = text;
  std::erase(compact, ' ');
  EXPECT_NE(compact.find("1/2"), std::string::npos);
  EXPECT_NE(compact.find("2/2"), std::string::npos);
  const std::string fonts = Output("pdffonts '" + pdf.string() + "'");
  EXPECT_NE(fonts.find("NotoSansCJK"), std::string::npos) << fonts;
  // Every font embedded as a subset: its name has the six-letter tag.
  EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;
}

// A real published exchange file fills every column of the standard sheet: its text holds the
// states, classification symbols, samples, tests, drilling days, company and coordinates.
TEST_F(DrawingPdfTest, ARealExchangeFileFillsEveryColumnOfTheSheet) {
  const fs::path source = fs::path(KORIS_TEST_DIR) / "exchange" / "real" /
                          "BOREHOLE_FUKUI_18000231551304410-BED0001.xml";
  const fs::path pdf = scratch / "real.pdf";
  const CliResult drawn = scratch.Run({"--draw", source.string(), pdf.string()});
  ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
  EXPECT_EQ(PageCount(pdf), 2);
  const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
  for (const char* expected :
       {"中ぐらい", "緩い", "中位", "硬い", "GS-F", "SPG", "OH-S", "CLSG", "CHS-G", "P.1-1",
        "1.15-1.45", "T.1-1", "比重,粒度", "圧密", "E=6.32E+03", "kN/m²", "1/8", "1/16",
        "株式会社若狭開発技術センター", "135°32′6.431″", "35°29′19.677″", "JGD2000", "地盤",
        "相対", "試料採取", "原位置試験", "削孔"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

// Each page renders, with ink on it beyond the sheet's white.
TEST_F(DrawingPdfTest, EveryPageRendersWithInk) {
  const fs::path pdf = Draw({"--scale", "50"});
  const fs::path prefix = scratch / "page";
  Output("pdftoppm -r 30 -gray '" + pdf.string() + "' '" + prefix.string() + "'");
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(scratch.Root())) {
    if (entry.path().extension() != ".pgm") continue;
    ++pages;
    const std::string image = ReadBytes(entry.path());
    // A binary PGM: the header's three lines, then a byte a pixel.
    std::size_t at = 0;
    for (int line = 0; line < 3; ++line) at = image.find('\n', at) + 1;
    std::size_t dark = 0;
    for (std::size_t i = at; i < image.size(); ++i) dark += static_cast<unsigned char>(image[i]) < 128;
    EXPECT_GT(dark, 1000u) << entry.path();
  }
  EXPECT_EQ(pages, 2);
}

// Control characters a data file may hold in any text, a NUL among them, are drawn without a
// word from the text's library.
TEST_F(DrawingPdfTest, ControlCharactersInTheLogAreDrawnQuietly) {
  const fs::path log = scratch / "control.jdf";
  test::WriteBytes(log, "$Z 1\r\nT\x01\x7Fitle\r\n$A 1\r\n1.00\r\n" + std::string(1, '\0') +
                            "\x07X\x1B\r\n\r\n\r\n\r\n\r\n");
  const CliResult drawn = scratch.Run({"--draw", log.string(), "control.pdf"});
  EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
  EXPECT_EQ(drawn.err, "");
  EXPECT_EQ(PageCount(scratch / "control.pdf"), 1);
}

// A file the run cannot write ends it with the file's own message and leaves nothing of the new
// document: no file, no temporary beside it, and the file of an earlier run as it was.
TEST_F(DrawingPdfTest, AFileItCannotWriteEndsWithItsMessageAndLeavesNothing) {
  test::WriteBytes(scratch / "plain", "a file, not a folder");
  fs::create_directories(scratch / "folder.pdf" / "inside");
  const std::string earlier = "the document of an earlier run";
  test::WriteBytes(scratch / "earlier.pdf", earlier);
  struct Case {
    fs::path destination;
    const char16_t* message;
    rlim_t fileSize;
  };
  const Case cases[] = {
      {scratch / "plain" / "sheet.pdf", u"ファイルを作成できません。", RLIM_INFINITY},
      // Written whole, then not put in place of a folder.
      {scratch / "folder.pdf", u"ファイルの名前を変更できません。", RLIM_INFINITY},
      // The disk full a few pages in.
      {scratch / "earlier.pdf", u"ファイルに書き込めません。", 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination.string());
    CliResult drawn;
    {
      const FileSizeLimit limit(c.fileSize);
      drawn = scratch.Run({"--draw", (kExamples / "sample.jdf").string(), c.destination.string()});
    }
    EXPECT_EQ(drawn.exitCode, 1);
    EXPECT_EQ(drawn.err, EncodeUtf8(Text(c.message) + u"\n" +
                                    test::CliScratch::DriveForm(c.destination) + u"\n"));
  }
  EXPECT_TRUE(fs::is_directory(scratch / "folder.pdf" / "inside"));
  EXPECT_EQ(ReadBytes(scratch / "earlier.pdf"), earlier);
  for (const auto& entry : fs::recursive_directory_iterator(scratch.Root())) {
    EXPECT_EQ(entry.path().filename().string().find(".koris-tmp"), std::string::npos)
        << entry.path();
  }
}

TEST_F(DrawingPdfTest, PageOptionsTheCallCannotUseAreUsageErrors) {
  const std::string sample = (kExamples / "sample.jdf").string();
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--draw", sample, "a.pdf", "--scale", "75"},
           {"--draw", sample, "a.pdf", "--scale"},
           {"--draw", sample, "a.pdf", "--paper", "B5"},
           {"--draw", sample, "a.pdf", "--scale", "50", "--scale", "100"},
           {"--draw", sample, "a.svg", "--scale", "50"},
           {"--check", sample, "--paper", "A3"},
       }) {
    const CliResult result = scratch.Run(args);
    EXPECT_EQ(result.exitCode, 2) << args.back() << "\n" << result.err;
  }
  EXPECT_FALSE(fs::exists(scratch / "a.pdf"));
}

}  // namespace
}  // namespace koris
