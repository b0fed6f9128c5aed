// koris2nv: the window.
#include <QApplication>

#include "platform/utility_library.h"
#include "window/qt_message_boxes.h"
#include "window/start_up.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  koris::DriveTable drives = koris::DriveTable::FromSettingsFolder(koris::SystemFolder());
  koris::FileSystem files(drives);
  koris::QtMessageBoxes boxes;
  const auto program = koris::Program::Start(files, boxes, koris::ProgramFolder(),
                                             koris::CurrentFolderInDriveForm(drives));
  if (!program) return 1;
  boxes.SetParent(&program->form);
  program->form.show();
  return QApplication::exec();
}
