#include "text/drive_path.h"

#include "platform/ascii.h"

namespace koris::drive_path {
namespace {

constexpr TextView kSeparators = u"\\/";

// Where the name starts: after the last separator, else after the drive the path starts with.
std::size_t NameStart(TextView path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  if (separator != TextView::npos) return separator + 1;
  return path.size() >= 2 && path[1] == u':' && IsAsciiLetter(path[0]) ? 2 : 0;
}

}  // namespace

TextView Name(TextView path) { return path.substr(NameStart(path)); }

TextView Stem(TextView path) {
  const TextView name = Name(path);
  return name.substr(0, name.rfind(u'.'));
}

TextView Folder(TextView path) { return path.substr(0, NameStart(path)); }

TextView WithoutTrailingSeparators(TextView path) {
  while (path.size() > 1 && kSeparators.find(path.back()) != TextView::npos) path.remove_suffix(1);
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
