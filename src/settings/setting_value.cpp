#include "settings/setting_value.h"

#include "settings/number_text.h"

#include <cmath>
#include <limits>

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
        return decimal_whole_number(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}
