# Fails when heapview/ names a type, field, pointer or operation of one of the
# structures, in a string or in its own code: what the view must know of a
# structure, the structure's shape declares (its record types, their links
# and their nouns, the window's pointers), and the operation's code says (its
# pointers, its work memory, the label of its calls). An include check cannot
# see such a leak: a name in a string, or a copy of a structure's idea in the
# view's own identifiers (a "cell stack"), needs no include.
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
    foreach(pattern "(Link|Holding)\\(\"[A-Za-z_]+\"" "Point\\(\"[A-Za-z_]+\"" "\\{\"[A-Za-z_]+\", &"
                    "OperationCode k[A-Za-z]+\\{\"[A-Za-z_]+[(\" ]" "\"[A-Za-z_]+\"\\};")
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
if(NOT names MATCHES "TBSTNode" OR NOT names MATCHES "Left" OR NOT names MATCHES "Next")
  message(FATAL_ERROR "Found no structure names to look for: the patterns no longer match the structures' code")
endif()

# The view's own words, which a structure may happen to use too: every record
# has a Value, a record of the structure is a Node, an operation's memory
# besides it is Work, the view keeps Slots of records and Lists of what is
# Shown, and a row keeps its Ends in sight.
set(own_words Node Value Work List Slot Slots Shown Ends)

# In the view's code: the structures' names that are capitalised, as
# identifiers are (a call of the view's own, Right() of a rectangle, aside);
# and the words the structures' types are made of (TWorkCell, TStackNode:
# Cell, Stack), as a part of any identifier (kCellSpacing, CellStack).
set(code_names "")
foreach(name ${names})
  if(name MATCHES "^[A-Z]" AND NOT name IN_LIST own_words)
    list(APPEND code_names "${name}")
  endif()
endforeach()
set(type_words "")
foreach(type ${types})
  string(REGEX REPLACE "^T" "" rest "${type}")
  string(REGEX MATCHALL "[A-Z][a-z0-9]+|[A-Z]+" words "${rest}")
  foreach(word ${words})
    string(LENGTH "${word}" length)
    if(length GREATER 1 AND NOT word IN_LIST own_words)
      list(APPEND type_words "${word}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES type_words)
if(NOT "Cell" IN_LIST type_words OR NOT "Stack" IN_LIST type_words)
  message(FATAL_ERROR "Found no words of the structures' types to look for: ${type_words}")
endif()
list(JOIN type_words "|" type_word_regex)
# A word of a type as a part of an identifier: not inside a longer word
# (Stacked, QStackedWidget), in the singular or the plural.
set(type_word_regex "(^|[^A-Z])(${type_word_regex})s?([^a-z]|$)")

set(violations "")
# flag_words(<text> <forbidden words> <where>): adds each forbidden word of the text to the violations. A word runs
# between ASCII marks and spaces, so that a Czech word keeps its letters beyond ASCII: "semínko" is not "sem".
function(flag_words text forbidden where)
  string(REGEX MATCHALL "[^] \t\"'.,:;!?(){}<>=+*/|&%#@~`^$\\[-]+" words "${text}")
  foreach(word ${words})
    if(word IN_LIST forbidden)
      set(violations "${violations}\n  ${relative}: ${word} ${where}")
    endif()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

# flag_code(<code>): adds each identifier of the code that is a structure's name (but for a call) or holds a word
# of a structure's type.
function(flag_code code)
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(?" tokens "${code}")
  foreach(token ${tokens})
    string(REGEX REPLACE "[ \t]*\\($" "" word "${token}")
    string(REGEX REPLACE "[ \t]+$" "" word "${word}")
    if(word IN_LIST code_names AND NOT token MATCHES "\\($")
      set(violations "${violations}\n  ${relative}: ${word} in code")
    elseif(word MATCHES "${type_word_regex}")
      set(violations "${violations}\n  ${relative}: ${word} in code, a word of a structure's type")
    endif()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files "${SOURCE_DIR}/heapview/*.h" "${SOURCE_DIR}/heapview/*.cpp")
list(LENGTH files count)
if(count LESS 10)
  message(FATAL_ERROR "Found only ${count} files of the heap view")
endif()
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
    # Any structure name in a string; in code, as above.
    string(REGEX MATCHALL "\"[^\"]*\"" literals "${code}")
    foreach(literal ${literals})
      flag_words("${literal}" "${names}" "in ${literal}")
    endforeach()
    string(REGEX REPLACE "\"[^\"]*\"" "\"\"" code "${code}")
    flag_code("${code}")
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "heapview/ names what only a structure's shape or code may:${violations}")
endif()
message(STATUS "heapview/ names no type, field, pointer or operation of a structure.")
