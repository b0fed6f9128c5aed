#pragma once
// Paths in drive form ("C:\LOGS\B-12.jdf"), as the runs and the window hold them: cut into their
// name, stem and folder, and put together again. A path is cut as Windows cuts it: at "\" and
// "/" alike, and after the drive ("C:") it starts with; a ":" further on belongs to a name, as it
// may on Linux.
#include "platform/text.h"

namespace koris::drive_path {

// What follows the last separator or the drive: "B-12.jdf", also of "C:B-12.jdf"; the whole path
// without either, nothing after a separator at its end.
TextView Name(TextView path);
// The name without its extension, from its last ".": "B-12".
TextView Stem(TextView path);
// What comes before the name: "C:\LOGS\", "C:" of "C:B-12.jdf"; nothing without a separator or
// a drive.
TextView Folder(TextView path);

// The path without the "\" and "/" it ends with; a lone first character stays.
TextView WithoutTrailingSeparators(TextView path);
// The path ending with "\": one is added unless it ends with one already, so "" gives "\".
Text AsFolder(TextView path);
// The "\" and "/" the path ends with made one "\", however many it had: a folder typed with a
// separator at its end or without one is the same folder.
Text AsTidyFolder(TextView path);
// name inside folder: one "\" between them, also after a drive root ("C:\").
Text Joined(TextView folder, TextView name);

}  // namespace koris::drive_path
