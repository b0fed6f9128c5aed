#include "run/run_context.h"

namespace koris {

DataFile RunContext::OpenDataFile() {
  if (!sourceText) sourceText = std::make_shared<const DataFileText>(Files(), sourcePath);
  return DataFile(sourcePath, sourceText);
}

}  // namespace koris
