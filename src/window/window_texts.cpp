#include "window/window_texts.h"

#include "run/messages.h"

namespace koris::window_texts {

Text RegisteredCount(std::size_t count) {
  return u"土質名を " + messages::Number(static_cast<long long>(count)) + u" 件登録しました…";
}

Text CheckTitle(TextView source) { return u"変換前の確認: " + Text(source); }

}  // namespace koris::window_texts
