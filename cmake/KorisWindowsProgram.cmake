# koris_windows_program(TARGET PROGRAM name MANIFEST template DESCRIPTION_EN text DESCRIPTION_JA text):
# gives a Windows executable what Windows shows of a program: the manifest (from the template in
# packaging/windows/), the version information with the project's version and the descriptions,
# and the icon of cmake/KorisIcon.cmake. PROGRAM names the file the information describes.
function(koris_windows_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;MANIFEST;DESCRIPTION_EN;DESCRIPTION_JA" "")
  set(KORIS_PROGRAM ${arg_PROGRAM})
  set(KORIS_DESCRIPTION_EN ${arg_DESCRIPTION_EN})
  set(KORIS_DESCRIPTION_JA ${arg_DESCRIPTION_JA})
  set(KORIS_ICON ${KORIS_ICON_ICO})
  # Four numbers, as the version information and the manifest's identity have them.
  set(version)
  foreach(part MAJOR MINOR PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
      list(APPEND version 0)
    else()
      list(APPEND version ${PROJECT_VERSION_${part}})
    endif()
  endforeach()
  list(JOIN version "," KORIS_VERSION_COMMAS)
  list(JOIN version "." KORIS_VERSION_QUAD)

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}-program)
  set(KORIS_MANIFEST ${generated}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/${arg_MANIFEST} ${KORIS_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${generated}.rc @ONLY)
  set_source_files_properties(${generated}.rc PROPERTIES
    OBJECT_DEPENDS "${KORIS_MANIFEST};${KORIS_ICON_ICO}")
  target_sources(${target} PRIVATE ${generated}.rc)
  add_dependencies(${target} koris_icon)
endfunction()
