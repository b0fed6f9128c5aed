// koris2nv: the window.
#include <QApplication>

#include "window/desktop_program.h"
#include "window/qt/program_identity.h"
#include "window/qt/qt_form1.h"
#include "window/qt/qt_message_boxes.h"
#include "window/qt/standard_texts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  koris::UseJapaneseStandardTexts(app);
  koris::UseProgramIdentity();
  koris::QtMessageBoxes boxes;
  koris::QtForm1 form(boxes);
  // Files named on the command line (opened from the file manager, dropped on the icon) are the
  // chosen sources.
  std::vector<std::filesystem::path> sources;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    sources.push_back(std::filesystem::absolute(std::filesystem::path(argument.toStdU16String())));
  }
  koris::DesktopProgram program;
  if (!program.Start(form, sources)) return 1;
  boxes.SetParent(&form);
  form.Attach(program.Presenter());
  return QApplication::exec();
}
