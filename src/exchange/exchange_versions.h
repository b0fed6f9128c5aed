#pragma once
// The element names of the boring exchange format, by the version of its DTD (BED0110.DTD,
// BED0200/0201/0210.DTD, BED0300.DTD, BED0400.DTD): the same records under other names.
#include <array>
#include <optional>

#include "platform/text.h"

namespace koris {

enum class DtdVersion { V110, V2, V300, V400 };

// The version a root's DTD_version attribute names ("1.10", "2.00", "2.01", "2.10", "3.00",
// "4.00"); nothing for any other.
std::optional<DtdVersion> VersionNamed(TextView attribute);

// The records of コア情報 the import reads and their fields.
struct RecordNames {
  TextView layer;  // one per layer, by its bottom depth
  TextView layerBottom;
  TextView layerName;
  TextView layerSymbol;  // empty where the version has none
  TextView colour;       // colour intervals, by their bottom depths
  TextView colourBottom;
  TextView colourName;
  TextView remark;  // observation remarks, from a top to a bottom depth
  TextView remarkTop;
  TextView remarkBottom;
  TextView remarkText;
  TextView test;  // standard penetration tests
  TextView testStart;
  std::array<TextView, 3> incrementBlows;
  std::array<TextView, 3> incrementPenetration;
  TextView totalBlows;
  TextView totalPenetration;
  bool millimetres = false;  // penetrations in millimetres (4.00), else centimetres
  TextView water;            // water levels in the hole
  TextView waterLevel;
  TextView waterDate;   // one date "YYYY-MM-DD", or empty where the version splits it:
  TextView waterMonth;  // month and day of their own (1.10)
  TextView waterDay;
  TextView waterKindRemark;  // what kind of level it is, in words ("水位無し"); empty before 2.x
};

// Where the survey's period and the elevation of the hole's mouth stand, from the root.
struct HeaderPaths {
  TextView startDate;  // "YYYY-MM-DD", or empty where the version splits it into three
  TextView endDate;
  std::array<TextView, 3> start;  // year, month, day (1.10)
  std::array<TextView, 3> end;
  TextView elevation;
};

inline constexpr char16_t kRootElement[] = u"ボーリング情報";
inline constexpr char16_t kVersionAttribute[] = u"DTD_version";
inline constexpr char16_t kCoreElement[] = u"コア情報";

const RecordNames& RecordNamesOf(DtdVersion version);
const HeaderPaths& HeaderPathsOf(DtdVersion version);

// Every version, the declared one first: published files name records and fields under another
// version's names than they declare, so each is looked for under every known name, the declared
// version's tried first.
std::array<DtdVersion, 4> VersionsTriedFor(DtdVersion declared);

}  // namespace koris
