# The program's icon, drawn once from packaging/linux/koris2nv.svg at every size a desktop asks
# for: PNG files for the Linux icon theme and the Qt window's own copy, and on Windows one .ico
# holding them all for the two programs. Target koris_icon makes them; KORIS_ICON_PNGS and
# KORIS_ICON_ICO name them.
set(KORIS_ICON_SIZES 16 24 32 48 64 128 256)
set(KORIS_ICON_DIR ${CMAKE_BINARY_DIR}/icon)
set(svg ${PROJECT_SOURCE_DIR}/packaging/linux/koris2nv.svg)

find_program(KORIS_RSVG_CONVERT rsvg-convert REQUIRED)
set(KORIS_ICON_PNGS)
set(render)
foreach(size IN LISTS KORIS_ICON_SIZES)
  set(png ${KORIS_ICON_DIR}/${size}/koris2nv.png)
  list(APPEND KORIS_ICON_PNGS ${png})
  list(APPEND render COMMAND ${CMAKE_COMMAND} -E make_directory ${KORIS_ICON_DIR}/${size}
                     COMMAND ${KORIS_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg})
endforeach()
add_custom_command(OUTPUT ${KORIS_ICON_PNGS} ${render} DEPENDS ${svg}
                   COMMENT "Drawing the icon at ${KORIS_ICON_SIZES} pixels" VERBATIM)
set(outputs ${KORIS_ICON_PNGS})

if(WIN32)
  # 256 pixels kept as PNG inside the .ico, as Windows since Vista reads it; the smaller ones as
  # bitmaps, which every reader of icons knows.
  find_program(KORIS_ICOTOOL icotool REQUIRED)
  set(KORIS_ICON_ICO ${KORIS_ICON_DIR}/koris2nv.ico)
  set(bitmaps ${KORIS_ICON_PNGS})
  list(FILTER bitmaps EXCLUDE REGEX "/256/")
  add_custom_command(OUTPUT ${KORIS_ICON_ICO}
                     COMMAND ${KORIS_ICOTOOL} -c -o ${KORIS_ICON_ICO} ${bitmaps}
                             --raw=${KORIS_ICON_DIR}/256/koris2nv.png
                     DEPENDS ${KORIS_ICON_PNGS} COMMENT "Making koris2nv.ico" VERBATIM)
  list(APPEND outputs ${KORIS_ICON_ICO})
endif()

add_custom_target(koris_icon DEPENDS ${outputs})
