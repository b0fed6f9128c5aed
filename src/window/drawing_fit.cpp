#include "window/drawing_fit.h"

#include <algorithm>

namespace koris {

ScrollBars BarsNeeded(PixelSize content, PixelSize room, PixelSize bars) {
  bool down = content.height > room.height;
  const bool across = content.width > room.width - (down ? bars.width : 0);
  down = down || (across && content.height > room.height - bars.height);
  return {across, down};
}

PixelSize PageOf(PixelSize content, PixelSize room, PixelSize bars) {
  const ScrollBars needed = BarsNeeded(content, room, bars);
  return {room.width - (needed.down ? bars.width : 0),
          room.height - (needed.across ? bars.height : 0)};
}

int LargestOffset(int content, int page) { return std::max(0, content - page); }

PixelPoint ShownFrom(PixelPoint scrolled, PixelSize content, PixelSize view) {
  return {content.width < view.width ? -(view.width - content.width) / 2 : scrolled.x, scrolled.y};
}

PixelSize FirstWindowSize(PixelSize whole, PixelSize screen, PixelSize bars) {
  const PixelSize room{screen.width * kScreenTenths / 10, screen.height * kScreenTenths / 10};
  const ScrollBars needed = BarsNeeded(whole, room, bars);
  return {std::min(whole.width + (needed.down ? bars.width : 0), room.width),
          std::min(whole.height + (needed.across ? bars.height : 0), room.height)};
}

}  // namespace koris
