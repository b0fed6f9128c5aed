#include "run/output_files.h"

namespace koris {
namespace {

struct OutputOfSection {
  const char16_t* name;
  char16_t section;
};

// In the order of OutputFileId.
constexpr std::array<OutputOfSection, kOutputFiles.size()> kNames = {{{u"CNT.TXT", u'Z'},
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

TextView FileNameOf(OutputFileId id) { return kNames[IndexOf(id)].name; }

char16_t SectionOf(OutputFileId id) { return kNames[IndexOf(id)].section; }

}  // namespace koris
