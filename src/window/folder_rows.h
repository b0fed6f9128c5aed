#pragma once
// What a folder list shows for one folder: its ancestors from the drive root down, the folder
// itself, then its subfolders, each a level deeper than the one above it.
#include <vector>

#include "platform/text.h"

namespace koris {

struct FolderRow {
  Text name;  // "C:\" for the root, the folder's own name below it
  Text path;  // drive form, the folder this row opens
  int depth;  // 0 for the root
};

struct FolderRows {
  std::vector<FolderRow> rows;
  std::size_t open;  // the row of the folder itself
};

// folder in drive form ("C:\" or "C:\A\B"); subfolders are the names of its subfolders.
FolderRows RowsOfFolder(const Text& folder, const std::vector<Text>& subfolders);

// The row as a list shows it: two spaces of indent per level.
Text RowText(const FolderRow& row);

}  // namespace koris
