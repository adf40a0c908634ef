# Helpers shared by the component folders.

# toolchain_add_program(NAME SOURCES ... LIBS ...)
# Builds bin/NAME, with the C++ run time inside it, and installs it as
# <target>-NAME.
function(toolchain_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  toolchain_static_runtime(${name})
  install(PROGRAMS $<TARGET_FILE:${name}> DESTINATION bin
          RENAME ${TOOLCHAIN_TARGET_NAME}-${name})
endfunction()

# toolchain_static_runtime(TARGET ...)
# The installed programs carry the C++ run time inside them (with clang the
# flags take libc++, libc++abi and LLVM's unwinder): binding the shared
# one's symbols costs about a millisecond at every start, and the
# distribution's shared C++ ABI library brings in another toolchain's
# unwinding library.  A plug-in
# written in C++ that one of them loads brings its own copy of the shared
# run time: the two must meet only through C interfaces.  The sanitizers
# need the shared run time.
function(toolchain_static_runtime)
  if(NOT TOOLCHAIN_SANITIZE AND NOT TOOLCHAIN_FUZZ)
    foreach(target IN LISTS ARGN)
      target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
    endforeach()
  endif()
endfunction()

# toolchain_position_dependent(TARGET ...)
# A program linked at a fixed address: no relative relocations for the
# loader to apply at each start.  The sanitizer builds link every program
# this way already.
function(toolchain_position_dependent)
  if(NOT TOOLCHAIN_SANITIZE AND NOT TOOLCHAIN_FUZZ)
    foreach(target IN LISTS ARGN)
      target_link_options(${target} PRIVATE -no-pie)
    endforeach()
  endif()
endfunction()

# toolchain_add_unit_test(NAME SOURCES ... LIBS ... [SHARDS n] [NO_SHUFFLE])
# A GoogleTest executable registered with CTest as SHARDS tests (default 1)
# and one shuffled run of the whole program (NAME.shuffled), labelled "unit".  Each shard runs its share of the cases in one process
# (tests/harness/run_unit.py), so that state leaking from one case into the
# next fails a test, in a fresh temporary folder that is removed afterwards.
# Parameterised suites name their cases (tests/support/param_name.h).
function(toolchain_add_unit_test name)
  if(NOT TOOLCHAIN_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "NO_SHUFFLE" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  # GoogleTest's headers are most of each test file's compile time: one
  # precompiled copy serves every unit-test program.
  if(NOT TARGET toolchain_unit_test_pch)
    add_library(toolchain_unit_test_pch OBJECT ${CMAKE_SOURCE_DIR}/tests/support/unit_test_pch.cc)
    target_link_libraries(toolchain_unit_test_pch PRIVATE GTest::gtest)
    target_precompile_headers(toolchain_unit_test_pch PRIVATE <gtest/gtest.h>)
  endif()
  target_precompile_headers(${name} REUSE_FROM toolchain_unit_test_pch)
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(test ${name})
    if(T_SHARDS GREATER 1)
      set(test ${name}.${index})
    endif()
    add_test(NAME ${test}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/harness/run_unit.py
                     --shards ${T_SHARDS} --index ${index} $<TARGET_FILE:${name}>)
    # Long shards start first, so that none runs alone at the end.
    set_tests_properties(${test} PROPERTIES LABELS unit COST 100)
  endforeach()
  # The whole program once more in a random order, so that a case that
  # needs another's leftovers fails; the seed is in the test's output.
  if(NOT T_NO_SHUFFLE)
    add_test(NAME ${name}.shuffled
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/harness/run_unit.py
                     --shuffle $<TARGET_FILE:${name}>)
    set_tests_properties(${name}.shuffled PROPERTIES LABELS unit COST 100)
  endif()
  set_property(GLOBAL APPEND PROPERTY TOOLCHAIN_UNIT_TEST_TARGETS ${name})
endfunction()

# toolchain_add_program_tests(TABLE file [DEPENDS target...])
# Registers every case of a program-test table with CTest.  Table syntax:
#   # comment
#   setup <command ...>            run once before the cases, in a shared dir
#   <case> | <status> | <command ...> [| <stdin file>]
# Each case runs in its own copy of the shared dir, so parallel cases may
# write the same file names.  Expected output lives beside the table in
# expected/<case>.out and expected/<case>.err (a missing file means empty
# output).  Placeholders in commands and expected files: @SRC@ (the table's
# folder), @WORK@ (the case's own dir, also the working directory), @BIN@
# (built programs).
function(toolchain_add_program_tests)
  if(NOT TOOLCHAIN_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "TABLE" "DEPENDS" ${ARGN})
  get_filename_component(table ${T_TABLE} ABSOLUTE)
  get_filename_component(stem ${table} NAME_WE)
  get_filename_component(tabledir ${table} DIRECTORY)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${stem}.work)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  set(runner ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/harness/run_case.py
      --table ${table} --src ${tabledir} --work ${work} --bin ${CMAKE_BINARY_DIR}/bin)
  add_test(NAME ${stem}.setup COMMAND ${runner} --setup)
  set_tests_properties(${stem}.setup PROPERTIES FIXTURES_SETUP ${stem}.fixture LABELS program)
  # Read as text and split on new lines: a row's command may hold a bracket,
  # a semicolon or a backslash, which would join the rows of a CMake list.
  file(READ ${table} text)
  string(REGEX REPLACE "[][;\\]" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#" OR line MATCHES "^[ \t]*$" OR line MATCHES "^setup ")
      continue()
    endif()
    string(REGEX MATCH "^[^|]+" case "${line}")
    string(STRIP "${case}" case)
    add_test(NAME ${stem}.${case} COMMAND ${runner} --case ${case})
    set_tests_properties(${stem}.${case} PROPERTIES FIXTURES_REQUIRED ${stem}.fixture
                         LABELS program)
  endforeach()
endfunction()

# Allocation cap of fuzz replays and corruption runs: a request past it is a
# sanitizer report (a finding), not a null the code might survive by luck.
set(TOOLCHAIN_TEST_ASAN_OPTIONS "allocator_may_return_null=0:max_allocation_size_mb=512")

# toolchain_add_fuzz_target(NAME SOURCES ... LIBS ... CORPUS dir)
# With TOOLCHAIN_FUZZ a coverage-guided fuzzer (tests/fuzz/fuzz_engine.cc);
# otherwise the same entry point linked with a driver that replays every file of the corpus as a test,
# labelled "fuzz", under the allocation cap.  Replays of targets over the
# whole debugger (LIBS zeklib) share one program, zek_fuzz_replay, whose
# first argument names the target: forty copies of the debugger, linked
# with the sanitizers, would take 8 GB of the test build.
function(toolchain_add_fuzz_target name)
  if(NOT TOOLCHAIN_TESTS)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT TOOLCHAIN_FUZZ AND "zeklib" IN_LIST F_LIBS)
    add_library(${name} OBJECT ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    string(MAKE_C_IDENTIFIER "${name}" id)
    target_compile_definitions(${name} PRIVATE LLVMFuzzerTestOneInput=fuzz_entry_${id})
    set_property(GLOBAL APPEND PROPERTY TOOLCHAIN_SHARED_FUZZ_TARGETS ${name})
    set_property(GLOBAL APPEND PROPERTY TOOLCHAIN_SHARED_FUZZ_LIBS ${F_LIBS})
    add_test(NAME ${name}.corpus COMMAND zek_fuzz_replay ${name} ${F_CORPUS})
    set_tests_properties(${name}.corpus PROPERTIES LABELS fuzz
                         ENVIRONMENT "ASAN_OPTIONS=${TOOLCHAIN_TEST_ASAN_OPTIONS}")
    return()
  endif()
  if(TOOLCHAIN_FUZZ)
    # The fuzzing loop counts coverage; its own code is not counted.
    if(NOT TARGET toolchain_fuzz_engine)
      add_library(toolchain_fuzz_engine OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_engine.cc)
      target_compile_options(toolchain_fuzz_engine PRIVATE
                             -fno-sanitize-coverage=inline-8bit-counters)
    endif()
    add_executable(${name} ${F_SOURCES} $<TARGET_OBJECTS:toolchain_fuzz_engine>)
  else()
    add_executable(${name} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus_driver.cc)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  # The debugger's modules install their interfaces before the first input.
  if("zeklib" IN_LIST F_LIBS)
    target_link_libraries(${name} PRIVATE zek_installs_at_load)
  endif()
  # A fuzzing binary given a folder fuzzes into it without end: replay only.
  set(replay_only "")
  if(TOOLCHAIN_FUZZ)
    set(replay_only -runs=0)
  endif()
  add_test(NAME ${name}.corpus COMMAND ${name} ${replay_only} ${F_CORPUS})
  set_tests_properties(${name}.corpus PROPERTIES LABELS fuzz
                       ENVIRONMENT "ASAN_OPTIONS=${TOOLCHAIN_TEST_ASAN_OPTIONS}")
endfunction()

# The shared replay program of the debugger's fuzz targets, once every
# component has added its own: their entry points, renamed per target, and
# the table the driver picks from.
function(toolchain_add_shared_fuzz_replay)
  get_property(targets GLOBAL PROPERTY TOOLCHAIN_SHARED_FUZZ_TARGETS)
  if(NOT targets)
    return()
  endif()
  get_property(libs GLOBAL PROPERTY TOOLCHAIN_SHARED_FUZZ_LIBS)
  list(REMOVE_DUPLICATES libs)
  set(decls "")
  set(rows "")
  foreach(target IN LISTS targets)
    string(MAKE_C_IDENTIFIER "${target}" id)
    string(APPEND decls "extern \"C\" int fuzz_entry_${id}(const uint8_t *, size_t);\n")
    string(APPEND rows "    {\"${target}\", fuzz_entry_${id}},\n")
  endforeach()
  list(LENGTH targets count)
  set(table ${CMAKE_BINARY_DIR}/tests/zek_fuzz_entries.cc)
  file(WRITE ${table}.in
       "// Written by the build: the entry points of zek_fuzz_replay.\n"
       "#include <cstddef>\n#include <cstdint>\n\n${decls}\n"
       "struct fuzz_entry_row {\n  const char *name;\n  int (*entry)(const uint8_t *, size_t);\n};\n"
       "extern const fuzz_entry_row fuzz_entry_rows[] = {\n${rows}};\n"
       "extern const size_t fuzz_entry_count = ${count};\n")
  configure_file(${table}.in ${table} COPYONLY)
  add_executable(zek_fuzz_replay ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus_driver.cc ${table})
  target_compile_definitions(zek_fuzz_replay PRIVATE TOOLCHAIN_SHARED_FUZZ_REPLAY)
  set_target_properties(zek_fuzz_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                        ${CMAKE_BINARY_DIR}/tests-bin)
  target_link_libraries(zek_fuzz_replay PRIVATE ${targets} ${libs} zek_installs_at_load)
endfunction()

# toolchain_add_lint_check(NAME COMMAND ...)
# A check of the source tree itself (layering, test names...), labelled "lint".
function(toolchain_add_lint_check name)
  if(NOT TOOLCHAIN_TESTS)
    return()
  endif()
  cmake_parse_arguments(L "" "" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${L_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS lint)
endfunction()
