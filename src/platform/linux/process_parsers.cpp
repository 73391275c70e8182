#include "platform/linux/process_parsers.h"

#include <charconv>
#include <limits>

namespace {

// After the name: state (field 3) first, utime field 14, stime 15 and
// starttime 22.
constexpr int UTIME_AFTER_NAME = 11;
constexpr int STIME_AFTER_NAME = 12;
constexpr int START_AFTER_NAME = 19;

std::string_view next_field(std::string_view& rest)
{
    const std::size_t start = rest.find_first_not_of(" \n");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = rest.find_first_of(" \n");
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    return field;
}

std::optional<std::uint64_t> count_of(std::string_view field)
{
    std::uint64_t value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::uint64_t sum_capped(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b
        ? std::numeric_limits<std::uint64_t>::max()
        : a + b;
}

} // namespace

namespace procfs {

std::optional<ProcessStat> parse_process_stat(std::string_view text)
{
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    ProcessStat stat;
    stat.comm = text.substr(open + 1, close - open - 1);
    std::string_view rest = text.substr(close + 1);
    std::optional<std::uint64_t> utime, stime, start;
    for (int index = 0; index <= START_AFTER_NAME; ++index) {
        const std::string_view field = next_field(rest);
        if (field.empty())
            return std::nullopt;
        if (index == UTIME_AFTER_NAME)
            utime = count_of(field);
        else if (index == STIME_AFTER_NAME)
            stime = count_of(field);
        else if (index == START_AFTER_NAME)
            start = count_of(field);
    }
    if (!utime || !stime || !start)
        return std::nullopt;
    stat.cpu_ticks = sum_capped(*utime, *stime);
    stat.start_ticks = *start;
    return stat;
}

std::optional<std::uint64_t> parse_statm_resident(std::string_view text)
{
    if (next_field(text).empty())
        return std::nullopt;
    return count_of(next_field(text));
}

std::string_view program_of_cmdline(std::string_view text)
{
    const std::string_view first = text.substr(0, text.find('\0'));
    const std::size_t slash = first.rfind('/');
    return slash == std::string_view::npos ? first : first.substr(slash + 1);
}

} // namespace procfs
