#pragma once
// Every text the import of an exchange file shows, each ending with the file it names, but for
// the sheet's notes.
#include <vector>

#include "platform/text.h"

namespace koris::import_messages {

// The bytes are no well-formed XML; the line where the parser stopped.
Text NotXml(TextView file, long long line);
// The document ends inside an element.
Text CutOff(TextView file);
// A DTD of the document's own or an entity: never read, so no expansion can grow.
Text EntityRefused(TextView file, long long line);
// Another root element than ボーリング情報.
Text NotBoringFile(TextView file, TextView root);
// A DTD_version the import has no names for.
Text UnknownVersion(TextView file, TextView version);
// More text or more records than a data file holds.
Text TooLarge(TextView file);
// A line of the header map that names no header line or is not "LINE=PATH".
Text BadHeaderMapLine(TextView file, int line);

// Problems that do not stop the run.
// A character without a code page 932 form, written as the program writes such a character.
Text NoCp932Form(TextView file, TextView element, TextView character);
// A survey year the data file's era year cannot carry: its header lines stay empty.
Text YearOutOfRange(TextView file, TextView element, int year);
// A date that is no "YYYY-MM-DD": written as no date.
Text BadDate(TextView file, TextView element, TextView text);
// A record with a field that cannot be read (a depth, count or level that is no number, or no
// depth at all): left out. The record by its element and its place among those of that name.
Text RecordLeftOut(TextView file, TextView record, long long position, TextView field,
                   TextView text);
// A layer with a depth and no name under any of the elements looked for.
Text LayerWithoutName(TextView file, TextView record, long long position, TextView depth,
                      const std::vector<TextView>& lookedFor);
// A header value that is no number: its line stays empty.
Text HeaderNotANumber(TextView file, TextView element, TextView text);
// A water level below the bottom of the hole (end, as its depth is written): left out. With the
// elevation of the hole's mouth where the level lies near it, as an elevation would.
Text WaterBelowHole(TextView file, TextView record, long long position, TextView level,
                    TextView end, TextView mouth);
// A water level that published files write for no water (99.99, 999.00, ...): left out.
Text NoWaterMark(TextView file, TextView record, long long position, TextView level);

// Notes of what the sheet leaves out, which the sheet itself shows: no file named.
// A record of a column no data file holds whose depth (or date) is empty or cannot be read.
Text RecordNotDrawn(TextView record, long long position, TextView field, TextView text);

// A class code that neither the file's judgement table nor the standard one holds: shown as
// written.
Text CodeWithoutClass(TextView record, long long position, TextView code);
// A judgement table's row whose code an earlier row has: the earlier row is kept.
Text RepeatedClassCode(TextView record, long long position, TextView code);

}  // namespace koris::import_messages
