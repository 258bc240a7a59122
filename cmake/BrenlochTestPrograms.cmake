# Test programs under ctest: one process per test program, one ctest test per GoogleTest test.
#
# A debug test program links two large sanitizer-built shared libraries, so starting it costs most of a
# second (dynamic relocation, AddressSanitizer registering globals, the leak scan at exit). Starting it
# once per test made the test phase many times slower than running each program whole. Instead:
#
#  - "<program>.run" runs the program once through brenloch_gtest_report, which writes GoogleTest's JSON
#    report into the build tree. It passes when the program finished, even with failing tests, and fails
#    with the program's output when the program crashed, was stopped, wrote no report, or exited non-zero
#    with no failing test (a sanitizer's report at exit). It sets up the fixture named after the program.
#  - Each GoogleTest test is a ctest test named as GoogleTest names it (Suite.Test, Instance/Suite.Test/0,
#    Suite/0.Test), requiring that fixture. It runs brenloch_gtest_report, built without the sanitizers,
#    to read its result from the report: a pass, a failure with its messages, a skip, or "not run".
#
# After each build the program's --gtest_list_tests output becomes a file of add_test calls that ctest
# includes. `ctest -R Suite.Test` runs the program's run test too, through the fixture. A program whose
# run dominates the wall time can be split into SHARDS, each a run test with its own report.

set(BRENLOCH_TEST_SKIPPED_STATUS 77)
set(BRENLOCH_TEST_LISTING_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/BrenlochTestListing.cmake)

# A program that draws with OpenGL names LEAK_SUPPRESSIONS: the GL driver's allocations that it frees only
# at unload, which the leak check at exit would report, are suppressed for its run tests alone.
#
# brenloch_add_test_program(<target> [SHARDS <count>] [LEAK_SUPPRESSIONS <file>])
function(brenloch_add_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;LEAK_SUPPRESSIONS" "")
  if(NOT arg_SHARDS)
    set(arg_SHARDS 1)
  endif()
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)

  add_dependencies(${target} brenloch_gtest_report)
  # A changed listing script relinks the program, so its POST_BUILD step writes the tests again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${BRENLOCH_TEST_LISTING_SCRIPT})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D PROGRAM=$<TARGET_FILE:${target}>
      -D TOOL=$<TARGET_FILE:brenloch_gtest_report>
      -D FIXTURE=${target}
      -D SHARDS=${arg_SHARDS}
      -D LEAK_SUPPRESSIONS=${arg_LEAK_SUPPRESSIONS}
      -D REPORT_DIR=${CMAKE_CURRENT_BINARY_DIR}/reports
      -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
      -D SKIPPED_STATUS=${BRENLOCH_TEST_SKIPPED_STATUS}
      -D OUTPUT=${tests_file}
      -P ${BRENLOCH_TEST_LISTING_SCRIPT}
    BYPRODUCTS ${tests_file}
    VERBATIM)

  file(WRITE ${include_file}
    "if(EXISTS [==[${tests_file}]==])\n"
    "  include([==[${tests_file}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
