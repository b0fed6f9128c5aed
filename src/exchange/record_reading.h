#pragma once
// What the readings of an exchange file's records share: depths read as the data file writes
// them, records left out and noted where a field cannot be read, and intervals given by their
// bottoms.
#include <utility>
#include <vector>

#include "exchange/boring_log.h"
#include "exchange/import_messages.h"
#include "run/log_reading.h"

namespace koris {

// A field that cannot be read: the record is left out.
struct UnreadableField {
  TextView element;
  TextView text;
};

// A depth as the data file writes it; throws UnreadableField for none or one that is no number.
Text DepthOf(const FoundField& field);

// Runs read on a record; a record with a field that cannot be read is left out and noted.
template <typename Read>
void ReadOrNote(const XmlRecord& record, std::vector<Text>& notes, Read&& read) {
  try {
    read();
  } catch (const UnreadableField& field) {
    notes.push_back(import_messages::RecordNotDrawn(record.element, record.position, field.element,
                                                    field.text));
  }
}

// Intervals given by their bottoms, in depth order, each from the bottom of the one above.
std::vector<IntervalText> FromTheTop(std::vector<std::pair<Text, Text>> bottoms);

}  // namespace koris
