# A shipped case plays through the screens to a verdict, and the game it plays is the headless game of the
# same seed, side and court bot: the screens and the simulator must not part ways on any case we ship.
#   cmake -DQUORVANE=<program> -DCASE=<case.qvx> -DSIDE=defense|prosecution -P demo-check.cmake
foreach(v QUORVANE CASE SIDE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "demo-check: ${v} is not set")
  endif()
endforeach()
set(common --side ${SIDE} --bot oracle --seed 5)
execute_process(COMMAND ${QUORVANE} --windowed --no-audio --demo ${CASE} --fast ${common}
  OUTPUT_VARIABLE demo RESULT_VARIABLE demo_rc ERROR_VARIABLE demo_err TIMEOUT 240)
if(NOT demo_rc EQUAL 0)
  message(FATAL_ERROR "--demo ${CASE} ended with ${demo_rc}: ${demo_err}")
endif()
execute_process(COMMAND ${QUORVANE} --simulate ${CASE} ${common}
  OUTPUT_VARIABLE headless RESULT_VARIABLE sim_rc ERROR_VARIABLE sim_err TIMEOUT 60)
if(NOT sim_rc EQUAL 0)
  message(FATAL_ERROR "--simulate ${CASE} ended with ${sim_rc}: ${sim_err}")
endif()
string(REGEX MATCH "^[^\n]*" demo_line "${demo}")
string(REGEX MATCH "^[^\n]*" headless_line "${headless}")
if(NOT demo_line MATCHES "\"verdict\":\"(GUILTY|INNOCENT)\"")
  message(FATAL_ERROR "--demo ${CASE} reached no verdict: ${demo_line}")
endif()
if(NOT demo_line STREQUAL headless_line)
  message(FATAL_ERROR "--demo and --simulate played different games of ${CASE}:\n${demo_line}\n${headless_line}")
endif()
