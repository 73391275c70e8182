#include "settings/json_text.h"

#include "settings/number_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr const char* LARGEST_REAL = "1.7976931348623157e308";

// One token of a JSON text: where it starts and ends.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool starts_number(char c)
{
    return c == '-' || (c >= '0' && c <= '9');
}

bool in_number(char c)
{
    return starts_number(c) || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Calls on_string for every string token (quotes included) and on_number
// for every run that may be a number, in the text's order. Anything else
// is left to the parser, which rejects what is not JSON.
void scan_tokens(std::string_view text, const std::function<void(Span)>& on_string,
                 const std::function<void(Span)>& on_number)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t begin = i;
        if (text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            if (i >= text.size())
                return;
            on_string({begin, ++i});
        } else if (starts_number(text[i])) {
            while (i < text.size() && in_number(text[i]))
                ++i;
            on_number({begin, i});
        } else {
            ++i;
        }
    }
}

// The code unit of a "\uXXXX" escape at `at`, or -1.
long escape_at(std::string_view token, std::size_t at)
{
    if (at + 6 > token.size() || token[at] != '\\' || token[at + 1] != 'u')
        return -1;
    const std::optional<std::uint32_t> unit = hex_digits_value(token.substr(at + 2, 4));
    return unit ? static_cast<long>(*unit) : -1;
}

bool is_high_surrogate(long unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(long unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void append_utf8(std::string& out, std::uint32_t code_point)
{
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        // Surrogates too: that is the generalised form.
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// A string token's escapes, each as its code point (a pair as one) and
// whether it is a lone surrogate, with where it ends.
struct Escape {
    std::uint32_t code_point = 0;
    bool lone = false;
    std::size_t end = 0;
};

Escape read_unicode_escape(std::string_view token, std::size_t at)
{
    const long unit = escape_at(token, at);
    if (is_high_surrogate(unit)) {
        const long low = escape_at(token, at + 6);
        if (is_low_surrogate(low))
            return {static_cast<std::uint32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)),
                    false, at + 12};
    }
    return {static_cast<std::uint32_t>(unit), is_high_surrogate(unit) || is_low_surrogate(unit),
            at + 6};
}

// The token with every lone surrogate escape made "\ufffd": valid JSON if
// the token is valid but for them. Empty when it holds none.
std::string without_lone_surrogates(std::string_view token)
{
    std::string replaced;
    bool any = false;
    std::size_t copied = 0;
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        if (token[i] != '\\')
            continue;
        if (token[i + 1] != 'u') {
            ++i;
            continue;
        }
        if (escape_at(token, i) < 0)
            return {};
        const Escape escape = read_unicode_escape(token, i);
        if (escape.lone) {
            replaced.append(token.substr(copied, i - copied)).append("\\ufffd");
            copied = escape.end;
            any = true;
        }
        i = escape.end - 1;
    }
    if (!any)
        return {};
    return replaced.append(token.substr(copied));
}

// The text of a valid string token, lone surrogates in generalised UTF-8.
std::string decode_string(std::string_view token)
{
    std::string out;
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        if (token[i] != '\\') {
            out += token[i];
            continue;
        }
        const char kind = token[i + 1];
        if (kind == 'u') {
            const Escape escape = read_unicode_escape(token, i);
            append_utf8(out, escape.code_point);
            i = escape.end - 1;
            continue;
        }
        static const std::map<char, char> SIMPLE{
            {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}};
        const auto simple = SIMPLE.find(kind);
        out += simple != SIMPLE.end() ? simple->second : kind;
        ++i;
    }
    return out;
}

// Whether the run is one JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool is_json_number(std::string_view run)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < run.size() && run[i] >= '0' && run[i] <= '9')
            ++i;
        return i - start;
    };
    const auto skip = [&](const char* any_of) {
        const bool found = i < run.size() && std::strchr(any_of, run[i]) != nullptr;
        i += found ? 1 : 0;
        return found;
    };
    skip("-");
    const std::size_t first = i;
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && run[first] == '0'))
        return false;
    if (skip(".") && digits() == 0)
        return false;
    if (skip("eE")) {
        skip("+-");
        if (digits() == 0)
            return false;
    }
    return i == run.size();
}

bool overflows_double(std::string_view token)
{
    // Past the largest double takes an exponent or some 309 digits; a JSON
    // number that nlohmann-json rejects is one past its range.
    if (token.find_first_of("eE") == std::string_view::npos && token.size() < 300)
        return false;
    return is_json_number(token) && !SettingValue::accept(token);
}

// Builds the value as nlohmann's own parser would, but takes the strings
// that the parser could not read (by their place among all strings, keys
// included) from `restored`.
class Builder final : public nlohmann::json_sax<SettingValue> {
public:
    Builder(SettingValue& root, std::map<std::size_t, std::string> restored)
        : root(root)
        , restored(std::move(restored))
    {
    }

    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t&) override { return put(value); }
    bool string(string_t& value) override { return put(restore(value)); }
    bool binary(binary_t& value) override { return put(SettingValue::binary(value)); }
    bool start_object(std::size_t) override { return open(SettingValue::object()); }
    bool key(string_t& value) override
    {
        pending_key = restore(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(SettingValue::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const SettingValue::exception&) override
    {
        return false;
    }

private:
    std::string restore(const std::string& parsed)
    {
        const auto found = restored.find(strings_seen++);
        return found != restored.end() ? found->second : parsed;
    }

    // The slot of a new value: the root, the end of the open array, or the
    // pending key of the open object (whose last value counts).
    SettingValue* place(SettingValue value)
    {
        if (open_values.empty()) {
            root = std::move(value);
            return &root;
        }
        SettingValue& parent = *open_values.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        SettingValue& slot = parent[pending_key];
        slot = std::move(value);
        return &slot;
    }

    bool put(SettingValue value)
    {
        place(std::move(value));
        return true;
    }

    bool open(SettingValue empty)
    {
        open_values.push_back(place(std::move(empty)));
        return true;
    }

    bool close()
    {
        open_values.pop_back();
        return true;
    }

    SettingValue& root;
    std::map<std::size_t, std::string> restored;
    std::size_t strings_seen = 0;
    std::string pending_key;
    // Only the innermost open value gets children, so these stay valid.
    std::vector<SettingValue*> open_values;
};

bool holds_surrogate(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Valid UTF-8 follows ED with 80..9F only.
        if (static_cast<unsigned char>(text[i]) == 0xED &&
            static_cast<unsigned char>(text[i + 1]) >= 0xA0)
            return true;
    }
    return false;
}

// The strings of a value, keys included, in the order of its JSON text.
void collect_strings(const SettingValue& value, std::vector<const std::string*>& strings)
{
    if (value.is_string()) {
        strings.push_back(&value.get_ref<const std::string&>());
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            strings.push_back(&it.key());
            collect_strings(it.value(), strings);
        }
    } else if (value.is_array()) {
        for (const SettingValue& element : value)
            collect_strings(element, strings);
    }
}

// The code point of the (generalised) UTF-8 sequence at `at`, and its end;
// U+FFFD for a byte that starts none, as the writer's replacement does.
std::pair<std::uint32_t, std::size_t> next_code_point(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size())
        return {0xFFFD, at + 1};
    std::uint32_t code_point = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0xFFFD, at + 1};
        code_point = (code_point << 6) | (byte(at + i) & 0x3F);
    }
    return {code_point, at + length};
}

void append_unicode_escape(std::string& out, std::uint32_t unit)
{
    static const char* const DIGITS = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += DIGITS[(unit >> shift) & 0xF];
}

// A string token in the file's form: ASCII only, as nlohmann writes it,
// with lone surrogates as their escapes.
std::string escape_string(const std::string& text)
{
    static const std::map<std::uint32_t, const char*> SHORT{
        {'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"},
        {'\n', "\\n"}, {'\r', "\\r"},  {'\t', "\\t"}};
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto [code_point, end] = next_code_point(text, i);
        i = end;
        if (const auto found = SHORT.find(code_point); found != SHORT.end()) {
            out += found->second;
        } else if (code_point >= 0x20 && code_point < 0x7F) {
            out += static_cast<char>(code_point);
        } else if (code_point > 0xFFFF) {
            append_unicode_escape(out, 0xD800 + ((code_point - 0x10000) >> 10));
            append_unicode_escape(out, 0xDC00 + ((code_point - 0x10000) & 0x3FF));
        } else {
            append_unicode_escape(out, code_point);
        }
    }
    return out + "\"";
}

} // namespace

std::optional<SettingValue> read_json(std::string_view text)
{
    std::string readable;
    std::size_t copied = 0;
    std::size_t string_index = 0;
    std::map<std::size_t, std::string> restored;
    const auto replace = [&](Span span, std::string_view with) {
        readable.append(text.substr(copied, span.begin - copied)).append(with);
        copied = span.end;
    };
    scan_tokens(
        text,
        [&](Span span) {
            const std::string_view token = text.substr(span.begin, span.end - span.begin);
            const std::string probe = without_lone_surrogates(token);
            if (!probe.empty() && SettingValue::accept(probe)) {
                restored[string_index] = decode_string(token);
                replace(span, "\"\"");
            }
            ++string_index;
        },
        [&](Span span) {
            const std::string_view token = text.substr(span.begin, span.end - span.begin);
            if (overflows_double(token))
                replace(span, token[0] == '-' ? std::string("-") + LARGEST_REAL : LARGEST_REAL);
        });
    readable.append(text.substr(copied));

    SettingValue value;
    Builder builder(value, std::move(restored));
    if (!SettingValue::sax_parse(readable.begin(), readable.end(), &builder))
        return std::nullopt;
    return value;
}

std::string write_json(const SettingValue& value)
{
    const std::string text = value.dump(4, ' ', true, SettingValue::error_handler_t::replace);
    std::vector<const std::string*> strings;
    collect_strings(value, strings);
    bool any = false;
    for (const std::string* each : strings)
        any = any || holds_surrogate(*each);
    if (!any)
        return text;

    // Put the strings that hold lone surrogates in again, by their place.
    std::string written;
    std::size_t copied = 0;
    std::size_t string_index = 0;
    scan_tokens(
        text,
        [&](Span span) {
            const std::string* original =
                string_index < strings.size() ? strings[string_index] : nullptr;
            ++string_index;
            if (!original || !holds_surrogate(*original))
                return;
            written.append(text, copied, span.begin - copied).append(escape_string(*original));
            copied = span.end;
        },
        [](Span) {});
    return written.append(text, copied, std::string::npos);
}
