#include "window/folder_rows.h"

#include "text/drive_path.h"

namespace koris {

FolderRows RowsOfFolder(const Text& folder, const std::vector<Text>& subfolders) {
  FolderRows shown;
  // "C:\A\B": the root "C:\", then "A" and "B" one level deeper each.
  const std::size_t rootEnd = folder.find(u'\\');
  Text path = folder.substr(0, rootEnd == Text::npos ? folder.size() : rootEnd) + u'\\';
  shown.rows.push_back({path, path, 0});
  int depth = 0;
  std::size_t start = rootEnd == Text::npos ? folder.size() : rootEnd + 1;
  while (start < folder.size()) {
    std::size_t end = folder.find(u'\\', start);
    if (end == Text::npos) end = folder.size();
    const Text name = folder.substr(start, end - start);
    if (!name.empty()) {
      path = drive_path::Joined(path, name);
      shown.rows.push_back({name, path, ++depth});
    }
    start = end + 1;
  }
  shown.open = shown.rows.size() - 1;
  for (const Text& name : subfolders)
    shown.rows.push_back({name, drive_path::Joined(folder, name), depth + 1});
  return shown;
}

Text RowText(const FolderRow& row) {
  return Text(static_cast<std::size_t>(row.depth) * 2, u' ') + row.name;
}

}  // namespace koris
