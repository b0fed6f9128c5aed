#pragma once
// One boring exchange file (BEDnnnn.XML) turned into the data file a run converts: the same bytes
// a data file typed from it would hold, so a run of either writes the same files; and what the
// sheet shows of it that no data file holds.
#include <string>
#include <vector>

#include "exchange/header_map.h"
#include "platform/file_system.h"
#include "run/log_reading.h"
#include "run/run_report.h"

namespace koris {

// A source taken for an exchange file: its name ends with ".xml", letter case ignored.
bool IsExchangeFile(TextView path);

struct ImportedDataFile {
  std::string bytes;                 // code page 932, lines ended by CR LF
  std::vector<RunProblem> problems;  // what does not stop a run: a record left out, a date
                                     // that cannot be read, a character without a code page
                                     // 932 form, ...
  ExchangeReading reading;           // what the sheet shows beyond the data file
};

// The exchange file's bytes in pieces, as they are read.
class ExchangeImport {
 public:
  // file names the source in what the import reports.
  ExchangeImport(const HeaderMap& map, Text file);
  ~ExchangeImport();
  ExchangeImport(const ExchangeImport&) = delete;
  ExchangeImport& operator=(const ExchangeImport&) = delete;

  // Each throws RunFault naming the file for input that is no boring exchange file a data file
  // can be made of: no XML, another root, an unknown version, cut off, declarations of entities,
  // more than a data file holds.
  void Feed(std::string_view piece);
  ImportedDataFile Finish();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The exchange file at path, read a piece at a time, with the header map of the settings
// folder. Throws RunFault as above and FileError when it cannot be read.
ImportedDataFile ImportExchangeFile(const FileSystem& files, TextView path);

}  // namespace koris
