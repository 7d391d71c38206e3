# add_script_test(NAME SCRIPT script [EXPECT transcript] [STATUS code] [ARGS ...])
#
# Runs cadhost on a script from a fresh copy of the host folder and compares the transcript with the
# expected one (when given) and the exit status with the expected status (0 unless given).
function(add_script_test name)
    cmake_parse_arguments(T "" "SCRIPT;EXPECT;STATUS" "ARGS" ${ARGN})
    if(NOT DEFINED T_STATUS)
        set(T_STATUS 0)
    endif()
    add_test(NAME ${name}
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-script-test.sh
                $<TARGET_FILE:cadhost_program> ${T_SCRIPT} "${T_EXPECT}" ${T_STATUS} ${T_ARGS}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "CADHOST_TEST_MODULES=${TEST_MODULE_DIR}")
endfunction()

# add_script_tests(PREFIX prefix DIR dir CASES name:status... [ARGS ...])
#
# One add_script_test per case: DIR/name.scr against DIR/name.out, expecting the exit status given.
function(add_script_tests)
    cmake_parse_arguments(T "" "PREFIX;DIR" "CASES;ARGS" ${ARGN})
    foreach(case ${T_CASES})
        string(REPLACE ":" ";" parts ${case})
        list(GET parts 0 script)
        list(GET parts 1 status)
        add_script_test(${T_PREFIX}${script} SCRIPT ${T_DIR}/${script}.scr EXPECT ${T_DIR}/${script}.out
            STATUS ${status} ARGS ${T_ARGS})
    endforeach()
endfunction()
