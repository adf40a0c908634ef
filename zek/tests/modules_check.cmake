# The module list's generation (zek/modules.cmake): rows gathered in any
# order come out in the order of their positions with their declarations,
# their installers in the same order, and a list with a malformed row, a
# position taken twice or a gap fails.  The linker's order of the start-up
# functions names installers, then initialisers, mangled, by position.
# cmake -DMODULES=zek/modules.cmake -P modules_check.cmake
if(DEFINED ROWS_FILE)
  # One generation: the rows of ROWS_FILE into OUTPUT.
  include(${MODULES})
  file(STRINGS ${ROWS_FILE} rows)
  set_property(GLOBAL PROPERTY ZEK_MODULE_ROWS ${rows})
  zek_module_list(${OUTPUT} ORDER ${OUTPUT}.order)
  return()
endif()

string(RANDOM LENGTH 12 suffix)
set(work "$ENV{TMPDIR}")
if(NOT work)
  set(work /tmp)
endif()
set(work "${work}/zek-modules-${suffix}")
file(MAKE_DIRECTORY ${work})

function(generate name expect_ok)
  file(WRITE ${work}/${name}.txt "${ARGN}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMODULES=${MODULES} -DROWS_FILE=${work}/${name}.txt
                          -DOUTPUT=${work}/${name}.inc -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  set(errors "${errors}" PARENT_SCOPE)
  if(expect_ok AND NOT status EQUAL 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${name}: refused: ${errors}")
  elseif(NOT expect_ok AND status EQUAL 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${name}: accepted")
  endif()
endfunction()

generate(good TRUE "3 | third | init_third\n1 | first, with a comma | -\n2 | second | init_second\n")
file(READ ${work}/good.inc text)
set(expected "void init_third();\nvoid init_second();\n")
string(FIND "${text}" "${expected}" at)
if(at LESS 0)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "good: the declarations are not in the rows' order:\n${text}")
endif()
set(expected
    "    {\"first, with a comma\", nullptr},\n    {\"second\", init_second},\n    {\"third\", init_third},\n};")
string(FIND "${text}" "${expected}" at)
if(at LESS 0)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "good: the table is not in the positions' order:\n${text}")
endif()

# Installers, in the order of their rows' positions, before any initialiser.
generate(installers TRUE "2 | b | init_b | install_b1  install_b2\n1 | a | - | install_a\n3 | c | init_c\n")
file(READ ${work}/installers.inc text)
foreach(expected "void install_b1();\nvoid install_b2();\n" "    {\"a\", nullptr},\n"
                 "installer_list[])() = {\n    install_a,\n    install_b1,\n    install_b2,\n    nullptr,\n};")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "installers: no \"${expected}\" in:\n${text}")
  endif()
endforeach()

# Mangled as "void NAME()"; a module with nothing to initialise has no line.
file(READ ${work}/installers.inc.order text)
set(expected "_Z9install_av\n_Z10install_b1v\n_Z10install_b2v\n_Z6init_bv\n_Z6init_cv\n")
if(NOT text STREQUAL expected)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "installers: the start-up order is not\n${expected}but\n${text}")
endif()

foreach(case "twice|position 1 is taken twice|1 | a | init_a\n1 | b | init_b\n"
             "gap|no module at position 2 of 2|1 | a | init_a\n3 | b | init_b\n"
             "malformed|malformed row|1 | a | not a name\n"
             "installer|malformed row|1 | a | init_a | not-a-name\n")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 message)
  string(LENGTH "${name}|${message}|" skip)
  string(SUBSTRING "${case}" ${skip} -1 rows)
  generate(${name} FALSE "${rows}")
  string(FIND "${errors}" "${message}" at)
  if(at LESS 0)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR "${name}: refused without \"${message}\": ${errors}")
  endif()
endforeach()
file(REMOVE_RECURSE ${work})
