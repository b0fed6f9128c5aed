#include "run/lookup_tables.h"

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "support/machine.h"

namespace koris {
namespace {

using test::TestMachine;

Text Lines(int count, TextView suffix = u"") {
  Text text;
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    text += Text(n.begin(), n.end()) + u",名" + Text(suffix) + u"\n";
  }
  return text;
}

TEST(LookupTableTest, ReadsEveryEntryOfTheFile) {
  TestMachine m;
  struct Case {
    const char* what;
    Text content;
    int fields;
    std::vector<TableEntry> expected;
  };
  const std::vector<Case> cases = {
      {"empty file", u"", 2, {}},
      {"code and name", u"01, 砂 \n\"0,2\",\"a,b\"\n", 2, {{u"01", u"砂"}, {u"0,2", u"a,b"}}},
      {"third field read and dropped", u"1,a,x\n2,b,y\n", 3, {{u"1", u"a"}, {u"2", u"b"}}},
      {"fields missing at the end are empty", u"1,a\n2", 2, {{u"1", u"a"}, {u"2", u""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m.WriteData("T.TXT", c.content);
    const LookupTable table = ReadLookupTable(*m.files, u"C:\\DATA\\T.TXT", c.fields);
    ASSERT_EQ(table.size(), c.expected.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(table[i].code, c.expected[i].code) << i;
      EXPECT_EQ(table[i].name, c.expected[i].name) << i;
    }
  }
}

TEST(LookupTableTest, LoadsTheFourTablesWhole) {
  TestMachine m;
  m.WriteData("L4.TXT", Lines(50));
  m.WriteData("l100.txt", Lines(60));  // more than the old room of 50, name in lower case
  m.WriteData("L8.TXT", Lines(3, u",x"));
  m.WriteData("L10.TXT", Lines(41));
  const LookupTables tables = LoadLookupTables(*m.files, u"C:\\DATA\\");
  EXPECT_EQ(tables.l4.size(), 50u);
  EXPECT_EQ(tables.l100.size(), 60u);
  EXPECT_EQ(tables.l100.back().code, u"60");
  ASSERT_EQ(tables.l8.size(), 3u);
  EXPECT_EQ(tables.l8[2].name, u"名");
  EXPECT_EQ(tables.l10.size(), 41u);
}

TEST(LookupTableTest, MissingTableIsAFaultNamingIt) {
  TestMachine m;
  m.WriteData("L4.TXT", Lines(2));
  m.WriteData("L100.TXT", Lines(2));
  m.WriteData("L10.TXT", Lines(2));
  try {
    LoadLookupTables(*m.files, u"C:\\DATA\\");
    FAIL() << "no fault";
  } catch (const FileError& error) {
    EXPECT_EQ(error.op, FileOp::Open);
    EXPECT_EQ(error.path, u"C:\\DATA\\L8.TXT");
  }
}

}  // namespace
}  // namespace koris
