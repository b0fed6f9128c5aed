#pragma once
// The window as the desktop knows the installed program: its icon and its desktop entry.
#include <QIcon>

namespace koris {

// The icon of the desktop's icon theme (the installed koris2nv icon, or one the theme draws),
// else the one built into the program, at every size the icon is drawn.
QIcon ProgramIcon();

// Every window of the application shows the program's icon, and the desktop ties them to
// koris2nv.desktop (on Wayland that is how the task bar finds the icon and the name).
void UseProgramIdentity();

}  // namespace koris
