#include "window/folder_list.h"

#include "platform/file_error.h"
#include "window/qt_text.h"

namespace koris {

namespace {

constexpr int kPathRole = Qt::UserRole;

}  // namespace

Text JoinFolder(TextView folder, TextView name) {
  Text joined(folder);
  if (joined.empty() || joined.back() != u'\\') joined += u'\\';
  joined += name;
  return joined;
}

FolderList::FolderList(const FileSystem& files, QWidget* parent)
    : QListWidget(parent), files_(files) {
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    SetFolder(FromQString(item->data(kPathRole).toString()));
  });
}

void FolderList::SetFolder(const Text& folder) {
  if (folder == folder_) return;
  folder_ = folder;
  Fill();
  if (onChange_) onChange_();
}

void FolderList::AddEntry(const Text& name, const Text& path, int depth) {
  auto* item = new QListWidgetItem(QString(depth * 2, u' ') + ToQString(name), this);
  item->setData(kPathRole, ToQString(path));
}

void FolderList::Fill() {
  clear();
  // "C:\A\B": the root "C:\", then "A" and "B" one level deeper each.
  const std::size_t rootEnd = folder_.find(u'\\');
  Text path = folder_.substr(0, rootEnd == Text::npos ? folder_.size() : rootEnd) + u'\\';
  AddEntry(path, path, 0);
  int depth = 0;
  std::size_t start = rootEnd == Text::npos ? folder_.size() : rootEnd + 1;
  while (start < folder_.size()) {
    std::size_t end = folder_.find(u'\\', start);
    if (end == Text::npos) end = folder_.size();
    const Text name = folder_.substr(start, end - start);
    if (!name.empty()) {
      path = JoinFolder(path, name);
      AddEntry(name, path, ++depth);
    }
    start = end + 1;
  }
  setCurrentRow(count() - 1);
  try {
    for (const Text& name : files_.ListFolders(folder_)) {
      AddEntry(name, JoinFolder(folder_, name), depth + 1);
    }
  } catch (const FileError&) {
    // A folder that cannot be listed shows no subfolders; its ancestors stay reachable.
  }
}

}  // namespace koris
