# Runs PROGRAM (named NAME; through EMULATOR if set, for a cross build) with a bad value list and with an unknown argument,
# without a display: each must end at once with status 2, a message and the
# usage line on standard error, and --help with status 0 and the usage. A bad
# lesson file (LESSON) ends it too, with status 2 and the place and reason, before
# it needs a display.
function(expect_run status stream text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
                          ${EMULATOR} ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  set(written "${${stream}}")
  if(NOT result STREQUAL "${status}" OR NOT written MATCHES "${text}")
    message(FATAL_ERROR "${NAME} ${ARGN}: expected status ${status} and \"${text}\" on ${stream}, "
                        "got status ${result}\nstdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

set(usage "použití: ${NAME} \\[--values 50,30,70,20,40\\] \\[--seed 7\\]")
expect_run(2 err "mimo rozsah 1 až 100.*${usage}" --values 50,0)
expect_run(2 err "neznámý argument „--bogus“.*${usage}" --bogus)
expect_run(2 err "„x“ není platné semínko.*${usage}" --seed x)
expect_run(0 out "${usage}" --help)
expect_run(2 err "lekci „[^“]*hodnota-mimo-rozsah.lekce“ nelze otevřít: řádek [0-9]+, sloupec [0-9]+" ${LESSON})
expect_run(2 err "lekce sama určuje, jaké hodnoty přijdou" ${LESSON} --seed 7)
