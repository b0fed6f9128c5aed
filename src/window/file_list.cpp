#include "window/file_list.h"

#include "platform/file_error.h"
#include "window/qt_text.h"

namespace koris {

FileList::FileList(const FileSystem& files, QWidget* parent) : QListWidget(parent), files_(files) {}

void FileList::SetPattern(TextView pattern) {
  pattern_ = Text(pattern);
  Fill();
}

void FileList::SetFolder(TextView folder) {
  folder_ = Text(folder);
  Fill();
}

void FileList::Fill() {
  clear();
  if (folder_.empty()) return;
  try {
    for (const Text& name : files_.ListFiles(folder_, pattern_)) addItem(ToQString(name));
  } catch (const FileError&) {
    // A folder that cannot be listed offers no files.
  }
}

}  // namespace koris
