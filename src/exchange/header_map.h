#pragma once
// Which text of the exchange file goes to which line of the data file's header "$Z": a small
// text file beside the settings file that the user may edit, or the default built in. Lines 6 to
// 11 (the survey's dates) and 13 (the elevation) are the import's own.
#include <array>
#include <vector>

#include "platform/file_system.h"
#include "platform/text.h"
#include "run/header_slots.h"

namespace koris {

struct HeaderMap {
  // For each header line (index 0 is line 1), the paths of elements from the root, as
  // "標題情報/調査基本情報/調査名", in the order tried: the first the file holds counts.
  std::array<std::vector<Text>, kHeaderLines> paths;
};

// The map file: "BedHeader.txt" in the settings folder, in drive form.
Text HeaderMapFile();

// The map as the default text gives it.
const HeaderMap& DefaultHeaderMap();
extern const char16_t kDefaultHeaderMapText[];

// The map of a map file's text: "LINE=PATH|PATH..." per line; blank lines and lines starting with
// ";" are skipped. Throws RunFault naming the file and the line of a line it cannot read.
HeaderMap ParseHeaderMap(TextView text, TextView file);

// The map file when there is one, else the default. Throws FileError when it cannot be read.
HeaderMap LoadHeaderMap(const FileSystem& files);

}  // namespace koris
