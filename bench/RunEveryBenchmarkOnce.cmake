# Runs every benchmark once, briefly, and fails when the program stops or a benchmark reports an
# error (a skipped benchmark leaves the exit code at 0, so its JSON record is read instead).
#   cmake -DBENCHMARKS=<k590-bench> -DREPORT=<file.json> -P RunEveryBenchmarkOnce.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE "${REPORT}")
execute_process(
  COMMAND "${BENCHMARKS}" --benchmark_min_time=0.001 --benchmark_out=${REPORT} --benchmark_out_format=json
  RESULT_VARIABLE exitCode)
if(NOT exitCode STREQUAL "0")
  message(FATAL_ERROR "k590-bench stopped: ${exitCode}")
endif()

file(READ "${REPORT}" report)
string(JSON count LENGTH "${report}" benchmarks)
if(count EQUAL 0)
  message(FATAL_ERROR "k590-bench ran no benchmark")
endif()

set(failed "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  # The member is only written for a benchmark that reported an error.
  string(JSON error ERROR_VARIABLE absent GET "${report}" benchmarks ${i} error_occurred)
  if(NOT absent AND error)
    string(JSON name GET "${report}" benchmarks ${i} name)
    string(JSON why GET "${report}" benchmarks ${i} error_message)
    string(APPEND failed "\n${name}: ${why}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "benchmarks reported errors:${failed}")
endif()
message(STATUS "${count} benchmarks ran without an error")
