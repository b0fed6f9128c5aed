#pragma once
// The "$G" records gathered into depth entries, and the X7.TXT line of an entry.
#include <vector>

#include "platform/text.h"

namespace koris {

struct DepthEntry {
  Text depth;
  Text firstText;
  Text firstCode;
  Text secondText;  // of the last continuation record that followed
  Text secondCode;
};

// A record whose trimmed depth ends with the one-byte "=" continues the last entry: its text and
// code replace that entry's second ones. Every other record opens an entry with its trimmed depth.
// A continuation before any entry opens an entry with an empty depth and an empty first text, so
// its text still reaches the file.
void AddDepthRecord(std::vector<DepthEntry>& entries, TextView depthLine, TextView text,
                    TextView code);

// The 68-field line of X7.TXT.
Text DepthEntryLine(long long recordNumber, const DepthEntry& entry);

}  // namespace koris
