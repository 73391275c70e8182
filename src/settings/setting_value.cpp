#include "settings/setting_value.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr std::int64_t INT64_MAX_V = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t INT64_MIN_V = std::numeric_limits<std::int64_t>::min();

std::optional<std::int64_t> from_real(double real)
{
    if (std::isnan(real))
        return std::nullopt;
    const double whole = std::trunc(real);
    // 2^63 is exactly representable; anything at or past it would overflow.
    if (whole >= 9223372036854775808.0)
        return INT64_MAX_V;
    if (whole < -9223372036854775808.0)
        return INT64_MIN_V;
    return static_cast<std::int64_t>(whole);
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::optional<std::int64_t> from_text(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_blank(text[begin]))
        ++begin;
    while (end > begin && is_blank(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;
    // Accumulate toward the sign so that the minimum fits; saturate past it.
    std::int64_t number = 0;
    bool saturated = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        if (saturated)
            continue;
        if (negative) {
            if (number < (INT64_MIN_V + digit) / 10) {
                number = INT64_MIN_V;
                saturated = true;
                continue;
            }
            number = number * 10 - digit;
        } else {
            if (number > (INT64_MAX_V - digit) / 10) {
                number = INT64_MAX_V;
                saturated = true;
                continue;
            }
            number = number * 10 + digit;
        }
    }
    return number;
}

} // namespace

bool truth_reading(const SettingValue& value)
{
    switch (value.type()) {
    case SettingValue::value_t::null:
        return false;
    case SettingValue::value_t::boolean:
        return value.get<bool>();
    case SettingValue::value_t::number_integer:
        return value.get<std::int64_t>() != 0;
    case SettingValue::value_t::number_unsigned:
        return value.get<std::uint64_t>() != 0;
    case SettingValue::value_t::number_float:
        return value.get<double>() != 0.0;
    case SettingValue::value_t::string:
        return !value.get_ref<const std::string&>().empty();
    case SettingValue::value_t::array:
    case SettingValue::value_t::object:
    case SettingValue::value_t::binary:
        return !value.empty();
    default:
        return false;
    }
}

std::optional<std::int64_t> integer_reading(const SettingValue& value)
{
    switch (value.type()) {
    case SettingValue::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case SettingValue::value_t::number_integer:
        return value.get<std::int64_t>();
    case SettingValue::value_t::number_unsigned: {
        const std::uint64_t number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(INT64_MAX_V) ? INT64_MAX_V
                                                                : static_cast<std::int64_t>(number);
    }
    case SettingValue::value_t::number_float:
        return from_real(value.get<double>());
    case SettingValue::value_t::string:
        return from_text(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}
