cmake_minimum_required(VERSION 3.25)
# Fails when a file of src/FOLDER includes a header of a folder outside ALLOWED; text/text.h, the
# program's string type, is allowed everywhere. A header belongs to the folder that holds it, so
# "window/qt/x.h" is of window/qt, not of window. Unless SYSTEM_HEADERS is true, it also fails on
# a header of the operating system or of a toolkit. FILES and ALLOWED come with "|" between their
# items.
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
set(system_header "^#include <(windows|windowsx|commctrl|shellapi|unistd|fcntl|pwd|signal)\\.h>|^#include <(sys|unicode)/|^#include <Q[A-Za-z]+>")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} includes REGEX "^#include \"[a-z_0-9/]+/")
  list(REMOVE_ITEM includes "#include \"text/text.h\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([a-z_0-9/]+)/[^/\"]+\".*" "\\1" included "${line}")
    if(NOT included IN_LIST ALLOWED)
      message(FATAL_ERROR "${file}: src/${FOLDER} may not include src/${included} "
                          "(it may include: ${ALLOWED})")
    endif()
  endforeach()
  if(NOT SYSTEM_HEADERS)
    file(STRINGS ${file} system_includes REGEX "${system_header}")
    if(system_includes)
      list(GET system_includes 0 first)
      message(FATAL_ERROR "${file}: src/${FOLDER} may not include a header of the system or a "
                          "toolkit (${first}); that is for src/platform and the windows")
    endif()
  endif()
endforeach()
