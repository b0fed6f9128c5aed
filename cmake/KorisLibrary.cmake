# Each folder of src/ is one library (a folder inside another, such as window/qt, is a library of
# its own). It may include its own headers and the public headers of the libraries it links,
# directly or through them; a header a library names INTERNAL is for its own folder. Headers of
# the operating system and of a toolkit (windows.h, unistd.h, Qt's) are for the libraries that say
# SYSTEM_HEADERS: the platform layer and the two windows; another library names the few headers
# of other libraries it includes under HEADERS. cmake/CheckLayering.cmake checks every *.cpp and
# *.h of the folder, main.cpp and both systems' files included, and an include against that order
# fails the build of the library. Of files named *_posix.cpp and *_win32.cpp only those of the
# system built for are compiled.

option(KORIS_WERROR "Treat compiler warnings as errors in the project's own code" OFF)

# The warnings of the project's own code, errors where KORIS_WERROR asks for them.
function(koris_warnings target)
  # C++ only: a program's resource file goes through the resource compiler.
  set(warnings -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  # GCC 12, optimising, reports overlaps that cannot happen inside libstdc++'s string
  # concatenation (its bug 105329); the Windows tests run on the optimised build the setup ships.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND warnings -Wno-restrict)
  endif()
  if(KORIS_WERROR)
    list(APPEND warnings -Werror)
  endif()
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${warnings}>")
endfunction()

# koris_library(NAME [SYSTEM_HEADERS] [LINKS library...] [INTERNAL header...] [HEADERS header...]):
# the library of the calling folder's sources.
function(koris_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SYSTEM_HEADERS" "" "LINKS;INTERNAL;HEADERS")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # Every file is checked, whichever system it is built for.
  set(checked ${sources} ${headers})
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
  endif()

  set(allowed ${folder})
  foreach(link IN LISTS arg_LINKS)
    get_property(reachable GLOBAL PROPERTY KORIS_FOLDERS_${link})
    list(APPEND allowed ${reachable})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY KORIS_FOLDERS_${name} ${allowed})
  set_property(GLOBAL APPEND PROPERTY KORIS_LIBRARIES ${name})
  foreach(header IN LISTS arg_INTERNAL)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "${name}: no internal header ${header} in src/${folder}")
    endif()
    set_property(GLOBAL APPEND PROPERTY KORIS_INTERNAL_HEADERS ${folder}/${header})
  endforeach()
  get_property(internal GLOBAL PROPERTY KORIS_INTERNAL_HEADERS)

  # Lists travel to the check with "|" between items: a command line splits them at ";".
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layering)
  string(REPLACE ";" "|" allowed_arg "${allowed}")
  string(REPLACE ";" "|" files_arg "${checked}")
  string(REPLACE ";" "|" internal_arg "${internal}")
  string(REPLACE ";" "|" headers_arg "${arg_HEADERS}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DALLOWED=${allowed_arg}"
            "-DFILES=${files_arg}" "-DINTERNAL=${internal_arg}" "-DHEADERS=${headers_arg}"
            "-DSYSTEM_HEADERS=${arg_SYSTEM_HEADERS}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMENT "Checking the includes of src/${folder}"
    VERBATIM)

  add_library(${name} STATIC ${sources} ${stamp})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  koris_warnings(${name})
endfunction()
