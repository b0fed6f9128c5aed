#pragma once
// Form1 as every toolkit draws it: the title, each control's name, caption and place, the tab
// order and the background. Places are in twips (15 to a pixel) within the control's holder.
#include <array>

namespace koris::form1 {

struct Place {
  const char* name;
  const char16_t* caption;
  const Place* holder;  // nullptr: the window's client area
  int left, top, width, height;
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr char16_t kTitle[] = u"KORIS柱状図Ⅱ -> Nv 変換プログラム";
// Red, green and blue of the background, the frames and the labels.
inline constexpr int kGrey = 192;

inline constexpr Place Picture1{"Picture1", u"", nullptr, 0, 0, 9075, 6495};
inline constexpr Place Label1{"Label1", u"変換元ファイル名：", &Picture1, 240, 360, 2235, 315};
inline constexpr Place Text1{"Text1", u"", &Picture1, 2400, 300, 6255, 405};
inline constexpr Place Label2{"Label2", u"変換先フォルダ名：", &Picture1, 240, 960, 2235, 315};
inline constexpr Place Text2{"Text2", u"", &Picture1, 2400, 900, 6255, 405};
inline constexpr Place Frame1{"Frame1", u"変換元ファイル名選択", &Picture1, 240, 1680, 5175, 2895};
inline constexpr Place File1{"File1", u"", &Frame1, 120, 420, 2415, 2190};
inline constexpr Place Dir1{"Dir1", u"", &Frame1, 2640, 420, 2415, 1530};
inline constexpr Place Drive1{"Drive1", u"", &Frame1, 2640, 2220, 2415, 390};
inline constexpr Place Frame2{"Frame2", u"変換先フォルダ名選択", &Picture1, 5580, 1680, 3135, 2895};
inline constexpr Place Dir2{"Dir2", u"", &Frame2, 180, 420, 2595, 1530};
inline constexpr Place Drive2{"Drive2", u"", &Frame2, 180, 2220, 2595, 390};
inline constexpr Place Frame3{"Frame3", u"メッセージ", &Picture1, 240, 4740, 8475, 675};
inline constexpr Place Label3{"Label3", u"", &Frame3, 180, 240, 8175, 315};
// Not one of the designed controls: shown only after a run that registered soil names, on the
// free right-hand part of Label3's row.
inline constexpr Place Registered{"Registered", u"", &Frame3, 4680, 210, 3675, 375};
// Not one of the designed controls either: the progress of several files, at the right end of the
// same row, where the registered line is hidden while they convert. It leaves Label3 room for its
// busy text and the file in hand ("[123/300] B-123.jdf").
inline constexpr Place Progress{"Progress", u"", &Frame3, 6240, 240, 2115, 315};
inline constexpr Place Command1{"Command1", u"実  行", &Picture1, 2520, 5580, 1935, 555};
inline constexpr Place Command2{"Command2", u"終  了", &Picture1, 5160, 5580, 2055, 555};

// The client area.
inline constexpr int kWidth = Picture1.width;
inline constexpr int kHeight = Picture1.height;

inline constexpr std::array<const Place*, 10> kTabOrder = {
    &Picture1, &Dir1, &Drive1, &File1, &Dir2, &Drive2, &Command1, &Command2, &Text1, &Text2};

// Twips to pixels.
constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

// The place within the client area, in twips: the holders' places added up.
constexpr Place InClientArea(const Place& place) {
  Place within = place;
  for (const Place* holder = place.holder; holder != nullptr; holder = holder->holder) {
    within.left += holder->left;
    within.top += holder->top;
  }
  within.holder = nullptr;
  return within;
}

}  // namespace koris::form1
