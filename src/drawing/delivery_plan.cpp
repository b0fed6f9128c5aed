#include "drawing/delivery_plan.h"

#include <algorithm>

#include "conversion/unique_names.h"
#include "platform/ascii.h"
#include "text/drive_path.h"

namespace koris {
namespace {

// An extension written in capitals, as a delivery's are: letters, none of them small.
bool IsUpperCase(TextView extension) {
  const auto isLetter = [](char16_t c) { return IsAsciiLetter(c); };
  const auto isSmall = [](char16_t c) { return AsciiUpper(c) != c; };
  return std::ranges::any_of(extension, isLetter) && std::ranges::none_of(extension, isSmall);
}

Text SheetExtension(TextView source, SheetType type) {
  const TextView name = drive_path::Name(source);
  const TextView extension = name.substr(drive_path::Stem(name).size());
  const bool upper = IsUpperCase(extension);
  if (type == SheetType::Pdf) return upper ? u".PDF" : u".pdf";
  return upper ? u".SVG" : u".svg";
}

}  // namespace

std::vector<BatchItem> PlanDelivery(const FileSystem& files, const std::vector<Text>& sources,
                                    TextView folder, SheetType type) {
  const Text base = drive_path::AsTidyFolder(folder);
  UniqueNames stems;
  std::vector<BatchItem> items = ListSources(files, sources);
  for (BatchItem& item : items) {
    if (item.refused) continue;
    item.destination =
        base + stems.Take(drive_path::Stem(item.source)) + SheetExtension(item.source, type);
  }
  return items;
}

}  // namespace koris
