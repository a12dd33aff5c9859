# Fails when a file includes something its layer must not know of:
# - the Qt-free code (frame/, the heap view's model, each structure and its
#   shape) includes no Qt header and no header of the Qt side (platform/,
#   viewer/, a *_window.h, *_widget.h, *_page.h or *_export.h: windows,
#   widgets, the view's pages and the writers of pictures);
# - platform/ is generic: it includes none of the programs' own folders;
# - frame/ is the bottom layer, and the structures know nothing of the heap view
#   (only their shapes, windows and comparisons do).
# usage: cmake -DSOURCE_DIR=<project root> -P check_includes.cmake

set(qt_side_files "(_window|_widget|_page|_export)\\.(h|cpp)$")
set(qt_or_qt_side "^(<Q[A-Za-z]*>|<Qt[A-Za-z]*/|\"platform/|\"viewer/|\"[^\"]*(_window|_widget|_page|_export)\\.h\")")

# check(<rule> <forbidden include regex> <skip file regex> <folders...>)
set(violations "")
function(check rule forbidden skip)
  foreach(folder ${ARGN})
    file(GLOB files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(path ${files})
      if(skip AND path MATCHES "${skip}")
        continue()
      endif()
      file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include")
      foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" included "${line}")
        if(included MATCHES "${forbidden}")
          file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
          set(violations "${violations}\n  ${relative}: ${included} (${rule})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

check("Qt-free code" "${qt_or_qt_side}" "${qt_side_files}" frame heapview lists trees containers)
check("the platform layer is generic"
      "^\"(frame|heapview|viewer|lists|trees|containers|programs)/" "" platform)
check("frame/ is the bottom layer" "^\"(heapview|viewer|lists|trees|containers)/" "" frame)
check("structures know nothing of the heap view" "^\"heapview/" "(_shape|_window|_comparison)\\.(h|cpp)$"
      lists trees containers)

if(violations)
  message(FATAL_ERROR "Includes that cross a layer:${violations}")
endif()
message(STATUS "Every layer includes only what it may.")
