# Run after a test program is built (see BrenlochTestPrograms.cmake): lists its tests and writes the
# ctest file with its run tests and one result check per test.
# Takes PROGRAM, TOOL, FIXTURE, SHARDS, REPORT_DIR, WORKING_DIRECTORY, SKIPPED_STATUS and OUTPUT, and
# LEAK_SUPPRESSIONS: a file of LeakSanitizer suppressions for the run, or empty.

# A whole program under the sanitizers can take minutes; a single result check is instant.
set(run_timeout 1800)
set(check_timeout 60)

execute_process(
  COMMAND ${PROGRAM} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  TIMEOUT 60
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot list the tests of ${PROGRAM} (${result}):\n${listing}")
endif()

# Suites are flush left and end with a dot; their tests follow indented by two spaces. Typed suites and
# parameterised tests carry a "  # TypeParam = ..." or "  # GetParam() = ..." comment, which goes first:
# a printed parameter may hold the ";" and "[" that would break the list of lines. Names never do.
string(REGEX REPLACE "  # [^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;]" "?" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite ${CMAKE_MATCH_1})
  elseif(suite AND line MATCHES "^  ([^ ]+)$")
    list(APPEND tests "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

set(reports "")
set(content "")
math(EXPR last_shard "${SHARDS} - 1")
foreach(shard RANGE ${last_shard})
  if(SHARDS EQUAL 1)
    set(run_name ${FIXTURE}.run)
    set(report ${REPORT_DIR}/${FIXTURE}.json)
  else()
    set(run_name ${FIXTURE}.run.${shard})
    set(report ${REPORT_DIR}/${FIXTURE}.${shard}.json)
  endif()
  string(APPEND reports " [==[${report}]==]")
  string(APPEND content
    "add_test([==[${run_name}]==] [==[${TOOL}]==] run [==[${report}]==] [==[${PROGRAM}]==])\n"
    "set_tests_properties([==[${run_name}]==] PROPERTIES FIXTURES_SETUP [==[${FIXTURE}]==]"
    " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] TIMEOUT ${run_timeout}")
  set(environment "")
  if(NOT SHARDS EQUAL 1)
    list(APPEND environment "GTEST_TOTAL_SHARDS=${SHARDS}" "GTEST_SHARD_INDEX=${shard}")
  endif()
  if(LEAK_SUPPRESSIONS)
    # The GL driver is loaded at run time, so its thread-local storage is allocated on demand. Clang 14's
    # runtime mistakes such a block for the old glibc layout whenever it happens to start 16 bytes into a
    # page, and then the leak check's thread scan reads a bogus range and dies at exit ("Tracer caught
    # signal 11"), now and then, after every test passed. The driver's allocations are suppressed anyway,
    # so nothing is lost by leaving its thread-local blocks unscanned.
    list(APPEND environment "LSAN_OPTIONS=suppressions=${LEAK_SUPPRESSIONS}:intercept_tls_get_addr=0")
  endif()
  if(environment)
    string(APPEND content " ENVIRONMENT [==[${environment}]==]")
  endif()
  string(APPEND content ")\n")
endforeach()

foreach(test IN LISTS tests)
  string(APPEND content
    "add_test([==[${test}]==] [==[${TOOL}]==] check [==[${test}]==]${reports})\n"
    "set_tests_properties([==[${test}]==] PROPERTIES FIXTURES_REQUIRED [==[${FIXTURE}]==]"
    " TIMEOUT ${check_timeout} SKIP_RETURN_CODE ${SKIPPED_STATUS}")
  if(test MATCHES "(^|[./])DISABLED_")
    string(APPEND content " DISABLED TRUE")
  endif()
  string(APPEND content ")\n")
endforeach()

file(WRITE ${OUTPUT} "${content}")
