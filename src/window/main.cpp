// koris2nv: the window.
#include <QApplication>

#include "window/desktop_program.h"
#include "window/standard_texts.h"

// Applies Japanese standard texts and starts the program; a failed start returns 1, else Qt's loop
// runs its window.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  koris::UseJapaneseStandardTexts(app);
  koris::DesktopProgram program;
  if (!program.Start()) return 1;
  program.Window().show();
  return QApplication::exec();
}
