cmake_minimum_required(VERSION 3.25)
# Fails when a file of src/FOLDER includes what its place in the layering does not allow. Every
# "#include" line counts, however it is indented or spaced:
# - a quoted include names its header from src/, as "folder/name.h": a path with "." or "..",
#   an absolute one or a bare name is refused, whatever it would reach;
# - the header's folder must be FOLDER or one of ALLOWED (a folder inside another, such as
#   window/qt, is a folder of its own);
# - a header listed in INTERNAL ("folder/name.h") is for its own folder only;
# - an include in angle brackets is the C++ standard library (a lower-case name without a dot or a
#   slash) or one of HEADERS; anything else (the operating system's, a toolkit's, another
#   library's) only where SYSTEM_HEADERS is true;
# - any other form of include (a macro, a broken line) is refused.
# FILES, ALLOWED, INTERNAL and HEADERS come with "|" between their items.
foreach(list FILES ALLOWED INTERNAL HEADERS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
string(JOIN ", " allowed_folders ${ALLOWED})

function(refuse file line)
  string(CONCAT why ${ARGN})
  message(FATAL_ERROR "${file}: \"${line}\": ${why}")
endfunction()

foreach(file IN LISTS FILES)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" named "${line}")
    if(named MATCHES "^\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "(^|/)\\.\\.?(/|$)" OR header MATCHES "^/" OR header MATCHES "\\\\")
        refuse(${file} "${line}" "name the header from src/, as \"folder/name.h\"")
      endif()
      if(NOT header MATCHES "/")
        refuse(${file} "${line}" "name the header with its folder, as \"${FOLDER}/${header}\"")
      endif()
      string(REGEX REPLACE "/[^/]+$" "" included "${header}")
      if(NOT included STREQUAL FOLDER AND NOT included IN_LIST ALLOWED)
        refuse(${file} "${line}"
               "src/${FOLDER} may not include src/${included} (it may include: ${allowed_folders})")
      endif()
      if(NOT included STREQUAL FOLDER AND header IN_LIST INTERNAL)
        refuse(${file} "${line}" "${header} is internal to src/${included}; use its public headers")
      endif()
    elseif(named MATCHES "^<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(NOT SYSTEM_HEADERS AND NOT header MATCHES "^[a-z_]+$" AND NOT header IN_LIST HEADERS)
        refuse(${file} "${line}" "src/${FOLDER} may not include a header of the system, a toolkit "
                                 "or a library it does not name (those are for src/platform and the "
                                 "windows)")
      endif()
    else()
      refuse(${file} "${line}" "an include names its header in quotes or angle brackets")
    endif()
  endforeach()
endforeach()
