#include "run/run_report.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace koris {
namespace {

struct OutputOfSection {
  const char16_t* file;
  char16_t section;
};

constexpr std::array<OutputOfSection, 11> kOutputs = {{{u"CNT.TXT", u'Z'},
                                                       {u"Titl01.txt", u'Z'},
                                                       {u"Titl02.txt", u'Z'},
                                                       {u"X1.TXT", u'A'},
                                                       {u"X3.TXT", u'A'},
                                                       {u"X5.TXT", u'C'},
                                                       {u"X12.TXT", u'K'},
                                                       {u"X6.TXT", u'E'},
                                                       {u"X7.TXT", u'G'},
                                                       {u"N8.TXT", u'H'},
                                                       {u"N9.TXT", u'W'}}};

}  // namespace

RunReport RunReport::Begun(Text source, Text destination, bool checkOnly) {
  RunReport report;
  report.checkOnly = checkOnly;
  report.source = std::move(source);
  report.destination = std::move(destination);
  for (const OutputOfSection& output : kOutputs) {
    report.outputs.push_back({output.file, output.section});
  }
  return report;
}

const OutputReport& RunReport::Output(TextView file) const {
  for (const OutputReport& output : outputs) {
    if (output.file == file) return output;
  }
  throw std::logic_error("no such output file");
}

OutputReport& RunReport::Output(TextView file) {
  return const_cast<OutputReport&>(std::as_const(*this).Output(file));
}

}  // namespace koris
