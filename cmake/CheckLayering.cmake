cmake_minimum_required(VERSION 3.25)
# Fails when a file of src/FOLDER includes a header of a folder outside ALLOWED; text/text.h, the
# program's string type, is allowed everywhere. FILES and ALLOWED come with "|" between their
# items.
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
  list(REMOVE_ITEM includes "#include \"text/text.h\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
    if(NOT included IN_LIST ALLOWED)
      message(FATAL_ERROR "${file}: src/${FOLDER} may not include src/${included} "
                          "(it may include: ${ALLOWED})")
    endif()
  endforeach()
endforeach()
