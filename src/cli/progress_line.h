#pragma once
// With several files and a person watching stderr: "[12/120] B-12.jdf", each line over the last.
#include <cstddef>
#include <iosfwd>

#include "platform/text.h"

namespace koris::cli {

class ProgressLine {
 public:
  ProgressLine(bool shown, std::ostream& err) : shown_(shown), err_(err) {}
  ~ProgressLine() { Clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // The file in hand, counted from 0.
  void Show(std::size_t index, std::size_t total, TextView source);
  // Takes the line away before anything else goes out, so no message lands behind it.
  void Clear();

 private:
  bool shown_;
  std::ostream& err_;
  std::size_t width_ = 0;
};

}  // namespace koris::cli
