# add_script_test(NAME SCRIPT script [EXPECT transcript] [ERRORS errors] [STATUS code] [ARGS ...]
#                 [IN_HOST_FOLDER] [CHECK command ...])
#
# Runs cadhost on a script from a fresh copy of the host folder and compares the transcript with the
# expected one (when given), standard error with the expected errors (when given) and the exit status with
# the expected status (0 unless given).
# IN_HOST_FOLDER runs cadhost in the copy of the host folder (so that the files a script writes land there)
# instead of the script's folder. CHECK runs a command afterwards in that copy, with the transcript's path
# as its last argument; the test fails when it does.
function(add_script_test name)
    cmake_parse_arguments(T "IN_HOST_FOLDER" "SCRIPT;EXPECT;ERRORS;STATUS" "ARGS;CHECK" ${ARGN})
    if(NOT DEFINED T_STATUS)
        set(T_STATUS 0)
    endif()
    if(T_ERRORS)
        list(APPEND T_ARGS --errors ${T_ERRORS})
    endif()
    set(check)
    if(T_CHECK)
        set(check --check-with ${T_CHECK})
    endif()
    add_test(NAME ${name}
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-script-test.sh
                $<TARGET_FILE:cadhost_program> ${T_SCRIPT} "${T_EXPECT}" ${T_STATUS} ${T_ARGS} ${check}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set(environment "CADHOST_TEST_MODULES=${TEST_MODULE_DIR}")
    if(T_IN_HOST_FOLDER)
        list(APPEND environment "CADHOST_TEST_IN_HOST_FOLDER=1")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# add_script_tests(PREFIX prefix DIR dir CASES name:status... [ARGS ...])
#
# One add_script_test per case: DIR/name.scr against DIR/name.out, and DIR/name.err (standard error) when
# there is one, expecting the exit status given.
function(add_script_tests)
    cmake_parse_arguments(T "" "PREFIX;DIR" "CASES;ARGS" ${ARGN})
    foreach(case ${T_CASES})
        string(REPLACE ":" ";" parts ${case})
        list(GET parts 0 script)
        list(GET parts 1 status)
        set(errors "")
        if(EXISTS ${T_DIR}/${script}.err)
            set(errors ERRORS ${T_DIR}/${script}.err)
        endif()
        add_script_test(${T_PREFIX}${script} SCRIPT ${T_DIR}/${script}.scr EXPECT ${T_DIR}/${script}.out
            ${errors} STATUS ${status} ARGS ${T_ARGS})
    endforeach()
endfunction()

# add_program_script_tests(PROGRAM target DIR dir CASES name:status...)
#
# A dialog program run headless on a script of '@' lines, one test per case: DIR/name.scr (the script
# UI_SCRIPT names) against DIR/name.out (its transcript), and DIR/name.err (its standard error) when there
# is one; the exit status must be the one given.
function(add_program_script_tests)
    cmake_parse_arguments(T "" "PROGRAM;DIR" "CASES" ${ARGN})
    foreach(case ${T_CASES})
        string(REPLACE ":" ";" parts ${case})
        list(GET parts 0 script)
        list(GET parts 1 status)
        set(errors "")
        if(EXISTS ${T_DIR}/${script}.err)
            set(errors ${T_DIR}/${script}.err)
        endif()
        add_test(NAME program_${T_PROGRAM}_${script}
            COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-program-test.sh $<TARGET_FILE:${T_PROGRAM}>
                    ${T_DIR}/${script}.scr ${T_DIR}/${script}.out ${status} ${errors})
    endforeach()
endfunction()
