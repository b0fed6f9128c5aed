// Boring exchange files through koris2nv-cli: a run of one writes what a run of the data file it
// makes writes, a folder of a delivery gives its BED files, and a bad one writes nothing.
#include <gtest/gtest.h>

#include "support/cli_scratch.h"

namespace koris {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::Has;
using test::ReadBytes;

const fs::path kExchangeFixtures = fs::path(KORIS_TEST_DIR) / "exchange" / "fixtures";

class ExchangeRuns : public testing::Test {
 protected:
  void SetUp() override { scratch_.WriteEverySectionTables(); }

  // The bytes of every file a run left in a folder, and of the dictionaries, by name.
  std::map<std::string, std::string> Files(const fs::path& folder) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name != "CNT.TXT") files[name] = ReadBytes(entry.path());
    }
    for (const char* name : {"KISHITU.TXT", "XKISHITU.TXT"}) {
      files[name] = ReadBytes(scratch_.Data(name));
    }
    return files;
  }

  test::CliScratch scratch_;
};

TEST_F(ExchangeRuns, WriteWhatARunOfTheDataFileTheyMakeWrites) {
  const fs::path xml = scratch_ / "LOGS/BED0001.XML";
  test::WriteBytes(xml, ReadBytes(kExchangeFixtures / "BED0400.XML"));
  const CliResult toJdf = scratch_.Run({"--to-jdf", xml.string(), "LOGS/BED0001.jdf"});
  ASSERT_EQ(toJdf.exitCode, 0) << toJdf.err;
  EXPECT_EQ(ReadBytes(scratch_ / "LOGS/BED0001.jdf"), ReadBytes(kExchangeFixtures / "BED0400.jdf"));

  const CliResult check = scratch_.Run({"--check", xml.string()});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_TRUE(
      Has(check.out,
          "X6.TXT: 書き込みません（交換用データには $E セクションに当たるものがありません）"))
      << check.out;

  const CliResult fromXml = scratch_.Run({"--yes", xml.string(), "XML"});
  ASSERT_EQ(fromXml.exitCode, 0) << fromXml.err;
  const auto xmlFiles = Files(scratch_ / "XML");
  const CliResult fromJdf = scratch_.Run({"--yes", "LOGS/BED0001.jdf", "JDF"});
  ASSERT_EQ(fromJdf.exitCode, 0) << fromJdf.err;
  EXPECT_EQ(xmlFiles, Files(scratch_ / "JDF"));
  EXPECT_EQ(xmlFiles.size(), 9u);  // 7 outputs beside CNT.TXT, and the dictionaries
}

TEST_F(ExchangeRuns, OfADeliveryFolderAreItsBedFilesNotItsIndex) {
  test::WriteBytes(scratch_ / "DELIVERY/BED0001.XML", ReadBytes(kExchangeFixtures / "BED0300.XML"));
  test::WriteBytes(scratch_ / "DELIVERY/bed0002.xml", ReadBytes(kExchangeFixtures / "BED0110.XML"));
  test::WriteBytes(scratch_ / "DELIVERY/BORING.XML", "<ボーリング一覧/>");
  test::WriteBytes(scratch_ / "LOGS/A.jdf", ReadBytes(kExchangeFixtures / "BED0300.jdf"));
  const CliResult result = scratch_.Run({"--yes", "DELIVERY", "LOGS/A.jdf", "OUT"});
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_TRUE(fs::exists(scratch_ / "OUT/A/X1.TXT"));
  EXPECT_TRUE(fs::exists(scratch_ / "OUT/BED0001/X1.TXT"));
  EXPECT_TRUE(fs::exists(scratch_ / "OUT/bed0002/X1.TXT"));
  EXPECT_FALSE(fs::exists(scratch_ / "OUT/BORING"));
}

TEST_F(ExchangeRuns, ThatCannotBeImportedWriteNothing) {
  const fs::path xml = scratch_ / "LOGS/BED0001.XML";
  std::string cut = ReadBytes(kExchangeFixtures / "BED0400.XML");
  cut.resize(cut.size() / 2);
  test::WriteBytes(xml, cut);
  const CliResult run = scratch_.Run({"--yes", xml.string(), "OUT"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(Has(run.err, "交換用データ（XML）が途中で終わっています。")) << run.err;
  EXPECT_TRUE(fs::is_empty(scratch_ / "OUT"));

  const CliResult toJdf = scratch_.Run({"--to-jdf", xml.string(), "LOGS/BED0001.jdf"});
  EXPECT_EQ(toJdf.exitCode, 1);
  EXPECT_TRUE(Has(toJdf.err, "途中で終わっています")) << toJdf.err;
  EXPECT_FALSE(fs::exists(scratch_ / "LOGS/BED0001.jdf"));
}

}  // namespace
}  // namespace koris
