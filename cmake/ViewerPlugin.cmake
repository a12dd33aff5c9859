include(GNUInstallDirs)

# The folder of the programs' own Qt plugins, relative to the folder of the programs: on Windows the same folder, as
# everything lies there; elsewhere a folder of the package's own among the libraries. The build tree lays them out as
# they are installed, so that a program finds its plugins by the same path in both.
if(WIN32)
  set(VIEWER_PLUGIN_DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
  set(VIEWER_PLUGIN_DESTINATION ${CMAKE_INSTALL_LIBDIR}/node-viewers)
endif()
file(RELATIVE_PATH VIEWER_PLUGIN_FOLDER /${CMAKE_INSTALL_BINDIR} /${VIEWER_PLUGIN_DESTINATION})
if(VIEWER_PLUGIN_FOLDER STREQUAL "")
  set(VIEWER_PLUGIN_FOLDER .)
endif()

# add_viewer_plugin(<name> <sources...>)
# A Qt plugin that the programs load when they first need it, built into and installed in the plugin folder.
function(add_viewer_plugin name)
  qt_add_plugin(${name} SHARED)
  target_sources(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${VIEWER_PLUGIN_DESTINATION}
                                           RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${VIEWER_PLUGIN_DESTINATION})
  install(TARGETS ${name} LIBRARY DESTINATION ${VIEWER_PLUGIN_DESTINATION} RUNTIME DESTINATION ${VIEWER_PLUGIN_DESTINATION})
  if(NOT WIN32)
    # Stripped as the programs are (packaging/CMakeLists.txt): without the compilers' notes either.
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VIEWER_PLUGIN_DESTINATION}/$<TARGET_FILE_NAME:${name}>\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endfunction()

# use_viewer_plugin(<target> <plugin> <macro>)
# Code of the target finds the plugin as VIEWER_PLUGIN_FOLDER (relative to the program's folder) and <macro> (its file
# name); the plugin is built before whatever links the target.
function(use_viewer_plugin target plugin macro)
  target_compile_definitions(${target} PRIVATE VIEWER_PLUGIN_FOLDER="${VIEWER_PLUGIN_FOLDER}"
                                               ${macro}="$<TARGET_FILE_NAME:${plugin}>")
  add_dependencies(${target} ${plugin})
endfunction()
