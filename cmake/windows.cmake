# The Windows side: the toolkit, the program, its faulty-template test builds, and the tests
# that run under Wine.
set(VELMO_BIN_DIR ${CMAKE_BINARY_DIR}/bin CACHE PATH "where velmo.exe is left")

file(GLOB KIT_WIN_SOURCES CONFIGURE_DEPENDS kit/win/*.cpp)
add_library(velmo_kit_win STATIC ${KIT_WIN_SOURCES})
target_link_libraries(velmo_kit_win PUBLIC velmo_kit_core user32 gdi32
  PRIVATE velmo_warnings)

set(VELMO_LINK_OPTIONS -static -static-libgcc -static-libstdc++)

function(velmo_program name)
  add_executable(${name} WIN32 app/velmo.cpp runtime/startup_win.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE velmo_kit_win velmo_warnings)
  target_link_options(${name} PRIVATE ${VELMO_LINK_OPTIONS})
endfunction()

velmo_program(velmo resources/dlg_genaut.rc)
set_target_properties(velmo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMO_BIN_DIR})

# Test builds: one without the template, one whose template lacks control 90, one whose button
# action fails while the dialog runs.
velmo_program(velmo_no_template)
velmo_program(velmo_no_browse resources/dlg_genaut_no_browse.rc)
velmo_program(velmo_failing_action resources/dlg_genaut.rc tests/programs/failing_action.cpp)
set_target_properties(velmo_no_template velmo_no_browse velmo_failing_action PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

# The benchmark (make bench) and the bare dialog whose start-up it measures velmo.exe's against.
add_library(velmo_bench_plain STATIC bench/plain_dialog.cpp)
target_include_directories(velmo_bench_plain PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(velmo_bench_plain PUBLIC user32 gdi32 PRIVATE velmo_warnings)
add_executable(velmo_bench bench/velmo_bench.cpp bench/counters.cpp bench/input.cpp
  bench/startup.cpp app/velmo.cpp resources/dlg_genaut.rc)
target_link_libraries(velmo_bench PRIVATE velmo_kit_win velmo_bench_plain velmo_warnings psapi)
add_executable(velmo_bare_dialog WIN32 bench/bare_dialog.cpp resources/dlg_genaut.rc)
target_link_libraries(velmo_bare_dialog PRIVATE velmo_bench_plain velmo_warnings)
foreach(target velmo_bench velmo_bare_dialog)
  target_link_options(${target} PRIVATE ${VELMO_LINK_OPTIONS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELMO_BIN_DIR})
endforeach()
add_dependencies(velmo_bench velmo velmo_bare_dialog)

# The tests need GoogleTest's sources (Debian's googletest package); without them, as on a
# plain Windows machine, only the program is built.
if(NOT EXISTS /usr/src/googletest)
  return()
endif()

# The real dialog in process under Wine, driven by real input.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
file(GLOB WIN_TEST_SOURCES CONFIGURE_DEPENDS tests/win/*.cpp)
add_executable(win_tests ${WIN_TEST_SOURCES} bench/counters.cpp app/velmo.cpp
  resources/dlg_genaut.rc)
target_include_directories(win_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(win_tests PRIVATE velmo_kit_win velmo_warnings gtest_main psapi)
target_link_options(win_tests PRIVATE ${VELMO_LINK_OPTIONS})
target_compile_definitions(win_tests PRIVATE VELMO_EXE="${VELMO_BIN_DIR}/velmo.exe")
set_target_properties(win_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(win_tests velmo velmo_failing_action)
# One Wine start for the whole program; the tests share one screen, so none runs in parallel.
add_test(NAME win_tests
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/wine_quiet.sh $<TARGET_FILE:win_tests> --gtest_color=no)
set_tests_properties(win_tests PROPERTIES RUN_SERIAL TRUE TIMEOUT 900)

# velmo.exe started as a user starts it, driven by X input.
file(GLOB E2E_TESTS CONFIGURE_DEPENDS tests/e2e/*_test.sh)
foreach(script ${E2E_TESTS})
  get_filename_component(test_name ${script} NAME_WE)
  add_test(NAME e2e_${test_name} COMMAND bash ${script})
  set_tests_properties(e2e_${test_name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 300
    ENVIRONMENT "VELMO_EXE=${VELMO_BIN_DIR}/velmo.exe;VELMO_TEST_BIN=${CMAKE_BINARY_DIR}/tests")
endforeach()
# The benchmark once with tiny counts, so that it keeps building and running; its times are
# not judged here.
add_test(NAME bench_smoke COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/wine_quiet.sh
  $<TARGET_FILE:velmo_bench> --rounds 1 --keys 1 --repaints 1 --starts 1 --passes 2)
set_tests_properties(bench_smoke PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
add_custom_target(all_tests DEPENDS velmo velmo_no_template velmo_no_browse velmo_failing_action
  win_tests velmo_bench)
