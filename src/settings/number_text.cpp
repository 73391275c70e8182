/*
 * Turns text into integers in two steps: the characters are checked first, then converted, so
 * malformed text gives nullopt and never a partial number. Decimal text may have outer blanks and
 * one sign, and saturates at the 64-bit limits; hexadecimal text may have neither.
 */
#include "settings/number_text.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

// The result views the caller's characters and lives no longer than they do.
std::string_view without_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

bool all_digits(std::string_view text, int base)
{
    for (const char c : text) {
        const bool decimal = c >= '0' && c <= '9';
        const bool hex_letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!decimal && !(base == 16 && hex_letter))
            return false;
    }
    // Empty text fails, which also refuses a lone "-" once its sign is gone.
    return !text.empty();
}

} // namespace

std::optional<std::int64_t> decimal_whole_number(std::string_view text)
{
    text = without_blanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    // One sign goes at most: "+-5" leaves "-5", which all_digits refuses.
    if (!text.empty() && (text.front() == '+' || negative))
        text.remove_prefix(1);
    if (!all_digits(text, 10))
        return std::nullopt;
    // Read with its sign, so that the 64-bit minimum fits.
    std::string_view digits = text;
    std::int64_t number = 0;
    std::errc error{};
    if (negative) {
        std::uint64_t magnitude = 0;
        error = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec;
        constexpr std::uint64_t MINIMUM_MAGNITUDE =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        // A magnitude of exactly 2^63 is the minimum itself, but negating it as int64_t would
        // overflow.
        if (error != std::errc() || magnitude >= MINIMUM_MAGNITUDE)
            return std::numeric_limits<std::int64_t>::min();
        number = -static_cast<std::int64_t>(magnitude);
    } else {
        error = std::from_chars(digits.data(), digits.data() + digits.size(), number).ec;
        // With digits assured, the only possible error is overflow.
        if (error != std::errc())
            return std::numeric_limits<std::int64_t>::max();
    }
    return number;
}

std::optional<std::uint32_t> hex_digits_value(std::string_view digits)
{
    // Eight digits fill 32 bits, so the conversion below cannot fail; leading zeros count too.
    if (!all_digits(digits, 16) || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}
