#pragma once
// Where each sheet of a delivery goes: one file per log, named after its source, in one folder.
#include <vector>

#include "conversion/batch_run.h"

namespace koris {

enum class SheetType { Svg, Pdf };

// The logs the sources stand for, listed as a batch lists them (a folder gives its own data
// files and boring exchange files, not its subfolders'), each item's destination its sheet in
// folder: the source's stem with the type's extension, in upper case where the source's own
// extension is ("BED0001.XML" gives "BED0001.PDF", as a delivery names its sheets; "sample.jdf"
// gives "sample.pdf"). A stem an earlier sheet took gets "~2", "~3", ... as a batch's folders do.
std::vector<BatchItem> PlanDelivery(const FileSystem& files, const std::vector<Text>& sources,
                                    TextView folder, SheetType type);

}  // namespace koris
