#pragma once
// Text and QString both hold UTF-16, so the window hands text across unit for unit.
#include <QString>

#include "platform/text.h"

namespace koris {

inline QString ToQString(TextView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text FromQString(const QString& text) { return text.toStdU16String(); }

}  // namespace koris
