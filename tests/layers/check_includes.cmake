# Fails when a file includes something its layer must not know of:
# - the Qt-free code includes no Qt header and no header of the Qt side. What
#   is Qt-free is read from the build itself: every file of a library that
#   links neither Qt nor a library that does (a header goes with the source
#   of its name; a header of none is Qt-free), in frame/, heapview/ and the
#   structures' folders; platform/ and viewer/ are the Qt side;
# - platform/ is generic: it includes none of the programs' own folders;
# - frame/ is the bottom layer;
# - the heap view includes nothing of any structure, nor of lessons;
# - lessons/ includes nothing of any structure nor of the program body: a
#   lesson names the main window's buttons, nothing more;
# - the structures know nothing of the heap view: the files of a library of
#   theirs that does not link the heap view's model (and the headers of no
#   library) include nothing of heapview/.
# usage: cmake -DSOURCE_DIR=<project root> -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)

set(layers frame heapview lists trees containers)

# Every library of the layers, with its folder, its sources and what it links.
set(libraries "")
foreach(layer ${layers})
  file(GLOB_RECURSE lists "${SOURCE_DIR}/${layer}/CMakeLists.txt")
  foreach(list ${lists})
    get_filename_component(dir "${list}" DIRECTORY)
    file(READ "${list}" text)
    string(REGEX REPLACE "#[^\n]*" "" text "${text}")
    # A plugin the programs load (cmake/ViewerPlugin.cmake) is read as a library.
    string(REGEX REPLACE "add_viewer_plugin\\(([A-Za-z0-9_]+)" "add_library(\\1 STATIC" text "${text}")
    string(REGEX MATCHALL "add_library\\([A-Za-z0-9_]+ +STATIC[^)]*\\)" added "${text}")
    foreach(library ${added})
      string(REGEX REPLACE "add_library\\(([A-Za-z0-9_]+) +STATIC([^)]*)\\)" "\\1" name "${library}")
      string(REGEX REPLACE "add_library\\(([A-Za-z0-9_]+) +STATIC([^)]*)\\)" "\\2" sources "${library}")
      string(REGEX MATCHALL "[A-Za-z0-9_./]+\\.cpp" sources "${sources}")
      list(APPEND libraries ${name})
      set(dir_${name} "${dir}")
      set(sources_${name} ${sources})
    endforeach()
    string(REGEX MATCHALL "target_link_libraries\\([A-Za-z0-9_]+[^)]*\\)" linked "${text}")
    foreach(link ${linked})
      string(REGEX REPLACE "target_link_libraries\\(([A-Za-z0-9_]+)([^)]*)\\)" "\\1" name "${link}")
      string(REGEX REPLACE "target_link_libraries\\(([A-Za-z0-9_]+)([^)]*)\\)" "\\2" links "${link}")
      string(REGEX MATCHALL "[A-Za-z0-9_:]+" links "${links}")
      list(APPEND links_${name} ${links})
    endforeach()
  endforeach()
endforeach()
if(NOT "heapview_model" IN_LIST libraries OR NOT "heapview" IN_LIST libraries)
  message(FATAL_ERROR "Found no libraries of the heap view: the reading of the CMakeLists.txt no longer matches them")
endif()

# closure(<out> <seed regex>): the libraries that link what matches the seed,
# directly or through another such library.
function(closure out seed)
  set(found "")
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(name ${libraries})
      if(name IN_LIST found)
        continue()
      endif()
      foreach(link ${links_${name}})
        if(link MATCHES "${seed}" OR link IN_LIST found)
          list(APPEND found ${name})
          set(changed TRUE)
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
closure(qt_libraries "^(Qt6::.*|platform|viewer)$")
closure(view_libraries "^heapview_model$")

# The library of each file: its own source, or the source of its name.
foreach(name ${libraries})
  foreach(source ${sources_${name}})
    get_filename_component(source "${dir_${name}}/${source}" ABSOLUTE)
    string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
    set("library_of_${source}" ${name})
    set("library_of_${header}" ${name})
  endforeach()
endforeach()

# The headers of the Qt side, as an include names them.
set(qt_headers "")
foreach(name ${qt_libraries})
  foreach(source ${sources_${name}})
    get_filename_component(source "${dir_${name}}/${source}" ABSOLUTE)
    string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
    file(RELATIVE_PATH header "${SOURCE_DIR}" "${header}")
    list(APPEND qt_headers "\"${header}\"")
  endforeach()
endforeach()

set(violations "")
# check(<rule> <files> <forbidden include regex> [forbidden includes...]): a file that includes what the regex
# matches, or one of the forbidden includes, breaks the rule.
function(check rule files forbidden)
  foreach(path ${files})
    file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" included "${line}")
      string(STRIP "${included}" included)
      if(included MATCHES "${forbidden}" OR included IN_LIST ARGN)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
        set(violations "${violations}\n  ${relative}: ${included} (${rule})")
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

# files_of(<out> <folders...>): the sources and headers under the folders.
function(files_of out)
  set(found "")
  foreach(folder ${ARGN})
    file(GLOB_RECURSE more "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

files_of(layer_files ${layers})
set(qt_free "")
set(structure_code "")
foreach(path ${layer_files})
  set(library "${library_of_${path}}")
  if(NOT library OR NOT library IN_LIST qt_libraries)
    list(APPEND qt_free "${path}")
  endif()
  if(path MATCHES "/(lists|trees|containers)/" AND (NOT library OR NOT library IN_LIST view_libraries))
    list(APPEND structure_code "${path}")
  endif()
endforeach()
list(LENGTH qt_free count)
if(count EQUAL 0 OR NOT "${SOURCE_DIR}/heapview/model/replay.h" IN_LIST qt_free)
  message(FATAL_ERROR "Found no Qt-free code to check")
endif()

check("Qt-free code" "${qt_free}" "^(<Q[A-Za-z]*>|<Qt[A-Za-z]*/|\"platform/|\"viewer/)" ${qt_headers})
files_of(platform_files platform)
check("the platform layer is generic" "${platform_files}" "^\"(frame|heapview|lessons|viewer|lists|trees|containers|programs)/")
files_of(frame_files frame)
check("frame/ is the bottom layer" "${frame_files}" "^\"(heapview|lessons|viewer|lists|trees|containers)/")
files_of(view_files heapview)
check("the heap view knows no structure" "${view_files}" "^\"(lists|trees|containers|programs|lessons)/")
files_of(lesson_files lessons)
check("lessons know no structure" "${lesson_files}" "^\"(lists|trees|containers|programs|viewer)/")
check("structures know nothing of the heap view" "${structure_code}" "^\"heapview/")

if(violations)
  message(FATAL_ERROR "Includes that cross a layer:${violations}")
endif()
message(STATUS "Every layer includes only what it may.")
