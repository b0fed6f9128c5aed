#include "window/drive_list.h"

#include <algorithm>

#include "platform/ascii.h"
#include "window/qt_text.h"

namespace koris {

namespace {

Text ShownName(char16_t letter) { return Text{AsciiLower(letter), u':'}; }

}  // namespace

DriveList::DriveList(const std::vector<char16_t>& letters, QWidget* parent)
    : QComboBox(parent), letters_(letters) {
  for (const char16_t letter : letters_) addItem(ToQString(ShownName(letter)));
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (onChange_) onChange_();
  });
}

char16_t DriveList::Drive() const {
  const int index = currentIndex();
  return index < 0 ? u'\0' : letters_[static_cast<std::size_t>(index)];
}

void DriveList::SetDrive(char16_t letter) {
  const auto found = std::find(letters_.begin(), letters_.end(), letter);
  if (found != letters_.end()) setCurrentIndex(static_cast<int>(found - letters_.begin()));
}

}  // namespace koris
