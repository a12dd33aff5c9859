# Fails when heapview/ names a type, field, pointer or operation of one of the
# structures: what the view must know of a structure, the structure's shape
# declares (its record types and their roles, the window's pointers), and the
# operation's code says (its pointers, the label of its calls). An include
# check cannot see such a leak, since a name in a string needs no include.
# usage: cmake -DSOURCE_DIR=<project root> -P check_structure_names.cmake
cmake_minimum_required(VERSION 3.25)

# Every name the structures give: record types, links, the window's and the
# operations' pointers, the labels of calls, and the operations themselves.
set(names "")
set(types "")
foreach(folder lists trees containers)
  file(GLOB files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(path ${files})
    file(READ "${path}" text)
    string(REGEX MATCHALL "struct T[A-Za-z0-9_]+" found "${text}")
    foreach(match ${found})
      string(REGEX REPLACE "^struct " "" type "${match}")
      list(APPEND types "${type}")
    endforeach()
    foreach(pattern "Link\\(\"[A-Za-z_]+\"" "Point\\(\"[A-Za-z_]+\"" "\\.(Holds|Next) = \"[A-Za-z_]+\""
                    "\\{\"[A-Za-z_]+\", &" "OperationCode k[A-Za-z]+\\{\"[A-Za-z_]+[(\" ]" "\"[A-Za-z_]+\"\\};")
      string(REGEX MATCHALL "${pattern}" found "${text}")
      foreach(match ${found})
        string(REGEX REPLACE ".*\"([A-Za-z_]+).*" "\\1" name "${match}")
        string(LENGTH "${name}" length)
        if(length GREATER 1)  # one-letter locals (N, T) are too common to be a leak
          list(APPEND names "${name}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
list(APPEND names ${types})
list(REMOVE_DUPLICATES names)
list(REMOVE_DUPLICATES types)
if(NOT names MATCHES "TBSTNode" OR NOT names MATCHES "Next")
  message(FATAL_ERROR "Found no structure names to look for: the patterns no longer match the structures' code")
endif()

set(violations "")
# flag_words(<text> <forbidden words> <where>): adds each forbidden word of the text to the violations.
function(flag_words text forbidden where)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" words "${text}")
  foreach(word ${words})
    if(word IN_LIST forbidden)
      set(violations "${violations}\n  ${relative}: ${word} ${where}")
    endif()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

file(GLOB files "${SOURCE_DIR}/heapview/*.h" "${SOURCE_DIR}/heapview/*.cpp")
foreach(path ${files})
  # One list item a line: a semicolon would split a line in two.
  file(READ "${path}" text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
  foreach(line IN LISTS lines)
    # Comments may give examples; includes name files.
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "^[ \t]*#[ \t]*include")
      continue()
    endif()
    # A record type named in code, or any structure name in a string.
    flag_words("${code}" "${types}" "in code")
    string(REGEX MATCHALL "\"[^\"]*\"" literals "${code}")
    foreach(literal ${literals})
      flag_words("${literal}" "${names}" "in ${literal}")
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "heapview/ names what only a structure's shape or code may:${violations}")
endif()
message(STATUS "heapview/ names no type, field, pointer or operation of a structure.")
