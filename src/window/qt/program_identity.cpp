#include "window/qt/program_identity.h"

#include <QApplication>
#include <QDirIterator>

// The icon's resource, compiled into this library, made known once; outside any namespace, as Qt
// asks.
static void StartIconResource() {
  static const bool started = [] {
    Q_INIT_RESOURCE(program_icon);
    return true;
  }();
  static_cast<void>(started);
}

namespace koris {

QIcon ProgramIcon() {
  // :/icons/<size>/koris2nv.png, drawn from the SVG at build time (cmake/KorisIcon.cmake).
  StartIconResource();
  QIcon builtIn;
  QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("koris2nv.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (sizes.hasNext()) builtIn.addFile(sizes.next());
  return QIcon::fromTheme(QStringLiteral("koris2nv"), builtIn);
}

void UseProgramIdentity() {
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("koris2nv"));
}

}  // namespace koris
