#include "run/lookup_tables.h"

#include "text/line_reader.h"

namespace koris {

LookupTable ReadLookupTable(FileSystem& files, TextView path, int fieldsPerEntry) {
  LineReader reader = ReaderOverBytes(files.ReadBytes(path));
  LookupTable table;
  while (!reader.AtEnd()) {
    TableEntry entry;
    for (int field = 0; field < fieldsPerEntry; ++field) {
      // Fields missing at the very end of the file are empty.
      Text value = reader.ReadField().value_or(Text());
      if (field == 0) {
        entry.code = std::move(value);
      } else if (field == 1) {
        entry.name = std::move(value);
      }
    }
    table.push_back(std::move(entry));
  }
  return table;
}

LookupTables LoadLookupTables(FileSystem& files, TextView dataFolder) {
  const Text folder(dataFolder);
  LookupTables tables;
  tables.l4 = ReadLookupTable(files, folder + u"L4.TXT", 2);
  tables.l100 = ReadLookupTable(files, folder + u"L100.TXT", 2);
  tables.l8 = ReadLookupTable(files, folder + u"L8.TXT", 3);
  tables.l10 = ReadLookupTable(files, folder + u"L10.TXT", 2);
  return tables;
}

}  // namespace koris
