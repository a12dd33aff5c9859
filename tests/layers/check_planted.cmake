# The layer checks catch what they are for: on a copy of the sources, each
# planted leak below fails its check, and the copy without it passes.
# usage: cmake -DSOURCE_DIR=<project root> -DWORK_DIR=<scratch folder> -P check_planted.cmake
cmake_minimum_required(VERSION 3.25)

set(copy "${WORK_DIR}/planted")
set(checks "${SOURCE_DIR}/tests/layers")

# run(<check> <expect failure>): runs a check on the copy.
function(run check fail what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy} -P ${checks}/${check}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(fail AND status EQUAL 0)
    message(FATAL_ERROR "${check} passed ${what}")
  elseif(NOT fail AND NOT status EQUAL 0)
    message(FATAL_ERROR "${check} failed on the sources as they are:\n${out}")
  endif()
endfunction()

# plant(<check> <file> <line>): appends the line to a fresh copy's file and expects the check to fail.
function(plant check file line)
  file(REMOVE_RECURSE "${copy}")
  foreach(folder frame heapview lessons lists trees containers platform viewer)
    file(COPY "${SOURCE_DIR}/${folder}" DESTINATION "${copy}")
  endforeach()
  run(${check} FALSE "")
  file(APPEND "${copy}/${file}" "\n${line}\n")
  run(${check} TRUE "with ${line} in ${file}")
endfunction()

plant(check_structure_names.cmake heapview/model/snapshot.h "enum class WorkKind { CallStack, CellStack, CellQueue };")
plant(check_structure_names.cmake heapview/picture/trees.cpp "int Left = 0;")
plant(check_structure_names.cmake heapview/window/page.cpp "const char* planted = \"TWorkCell\";")
plant(check_includes.cmake heapview/model/replay.h "#include <QString>")
plant(check_includes.cmake heapview/picture/layout.cpp "#include \"heapview/window/page.h\"")
plant(check_includes.cmake heapview/model/model.cpp "#include \"trees/bst.h\"")
plant(check_includes.cmake trees/bst.h "#include \"heapview/model/replay.h\"")
plant(check_includes.cmake lessons/lesson_player.cpp "#include \"trees/tree_window.h\"")
plant(check_includes.cmake heapview/window/view_window.cpp "#include \"lessons/lesson.h\"")
file(REMOVE_RECURSE "${copy}")
message(STATUS "Each planted leak fails its check.")
