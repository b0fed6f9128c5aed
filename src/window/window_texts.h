#pragma once
// The texts only the window shows: its boxes' title, its menu entries and the titles and lines of
// its dialogs.
#include <cstddef>

#include "platform/text.h"

namespace koris::window_texts {

inline constexpr char16_t kApplicationTitle[] = u"koris2nv";

// The line in the message frame after a run that registered soil names; it opens their list,
// titled kRegisteredTitle.
Text RegisteredCount(std::size_t count);
inline constexpr char16_t kRegisteredTitle[] = u"登録した土質名";

// The check from File1's context menu, and its report's title.
inline constexpr char16_t kCheckEntry[] = u"変換前の確認…";
Text CheckTitle(TextView source);

}  // namespace koris::window_texts
