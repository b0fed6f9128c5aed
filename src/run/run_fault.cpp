#include "run/run_fault.h"

#include "run/messages.h"

namespace koris {

RunProblem FileProblem(const FileError& error) {
  return {messages::FileFailure(error), error.path};
}

}  // namespace koris
