cmake_minimum_required(VERSION 3.25)
# Runs cmake/CheckLayering.cmake on one small file per form of include, as a file of src/layers
# (which builds on run, text and platform) would hold it: the allowed forms pass, every other
# form fails. Called with -DCHECK=<the check> -DSCRATCH=<a folder of its own>.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(allowed "layers|run|text|platform")
set(internal "platform/native_names.h|platform/codepage.h")

function(expect outcome name content)
  cmake_parse_arguments(PARSE_ARGV 3 arg "SYSTEM_HEADERS" "" "")
  set(file ${SCRATCH}/${name})
  file(WRITE ${file} "${content}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDER=layers "-DALLOWED=${allowed}" "-DFILES=${file}"
                          "-DINTERNAL=${internal}" "-DHEADERS=nlohmann/json.hpp"
                          "-DSYSTEM_HEADERS=${arg_SYSTEM_HEADERS}" -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE said)
  if(outcome STREQUAL "pass" AND NOT result EQUAL 0)
    message(SEND_ERROR "${name} was refused: ${said}")
  elseif(outcome STREQUAL "fail" AND result EQUAL 0)
    message(SEND_ERROR "${name} passed: ${content}")
  endif()
endfunction()

expect(pass own.cpp "#include \"layers/layer_stage.h\"")
expect(pass lower.cpp "#include \"run/run_context.h\"\n#include \"platform/file_system.h\"")
expect(pass standard.cpp "#include <vector>\n#include <string_view>\n#include <cerrno>")
expect(pass named_library.cpp "#include <nlohmann/json.hpp>")
expect(pass system_where_allowed.cpp "#include <windows.h>\n#include <QWidget>" SYSTEM_HEADERS)

expect(fail relative.cpp "#include \"../cli/cli_options.h\"")
expect(fail dot.cpp "#include \"./layer_stage.h\"")
expect(fail bare.cpp "#include \"layer_stage.h\"")
expect(fail absolute.cpp "#include \"/usr/include/stdio.h\"")
expect(fail higher.cpp "#include \"cli/cli_options.h\"")
expect(fail indented.cpp "  #include \"cli/cli_options.h\"")
expect(fail spaced.cpp "#  include \"window/form1_view.h\"")
expect(fail internal.cpp "#include \"platform/native_names.h\"")
expect(fail dirent.cpp "#include <dirent.h>")
expect(fail dlfcn.cpp "#include <dlfcn.h>")
expect(fail shlobj.cpp "#include <shlobj.h>")
expect(fail qt_module.cpp "#include <QtWidgets/QWidget>")
expect(fail qt_class.cpp "#include <QWidget>")
expect(fail sys.cpp "#include <sys/stat.h>")
expect(fail macro.cpp "#define HEADER \"cli/cli_options.h\"\n#include HEADER")

