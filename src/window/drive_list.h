#pragma once
// A drive list: the letters of the drive table, shown like "c:".
#include <QComboBox>
#include <functional>
#include <vector>

#include "text/text.h"

namespace koris {

class DriveList : public QComboBox {
 public:
  DriveList(const std::vector<char16_t>& letters, QWidget* parent);

  // Raised whenever the shown drive changes, by the user or by SetDrive.
  void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

  char16_t Drive() const;
  // Shows the drive; raises the change when it differs from the shown one.
  void SetDrive(char16_t letter);

 private:
  std::vector<char16_t> letters_;
  std::function<void()> onChange_;
};

}  // namespace koris
