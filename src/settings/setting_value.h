#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

// One stored setting: whatever JSON value the settings file holds. The
// program itself stores only booleans, integers and texts.
using SettingValue = nlohmann::ordered_json;

// Off for false, null, 0 (whole or real) and empty texts, arrays and
// objects; on for everything else, including any non-empty text.
bool truth_reading(const SettingValue& value);

// A whole number gives itself; a real is truncated toward zero (and
// saturated to the 64-bit range); true and false give 1 and 0; a text
// holding an optionally signed decimal whole number, blanks around it
// allowed, gives that number. Anything else has no integer reading.
std::optional<std::int64_t> integer_reading(const SettingValue& value);
