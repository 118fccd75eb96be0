# Helpers for registering tests. Every test gets a time limit, so that a hang fails the run with the
# test's name instead of stalling it; the limits are generous against the slowest machine that runs
# the sanitizer build, never a measure of speed (that is bench/'s job).

# A single test case or a small program.
set(QUADROVA_TEST_TIMEOUT 300)
# Test cases that walk through thousands of reports (the golden files, the claims checker).
set(QUADROVA_LONG_TEST_TIMEOUT 900)

# quadrova_discover_tests(TARGET [TIMEOUT seconds] [ENVIRONMENT vars...])
# Registers every GoogleTest case of TARGET as a test of its own, each with the time limit.
function(quadrova_discover_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TIMEOUT" "ENVIRONMENT")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${QUADROVA_TEST_TIMEOUT})
    endif()
    set(props TIMEOUT ${ARG_TIMEOUT})
    if(ARG_ENVIRONMENT)
        list(APPEND props ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# quadrova_add_test(NAME name COMMAND command... [TIMEOUT seconds] [ENVIRONMENT vars...])
function(quadrova_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${QUADROVA_TEST_TIMEOUT})
    endif()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_ENVIRONMENT)
        set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()
