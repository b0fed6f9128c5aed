#pragma once
// An environment variable set, or removed, for one scope and put back as it was after it. For the
// tests of POSIX services only.
#include <cstdlib>
#include <optional>
#include <string>

namespace koris::test {

class ScopedVariable {
 public:
  // Without a value the variable is removed for the scope.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const char* value) const {
    if (value != nullptr) {
      setenv(name_.c_str(), value, 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace koris::test
