#pragma once
// The code tables of the data folder, loaded once per run.
#include <vector>

#include "platform/file_system.h"
#include "platform/text.h"

namespace koris {

struct TableEntry {
  Text code;
  Text name;  // the keyword, or the single character of "L4.TXT"
};

// Entry 1 of the file is element 0. A file with more entries than the original room is read whole.
using LookupTable = std::vector<TableEntry>;

struct LookupTables {
  LookupTable l4;
  LookupTable l100;
  LookupTable l8;
  LookupTable l10;
};

// Reads "L4.TXT", "L100.TXT", "L8.TXT" and "L10.TXT" from the data folder; throws FileError.
LookupTables LoadLookupTables(FileSystem& files, TextView dataFolder);

// The entry count of a table file: fields entries are read until the end of the file.
LookupTable ReadLookupTable(FileSystem& files, TextView path, int fieldsPerEntry);

}  // namespace koris
