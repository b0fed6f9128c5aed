// A delivery's sheets: each log's file named after its source, and the logs drawn side by side,
// one bad log costing only its own sheet.
#include <gtest/gtest.h>

#include <thread>

#include "drawing/delivery_run.h"
#include "drawing/drawing_probes.h"
#include "support/boring_log.h"
#include "support/machine.h"
#include "text/drive_path.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::Utf8;

TEST(DeliveryTest, EachSheetIsNamedAfterItsSource) {
  test::TestMachine m;
  for (const char* name :
       {"D/BED0001.XML", "D/sample.jdf", "D/mixed.Xml", "E/bed0001.jdf", "F/a.jdf",
        "F/X-BED0002.xml", "F/BORING.XML", "F/notes.txt", "F/SUB/inner.jdf"}) {
    test::WriteBytes(m.OnC(name), "");
  }
  fs::create_directories(m.OnC("EMPTY"));
  const std::vector<Text> sources = {
      u"C:\\D\\BED0001.XML", u"C:\\D\\sample.jdf", u"C:\\D\\mixed.Xml",
      u"C:\\E\\bed0001.jdf", u"C:\\F\\",           u"C:\\EMPTY",
      u"C:\\D\\BED0001.XML"};
  struct Expected {
    const char16_t* source;
    const char16_t* pdf;
    const char16_t* svg;
  };
  const std::vector<Expected> expected = {
      {u"C:\\D\\BED0001.XML", u"C:\\OUT\\BED0001.PDF", u"C:\\OUT\\BED0001.SVG"},
      {u"C:\\D\\sample.jdf", u"C:\\OUT\\sample.pdf", u"C:\\OUT\\sample.svg"},
      {u"C:\\D\\mixed.Xml", u"C:\\OUT\\mixed.pdf", u"C:\\OUT\\mixed.svg"},
      // A stem met again, whatever its letter case, as a batch names its folders.
      {u"C:\\E\\bed0001.jdf", u"C:\\OUT\\bed0001~2.pdf", u"C:\\OUT\\bed0001~2.svg"},
      // A folder's own logs, not its index, its other files or its subfolders'.
      {u"C:\\F\\a.jdf", u"C:\\OUT\\a.pdf", u"C:\\OUT\\a.svg"},
      {u"C:\\F\\X-BED0002.xml", u"C:\\OUT\\X-BED0002.pdf", u"C:\\OUT\\X-BED0002.svg"},
      {u"C:\\EMPTY", u"", u""},
      {u"C:\\D\\BED0001.XML", u"C:\\OUT\\BED0001~3.PDF", u"C:\\OUT\\BED0001~3.SVG"},
  };
  for (const SheetType type : {SheetType::Pdf, SheetType::Svg}) {
    const std::vector<BatchItem> plan = PlanDelivery(*m.files, sources, u"C:\\OUT\\", type);
    ASSERT_EQ(plan.size(), expected.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
      EXPECT_EQ(plan[i].source, expected[i].source) << i;
      EXPECT_EQ(plan[i].destination, type == SheetType::Pdf ? expected[i].pdf : expected[i].svg)
          << Utf8(plan[i].source);
      EXPECT_EQ(plan[i].refused.has_value(), plan[i].destination.empty()) << i;
    }
  }
}

// Good logs around a log without a header and one that is missing, drawn into a folder two
// levels of which are missing: the good ones' sheets are written, each whole, and the others'
// rows say why, with the progress told on the caller's thread once per log.
TEST(DeliveryTest, ABadLogCostsOnlyItsOwnSheet) {
  test::TestMachine m;
  fs::copy(test::kExamples / "data", m.dataFolder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const std::string sample = test::ReadBytes(test::kExamples / "sample.jdf");
  for (const char* name : {"LOGS/A.jdf", "LOGS/B.jdf", "LOGS/C.jdf", "LOGS/D.jdf"}) {
    test::WriteBytes(m.OnC(name), sample);
  }
  test::WriteBytes(m.OnC("LOGS/BAD.jdf"), "no header\r\n");
  const std::vector<BatchItem> plan =
      PlanDelivery(*m.files, {u"C:\\LOGS", u"C:\\LOGS\\GONE.jdf"}, u"C:\\OUT\\PDF", SheetType::Pdf);
  ASSERT_EQ(plan.size(), 6u);

  // The painter's stand-in: the pages' count, so each sheet shows it went through it.
  const SheetWriting writing{SheetType::Pdf, PageSetup{},
                             [](const PagedSheet& pages, WholeFile& file) {
                               file.Write("pages " + std::to_string(pages.Count()));
                             }};
  std::vector<std::size_t> told;
  const std::thread::id caller = std::this_thread::get_id();
  const std::vector<DeliveryRow> rows = DrawDelivery(
      *m.session, u"C:\\OUT\\PDF", plan, writing, [&](std::size_t done, const DeliveryRow&) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        told.push_back(done);
      });
  EXPECT_EQ(told, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(rows.size(), plan.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(Utf8(rows[i].source));
    EXPECT_EQ(rows[i].sheet, plan[i].destination);
    const bool bad = rows[i].source.ends_with(u"BAD.jdf") || rows[i].source.ends_with(u"GONE.jdf");
    EXPECT_EQ(rows[i].problem.has_value(), bad);
    const fs::path sheet = m.OnC("OUT/PDF/" + Utf8(drive_path::Name(rows[i].sheet)));
    EXPECT_EQ(fs::exists(sheet), !bad);
    if (!bad) {
      EXPECT_TRUE(test::ReadBytes(sheet).starts_with("pages ")) << test::ReadBytes(sheet);
    }
  }
  for (const auto& entry : fs::directory_iterator(m.OnC("OUT/PDF"))) {
    EXPECT_EQ(entry.path().filename().string().find(".koris-tmp"), std::string::npos);
  }
}

}  // namespace
}  // namespace koris
