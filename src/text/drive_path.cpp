#include "text/drive_path.h"

namespace koris::drive_path {

TextView Name(TextView path, TextView separators) {
  return path.substr(path.find_last_of(separators) + 1);
}

TextView Stem(TextView path, TextView separators) {
  const TextView name = Name(path, separators);
  return name.substr(0, name.rfind(u'.'));
}

TextView Folder(TextView path, TextView separators) {
  return path.substr(0, path.find_last_of(separators) + 1);
}

TextView WithoutTrailingSeparators(TextView path) {
  while (path.size() > 1 && kSlashes.find(path.back()) != TextView::npos) path.remove_suffix(1);
  return path;
}

Text AsFolder(TextView path) {
  Text folder(path);
  if (!folder.ends_with(u'\\')) folder.push_back(u'\\');
  return folder;
}

Text AsTidyFolder(TextView path) {
  Text folder(WithoutTrailingSeparators(path));
  folder.push_back(u'\\');
  return folder;
}

Text Joined(TextView folder, TextView name) { return AsFolder(folder) + Text(name); }

}  // namespace koris::drive_path
