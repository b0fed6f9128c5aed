#pragma once
// A fault that ends the run with one message box.
#include <exception>

#include "platform/file_error.h"
#include "text/text.h"

namespace koris {

struct RunFault : std::exception {
  explicit RunFault(Text text) : message(std::move(text)) {}
  const char* what() const noexcept override { return "run fault"; }
  Text message;
};

}  // namespace koris
