# One benchmark's short run, as CTest makes it: cmake -DBENCH=<program>
# -DSECONDS=<limit> -P ShortRun.cmake. It passes when the benchmark ends by
# itself within the limit, exits with 0, and its last line is its verdict. A
# pattern on CTest's side alone would not do: it ignores the exit status, so a
# crash after the verdict would pass.
execute_process(COMMAND ${BENCH}
    TIMEOUT ${SECONDS}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
message(NOTICE "${out}${err}")
if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${BENCH} did not end by itself with 0 within ${SECONDS} s: ${result}")
endif()
# bench_TaillAutoText has no aim of its own and says so.
if(NOT out MATCHES "(^|\n)aim[^\n]*: (not judged \\(short run\\)|none of its own[^\n]*)\n$")
    message(FATAL_ERROR "${BENCH} did not end with its verdict line of a short run")
endif()
