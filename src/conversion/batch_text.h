#pragma once
// What a batch says of itself, the same in the command line and the window: each file's heading,
// the progress line, and the table at its end.
#include <vector>

#include "conversion/batch_run.h"

namespace koris::batch_text {

// "== C:\LOGS\B-12.jdf -> C:\OUT\B-12": a file's source and its folder.
Text Heading(const BatchItem& item);
// "[12/120] B-12.jdf": the file in hand, counted from 1, by its name.
Text Progress(std::size_t index, std::size_t total, TextView source);
// "2 / 3 件が正常に終了しました。": how many of the files run completed.
Text CompletedLine(const std::vector<BatchRow>& rows);
// The table at the end: a line per file with its folder, its result and the names it registered,
// the problems of all of them by kind, then how many of them completed; a stopped batch says how
// many it left unconverted.
std::vector<Text> Summary(const std::vector<BatchRow>& rows, std::size_t planned);

}  // namespace koris::batch_text
