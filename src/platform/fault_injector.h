#pragma once
// Seam through which tests make a chosen file operation fail, as root too.
#include <filesystem>

#include "platform/file_error.h"

namespace koris {

class FaultInjector {
 public:
  virtual ~FaultInjector() = default;
  // Asked before each operation; true makes it fail with EIO.
  virtual bool ShouldFail(FileOp op, const std::filesystem::path& native) = 0;
};

}  // namespace koris
