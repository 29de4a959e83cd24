# Test helpers.
#
# tarvo_add_test(<name> SOURCES <files...> [LIBS <targets...>] [DB] [DST] [GUI] [XVFB]
#                [ENV <VAR=value...>] [TIMEOUT <s>] [COST <s>] [FUNCTIONS <group...> [COSTS <s...>]])
#   Builds a Qt Test program and registers it with CTest.
#   DB   the test uses the private MariaDB server of the run (fixture TarvoDb).
#   DST  the test also runs a second time as <name>_utc under UTC; the default zone of
#        every test is Europe/Bratislava, which has daylight-saving changes.
#   GUI  the test runs with the offscreen platform.
#   XVFB the test runs on a real X server: xvfb-run starts Xvfb with one 1280 x 800 screen, the
#        test uses the xcb platform, English and no desktop settings of the machine.
#   COST the entry's usual run time in seconds: ctest starts the costliest entries first, also on
#        a fresh build folder that has no times of an earlier run yet.
#   FUNCTIONS one entry <name>_<first function> per group instead of one for the program; a group
#        is a function name or several joined by commas, run by Qt Test's command-line selection
#        (<name>_functions fails when a function of the program is in no group); COSTS gives
#        each group's entry its cost, in the order of the groups.

set(TARVO_TEST_DB_DIR ${CMAKE_BINARY_DIR}/testdb)
set(TARVO_TEST_TZ "Europe/Bratislava")

add_test(NAME tarvo_db_start
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/mariadb.sh start ${TARVO_TEST_DB_DIR})
set_tests_properties(tarvo_db_start PROPERTIES FIXTURES_SETUP TarvoDb
                     ENVIRONMENT "TARVO_DB_TZ=${TARVO_TEST_TZ};TARVO_DB_NAME=tarvo_test")
add_test(NAME tarvo_db_stop
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/mariadb.sh stop ${TARVO_TEST_DB_DIR})
set_tests_properties(tarvo_db_stop PROPERTIES FIXTURES_CLEANUP TarvoDb)

# The web forms and a control sweep at a month's last minute and a holiday's first, whatever day
# the suite runs on: scripts/test-dates.sh --quick, with a database server and ctest files of its
# own (build/test-dates-quick) beside the run, on the tests as built. Its two dates take two of
# the run's slots: with more it waits on a small machine until every other entry is done.
add_test(NAME test_dates_quick COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-dates.sh --quick)
set_tests_properties(test_dates_quick PROPERTIES ENVIRONMENT "TARVO_BUILD_DIR=${CMAKE_BINARY_DIR}"
                     SKIP_RETURN_CODE 77 PROCESSORS 2 TIMEOUT 1800 COST 160)

# The floors of the source tree: no include runs back up (docs/architecture.md).
add_test(NAME folder_includes COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/folder-includes.sh)

function(tarvo_add_test name)
  cmake_parse_arguments(T "DB;DST;GUI;XVFB" "TIMEOUT;COST" "SOURCES;LIBS;ENV;FUNCTIONS;COSTS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  if(T_DB)
    target_link_libraries(${name} PRIVATE tarvo_testsupport)
  endif()
  # Keep the absolute build folder out of the objects so ccache hits across clones.
  set_target_properties(${name} PROPERTIES QT_TESTCASE_BUILDDIR "."
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env "TARVO_PLUGIN_DIR=${TARVO_PLUGIN_DIR}" "TARVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${T_ENV})
  set(command ${name})
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  elseif(T_XVFB)
    find_program(TARVO_XVFB_RUN xvfb-run REQUIRED)
    list(APPEND env "QT_QPA_PLATFORM=xcb" "LANG=C.UTF-8" "LANGUAGE=" "LC_ALL=C.UTF-8" "QT_SCALE_FACTOR=1"
         "QT_AUTO_SCREEN_SCALE_FACTOR=0" "QT_QPA_PLATFORMTHEME=" "XDG_CURRENT_DESKTOP=")
    set(command ${TARVO_XVFB_RUN} -a -s "-screen 0 1280x800x24 -nolisten tcp" $<TARGET_FILE:${name}>)
  endif()
  if(T_DB)
    list(APPEND env "TARVO_TEST_DB_ENV=${TARVO_TEST_DB_DIR}/server.env")
  endif()
  # A guard against hangs, never below 900 s: a database test on a machine loaded by others
  # (the suite in parallel beside other work) takes several times its usual time.
  if(NOT T_TIMEOUT OR T_TIMEOUT LESS 900)
    set(T_TIMEOUT 900)
  endif()
  # A test function may take what the entry may (Qt Test's own default, 300 s, ends a browser
  # run or a long table on a loaded machine of two cores), less a margin for the clean-up.
  if(NOT "${env}" MATCHES "QTEST_FUNCTION_TIMEOUT=")
    math(EXPR function_ms "(${T_TIMEOUT} - 30) * 1000")
    list(APPEND env "QTEST_FUNCTION_TIMEOUT=${function_ms}")
  endif()
  set(variants "${name}|${TARVO_TEST_TZ}")
  if(T_DST)
    list(APPEND variants "${name}_utc|UTC")
  endif()
  set(entries "|${T_COST}|")
  if(T_FUNCTIONS)
    set(entries "")
    set(index 0)
    foreach(group IN LISTS T_FUNCTIONS)
      string(REPLACE "," ";" functions "${group}")
      list(GET functions 0 first)
      set(cost "${T_COST}")
      list(LENGTH T_COSTS costs)
      if(index LESS costs)
        list(GET T_COSTS ${index} cost)
      endif()
      list(APPEND entries "_${first}|${cost}|${group}")
      math(EXPR index "${index} + 1")
    endforeach()
  endif()
  if(T_FUNCTIONS)
    string(REPLACE ";" "," all "${T_FUNCTIONS}")
    add_test(NAME ${name}_functions
             COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${name}>" "-DFUNCTIONS=${all}"
                     -P ${CMAKE_SOURCE_DIR}/cmake/TestFunctions.cmake)
    set_tests_properties(${name}_functions PROPERTIES ENVIRONMENT "${env};QT_QPA_PLATFORM=offscreen")
  endif()
  foreach(v IN LISTS variants)
    string(REPLACE "|" ";" parts "${v}")
    list(GET parts 0 vname)
    list(GET parts 1 tz)
    foreach(e IN LISTS entries)
      string(REPLACE "|" ";" eparts "${e}")
      list(GET eparts 0 suffix)
      list(GET eparts 1 cost)
      list(GET eparts 2 functions)
      string(REPLACE "," ";" functions "${functions}")
      set(tname ${vname}${suffix})
      add_test(NAME ${tname} COMMAND ${command} ${functions})
      # Workbooks and PDFs the test reads back are kept there (the comparison of both workbook
      # kinds, the print check under benchmarks/).
      set_tests_properties(${tname} PROPERTIES ENVIRONMENT
                           "${env};TZ=${tz};TARVO_PRINTS_KEEP=${CMAKE_BINARY_DIR}/prints/${tname}"
                           TIMEOUT ${T_TIMEOUT})
      if(cost)
        set_tests_properties(${tname} PROPERTIES COST ${cost})
      endif()
      if(T_DB)
        set_tests_properties(${tname} PROPERTIES FIXTURES_REQUIRED TarvoDb)
      endif()
    endforeach()
  endforeach()
endfunction()
