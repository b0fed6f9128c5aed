#pragma once
// Paths in drive form ("C:\LOGS\B-12.jdf"), as the runs and the window hold them: cut into their
// name, stem and folder, and put together again. Which characters end a name is the caller's
// choice, as each has always cut its paths.
#include "platform/text.h"

namespace koris::drive_path {

// What ends a folder's name: "\" alone; "\" and "/", as Windows takes both; and also a drive's
// ":", as in "C:B-12.jdf".
inline constexpr TextView kBackslash = u"\\";
inline constexpr TextView kSlashes = u"\\/";
inline constexpr TextView kSlashesAndDrive = u"\\/:";

// What follows the last separator: "B-12.jdf"; the whole path without one, nothing after one at
// its end.
TextView Name(TextView path, TextView separators = kSlashes);
// The name without its extension, from its last ".": "B-12".
TextView Stem(TextView path, TextView separators = kSlashes);
// Up to the last separator and with it: "C:\LOGS\"; nothing without one.
TextView Folder(TextView path, TextView separators = kSlashes);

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
