#pragma once
// A report to read: a modal dialog with its lines in a read-only text and a button that closes it.
#include <windows.h>

#include <vector>

#include "platform/text.h"

namespace koris {

void ShowReportDialog(HINSTANCE instance, HWND owner, TextView title,
                      const std::vector<Text>& lines);

}  // namespace koris
