/*
 * Opens the data file for a stage, decoding the source once per context.
 */
#include "conversion/run_context.h"

namespace koris {

DataFile RunContext::OpenDataFile() {
  // Later calls share the decoded lines, each with a fresh reader.
  if (!sourceLines) {
    sourceLines =
        std::make_shared<const TextLines>(TextLines::FromBytes(Files().ReadBytes(sourcePath)));
  }
  return DataFile(sourcePath, sourceLines);
}

}  // namespace koris
