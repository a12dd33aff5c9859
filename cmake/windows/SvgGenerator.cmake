# The Windows build's QSvgGenerator. Debian serves no source of Qt 6's SVG module, so for Windows the generator, the
# only part of it the programs use, is compiled from Qt 5.15's qtsvg source (Debian's qtsvg-opensource-src) with the
# few changes Qt 6 needs (qsvggenerator-qt6.patch). It is a DLL of its own, as Qt's module would be, and goes by the
# name the rest of the build links, Qt6::Svg, so no code outside this file knows the difference.
set(VIEWER_QTSVG5_SOURCE "" CACHE PATH "Qt 5.15's qtsvg source tree, for the Windows build's QSvgGenerator")
set(svg_source "${VIEWER_QTSVG5_SOURCE}/src/svg")
if(NOT EXISTS "${svg_source}/qsvggenerator.cpp")
  message(FATAL_ERROR "The Windows build needs Qt 5.15's qtsvg source: set VIEWER_QTSVG5_SOURCE "
                      "(scripts/windows fetches Debian's qtsvg-opensource-src and sets it).")
endif()

find_package(Qt6 REQUIRED COMPONENTS Gui)
find_program(PATCH_EXECUTABLE patch REQUIRED)
set(patch "${CMAKE_CURRENT_LIST_DIR}/qsvggenerator-qt6.patch")
set(svg_copy "${CMAKE_BINARY_DIR}/qtsvg")
set(stamp "${svg_copy}/patched")
# Patched once per source and patch; a fresh copy each time, so a failed patch never leaves half an edit behind.
file(SHA256 "${patch}" patch_hash)
if(NOT EXISTS "${stamp}" OR NOT "${svg_source}:${patch_hash}" STREQUAL "$CACHE{VIEWER_QTSVG5_PATCHED}")
  file(REMOVE_RECURSE "${svg_copy}")
  file(COPY "${svg_source}/qsvggenerator.cpp" "${svg_source}/qsvggenerator.h" DESTINATION "${svg_copy}/src/svg")
  execute_process(COMMAND "${PATCH_EXECUTABLE}" --quiet -p1 -d "${svg_copy}" -i "${patch}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${patch} does not apply to ${svg_source}")
  endif()
  file(COPY "${svg_copy}/src/svg/qsvggenerator.h" DESTINATION "${svg_copy}/include/QtSvg")
  file(TOUCH "${stamp}")
  set(VIEWER_QTSVG5_PATCHED "${svg_source}:${patch_hash}" CACHE INTERNAL "")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch}")

add_library(viewer_svg SHARED "${svg_copy}/src/svg/qsvggenerator.cpp")
target_include_directories(viewer_svg
  PUBLIC "${CMAKE_CURRENT_LIST_DIR}/qtsvg" "${CMAKE_CURRENT_LIST_DIR}/qtsvg/QtSvg" "${svg_copy}/include"
         "${svg_copy}/include/QtSvg")
target_compile_definitions(viewer_svg PRIVATE VIEWER_BUILDING_SVG_GENERATOR)
target_link_libraries(viewer_svg PUBLIC Qt6::Gui PRIVATE Qt6::GuiPrivate)
# Named as Windows names its DLLs, without the "lib" of MinGW.
set_target_properties(viewer_svg PROPERTIES PREFIX "")
add_library(Qt6::Svg ALIAS viewer_svg)
