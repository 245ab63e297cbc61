# Runs one test program whole, in shuffled order, in a fresh scratch directory:
# cmake -DPROGRAM=<test program> -DSCRATCH=<directory> -P run_whole.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${PROGRAM}" --gtest_shuffle
  WORKING_DIRECTORY "${SCRATCH}"
  RESULT_VARIABLE status)
file(REMOVE_RECURSE "${SCRATCH}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} run whole: ${status}")
endif()
