#pragma once
// A folder list: the ancestors of the current folder, the folder itself, then its subfolders;
// a double-click (or Enter) opens the folder under the pointer.
#include <QListWidget>
#include <functional>

#include "platform/file_system.h"

namespace koris {

class FolderList : public QListWidget {
 public:
  FolderList(const FileSystem& files, QWidget* parent);

  // Raised whenever the shown folder changes, by the user or by SetFolder.
  void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  // Drive form: "C:\" for a drive root, "C:\A\B" below it.
  const Text& Folder() const { return folder_; }
  // Shows the folder; raises the change when it differs from the shown one.
  void SetFolder(const Text& folder);

 private:
  void Fill();
  void AddEntry(const Text& name, const Text& path, int depth);

  const FileSystem& files_;
  Text folder_;
  std::function<void()> onChange_;
};

// The folder a name inside folder has: one "\" between them, also after a drive root.
Text JoinFolder(TextView folder, TextView name);

}  // namespace koris
