#pragma once
// A file list: the files of one folder that match a pattern, letter case ignored.
#include <QListWidget>

#include "platform/file_system.h"

namespace koris {

class FileList : public QListWidget {
 public:
  FileList(const FileSystem& files, QWidget* parent);

  void SetPattern(TextView pattern);
  // Shows the matching files of the folder (drive form).
  void SetFolder(TextView folder);

 private:
  void Fill();

  const FileSystem& files_;
  Text pattern_ = u"*.*";
  Text folder_;
};

}  // namespace koris
