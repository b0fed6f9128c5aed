#pragma once
// What the import keeps of an exchange file: the texts of the header's elements and the records of
// コア情報 it reads, each text as ElementText leaves it.
#include <array>
#include <functional>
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
  // What a data file carries.
  std::vector<XmlRecord> layers;
  std::vector<XmlRecord> colours;
  std::vector<XmlRecord> remarks;
  std::vector<XmlRecord> tests;
  std::vector<XmlRecord> waters;
  // What only the sheet shows.
  std::vector<XmlRecord> soilClasses;
  std::vector<XmlRecord> states;
  std::vector<XmlRecord> samples;
  std::vector<XmlRecord> drilling;
  std::vector<XmlRecord> remarkRules;
  std::vector<XmlRecord> loadingTests;
  std::vector<XmlRecord> permeabilityTests;
  std::vector<XmlRecord> lugeonTests;
  std::vector<XmlRecord> pWaveTests;
  std::vector<XmlRecord> sWaveTests;
  std::vector<XmlRecord> otherTests;
  std::vector<XmlRecord> loggingResults;
  // What a rock log gives, by RockClassKind and by measure (kCoreMeasures).
  std::array<std::vector<XmlRecord>, kRockClassKinds> classTables;
  std::array<std::vector<XmlRecord>, kRockClassKinds> classIntervals;
  std::array<std::vector<XmlRecord>, kCoreMeasures> measures;
  // The header text of a path; empty when the file has none.
  TextView Header(TextView path) const;
  // The first header text under any version's path of member, the declared version's first.
  TextView HeaderOf(TextView HeaderPaths::*member) const;
};

// A field's text under the first of the versions' names that the record holds with text.
struct FoundField {
  TextView element;  // where it was found, else the first name looked for
  TextView text;
};

// The element name a version gives a field.
using NameOf = std::function<TextView(const RecordNames&)>;

// The field named by member of each version, the declared version's first.
FoundField FieldOf(const XmlRecord& record, DtdVersion declared, TextView RecordNames::*member);
FoundField FieldOf(const XmlRecord& record, DtdVersion declared, const NameOf& name);
// Every name a field is looked for under, in the order tried.
std::vector<TextView> NamesOf(DtdVersion declared, TextView RecordNames::*member);
std::vector<TextView> NamesOf(DtdVersion declared, const NameOf& name);

}  // namespace koris
