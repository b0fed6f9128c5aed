/*
 * Looks up what the collector kept. Fields are looked up by name within a record. Header texts are
 * looked up by path. Names are tried across the versions in VersionsTriedFor order, with the
 * declared version first, so a file can use any version's names.
 */
#include "exchange/boring_log.h"

#include <algorithm>

namespace koris {

TextView XmlRecord::Field(TextView name) const {
  for (const auto& [field, text] : fields) {
    if (field == name) return text;
  }
  // A missing field and an empty one both give an empty view, and Holds tells them apart.
  return {};
}

bool XmlRecord::Holds(TextView name) const {
  return std::any_of(fields.begin(), fields.end(),
                     [&](const auto& field) { return field.first == name; });
}

TextView BoringLog::Header(TextView path) const {
  const auto found = header.find(Text(path));
  return found == header.end() ? TextView() : TextView(found->second);
}

TextView BoringLog::HeaderOf(TextView HeaderPaths::*member) const {
  for (const DtdVersion tried : VersionsTriedFor(version)) {
    const TextView text = Header(HeaderPathsOf(tried).*member);
    // The first version whose path has text wins, and an empty text counts as absent.
    if (!text.empty()) return text;
  }
  return {};
}

FoundField FieldOf(const XmlRecord& record, DtdVersion declared, const NameOf& nameOf) {
  // The element reported starts as the declared version's name. If that name is empty, the first
  // non-empty name tried replaces it, so a message can always name an element.
  FoundField found{nameOf(RecordNamesOf(declared)), {}};
  for (const DtdVersion version : VersionsTriedFor(declared)) {
    const TextView name = nameOf(RecordNamesOf(version));
    if (name.empty()) continue;
    if (found.element.empty()) found.element = name;
    const TextView text = record.Field(name);
    if (!text.empty()) return {name, text};
  }
  return found;
}

FoundField FieldOf(const XmlRecord& record, DtdVersion declared, TextView RecordNames::*member) {
  return FieldOf(record, declared, [member](const RecordNames& names) { return names.*member; });
}

std::vector<TextView> NamesOf(DtdVersion declared, const NameOf& nameOf) {
  std::vector<TextView> names;
  for (const DtdVersion version : VersionsTriedFor(declared)) {
    const TextView name = nameOf(RecordNamesOf(version));
    // Duplicates are dropped while the order of first appearance is kept, because versions often
    // share a name.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    }
  }
  return names;
}

std::vector<TextView> NamesOf(DtdVersion declared, TextView RecordNames::*member) {
  return NamesOf(declared, [member](const RecordNames& names) { return names.*member; });
}

}  // namespace koris
