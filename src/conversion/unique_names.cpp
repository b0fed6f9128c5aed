#include "conversion/unique_names.h"

#include <algorithm>

#include "platform/ascii.h"
#include "text/digits.h"

namespace koris {
namespace {

Text CaseFolded(TextView name) {
  Text folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](char16_t c) { return AsciiUpper(c); });
  return folded;
}

}  // namespace

Text UniqueNames::Take(TextView name) {
  Text taken(name);
  for (int n = 2; std::find(taken_.begin(), taken_.end(), CaseFolded(taken)) != taken_.end(); ++n) {
    taken = Text(name) + u'~' + Digits(n);
  }
  taken_.push_back(CaseFolded(taken));
  return taken;
}

}  // namespace koris
