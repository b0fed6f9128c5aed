#pragma once
// A fault that ends the run with one message box.
#include <exception>

#include "platform/file_error.h"
#include "platform/text.h"
#include "run/run_report.h"

namespace koris {

struct RunFault : std::exception {
  explicit RunFault(Text text, Text faultyFile = {}, char16_t faultySection = 0,
                    long long faultyLine = 0)
      : message(std::move(text)),
        file(std::move(faultyFile)),
        section(faultySection),
        line(faultyLine) {}
  const char* what() const noexcept override { return "run fault"; }
  RunProblem Problem() const { return {message, file, section, line}; }

  Text message;
  Text file;
  char16_t section;
  long long line;
};

// A failed file operation as the run shows it, naming the file.
RunProblem FileProblem(const FileError& error);

}  // namespace koris
