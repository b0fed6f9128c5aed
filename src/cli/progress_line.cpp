#include "cli/progress_line.h"

#include <ostream>
#include <string>

#include "conversion/batch_text.h"
#include "platform/codec.h"

namespace koris::cli {

void ProgressLine::Show(std::size_t index, std::size_t total, TextView source) {
  if (!shown_) return;
  Clear();
  const std::string line = EncodeUtf8(batch_text::Progress(index, total, source));
  err_ << line << std::flush;
  width_ = line.size();
}

void ProgressLine::Clear() {
  if (!shown_ || width_ == 0) return;
  err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

}  // namespace koris::cli
