#pragma once

// A minimal test harness for the Windows executables, which are built
// without Qt: CHECK records a result and prints each failure, and
// finish_checks prints the totals and gives the process exit code.

#include <cstdio>
#include <string>

namespace check_detail {
inline int passed = 0;
inline int failed = 0;

inline void record(bool ok, const char* expression, const std::string& context, const char* file,
                   int line)
{
    if (ok) {
        ++passed;
        return;
    }
    ++failed;
    std::printf("FAIL %s:%d: %s%s%s\n", file, line, expression, context.empty() ? "" : " -- ",
                context.c_str());
}
} // namespace check_detail

#define CHECK(condition)                                                                           \
    check_detail::record(static_cast<bool>(condition), #condition, std::string(), __FILE__,        \
                         __LINE__)
// The same, naming the case of a table that failed.
#define CHECK_CASE(condition, case_name)                                                           \
    check_detail::record(static_cast<bool>(condition), #condition, case_name, __FILE__, __LINE__)

// Exit code 0 only when something was checked and nothing failed.
inline int finish_checks(const char* suite)
{
    std::printf("%s: %d passed, %d failed\n", suite, check_detail::passed, check_detail::failed);
    std::fflush(stdout);
    return check_detail::failed == 0 && check_detail::passed > 0 ? 0 : 1;
}
