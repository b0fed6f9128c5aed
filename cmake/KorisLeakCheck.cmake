# The leak checker's hooks (leak_check_hooks.cpp) in every program of the sanitized build: the
# tests, the fuzz targets and the command line the tests start as a child process. Included only
# when KORIS_SANITIZE is on, after every program is defined, so no shipped build links them.
add_library(koris_leak_check_hooks OBJECT ${CMAKE_CURRENT_LIST_DIR}/leak_check_hooks.cpp)
koris_warnings(koris_leak_check_hooks)

function(koris_link_leak_check_hooks directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE koris_leak_check_hooks)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    koris_link_leak_check_hooks(${subdirectory})
  endforeach()
endfunction()

koris_link_leak_check_hooks(${PROJECT_SOURCE_DIR})
