#include "conversion/validate_path.h"

#include "platform/codec.h"
#include "run/messages.h"
#include "text/drive_path.h"
#include "text/fields.h"

namespace koris {
namespace {

// A folder name passes when it has no dot, or at most eight characters before its only dot and
// at most three bytes after it (each double-byte character counts one byte more).
bool FolderNameAcceptable(TextView name) {
  const std::size_t dot = name.find(u'.');
  if (dot == TextView::npos) return true;
  const int dotPosition = static_cast<int>(dot) + 1;
  if (dotPosition > 9) return false;
  if (AnsiByteLen(name) > dotPosition + 3) return false;
  return name.find(u'.', dot + 1) == TextView::npos;
}

}  // namespace

bool ValidatePath(Text& path, DriveTable& drives, MessageBoxes& boxes) {
  path = TrimSpaces(path);
  if (AnsiMidBytes(path, 2, 1) != u":") {
    boxes.ShowMessage(messages::kBadDrive, BoxKind::Information, std::nullopt);
    return false;
  }
  if (path.find_first_of(u"*? ") != Text::npos) return false;
  // The folder names go into CNT.TXT in code page 932: one it has no form for would be written
  // as a substitute that names no folder.
  if (DecodeCp932(EncodeCp932(path)) != path) return false;
  if (path.size() > 2 && path[2] != u'\\') path.insert(2, 1, u'\\');
  if (!drives.IsReady(path[0])) return false;
  path = drive_path::AsFolder(path);
  if (path.size() == 3 && path.ends_with(u":\\")) return true;
  if (path.find(u"\\\\") != Text::npos) return false;

  // Each name between backslashes, from the one after the root's backslash to the last one.
  std::size_t start = 2;
  while (start + 1 < path.size()) {
    const std::size_t next = path.find(u'\\', start + 1);
    if (!FolderNameAcceptable(TextView(path).substr(start + 1, next - start - 1))) return false;
    start = next;
  }
  return true;
}

}  // namespace koris
