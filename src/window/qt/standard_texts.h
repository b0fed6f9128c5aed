#pragma once
// The texts Qt itself draws (the Yes and No of a question box, the OK of a message box) in
// Japanese, as every other text of the program is.
class QCoreApplication;

namespace koris {

// Installs Qt's own Japanese translation into the application; false when it is not installed
// on this system, and Qt's English texts stay.
bool UseJapaneseStandardTexts(QCoreApplication& application);

}  // namespace koris
