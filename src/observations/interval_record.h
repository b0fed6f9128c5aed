#pragma once
// One "$E" record as one line of X6.TXT, and the key codes of "L23.txt".
#include <array>
#include <unordered_map>

#include "platform/file_system.h"
#include "platform/text.h"

namespace koris {

// Five whole lines: two depths, a value text, a key text, a free text.
using IntervalRecord = std::array<TextView, 5>;

// The 68-field line: the depths trimmed and right-aligned, the other lines as they are.
Text IntervalRecordLine(long long recordNumber, const IntervalRecord& record, TextView l23Code,
                        TextView keywordCode);

// "L23.txt" of the data folder, read once: records of four comma fields, field 1 the code and
// field 3 the key. A missing or empty file gives no record.
class L23Table {
 public:
  static L23Table Load(FileSystem& files, TextView dataFolder);

  // The code of the first record whose key equals key under the loose comparison; "  " when
  // there is none.
  Text LookupL23Code(TextView key) const;

 private:
  // The code of the first record of each loose key, so a lookup costs the same whatever the
  // size of the file.
  std::unordered_map<Text, Text> codes_;
};

}  // namespace koris
