#include "run/run_report.h"

#include <utility>

namespace koris {

RunReport RunReport::Begun(Text source, Text destination, bool checkOnly) {
  RunReport report;
  report.checkOnly = checkOnly;
  report.source = std::move(source);
  report.destination = std::move(destination);
  for (const OutputFileId id : kOutputFiles) report.outputs[IndexOf(id)].id = id;
  return report;
}

}  // namespace koris
