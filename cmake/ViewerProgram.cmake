include(GNUInstallDirs)

# add_viewer_program(<name> <source> <window library>)
# One executable per program: a small main binding the frame to one window.
function(add_viewer_program name source window_library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE viewer ${window_library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
