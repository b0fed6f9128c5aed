#pragma once
// What the import keeps of an exchange file: the texts of the header's elements and the records of
// コア情報 it converts, each text as ElementText leaves it.
#include <unordered_map>
#include <utility>
#include <vector>

#include "exchange/exchange_versions.h"
#include "platform/text.h"

namespace koris {

// One record: its fields' texts by element name, in document order.
struct XmlRecord {
  Text element;            // the record's own element name
  long long position = 0;  // its place among the elements of that name, from 1
  std::vector<std::pair<Text, Text>> fields;
  // The first field of that name; empty when the record has none.
  TextView Field(TextView name) const;
  bool Holds(TextView name) const;
};

// Records whose every field is empty (a form's placeholder) are not kept.
struct BoringLog {
  DtdVersion version = DtdVersion::V400;
  std::unordered_map<Text, Text> header;  // the first text of each path asked for
  std::vector<XmlRecord> layers;
  std::vector<XmlRecord> colours;
  std::vector<XmlRecord> remarks;
  std::vector<XmlRecord> tests;
  std::vector<XmlRecord> waters;
  // The header text of a path; empty when the file has none.
  TextView Header(TextView path) const;
};

}  // namespace koris
