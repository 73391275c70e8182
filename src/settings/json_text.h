#pragma once

#include "settings/setting_value.h"

#include <optional>
#include <string>
#include <string_view>

// JSON text as the settings file holds it. nlohmann-json rejects two kinds of
// valid JSON text that a hand-edited file may hold; these read them:
// - a string with a lone surrogate escape ("\ud800"): the surrogate is kept
//   in the string in the generalised UTF-8 form (WTF-8: ED A0 80), which no
//   valid UTF-8 text holds, and written back as its escape;
// - a number beyond the range of a double (1e400): it becomes the largest
//   finite double of its sign, and is written back as that.

// The value of a JSON text; absent when the text is not valid JSON.
std::optional<SettingValue> read_json(std::string_view text);

// The value as JSON text: four-space indentation, ASCII only (every other
// character escaped), line feeds, no line end after the last line.
std::string write_json(const SettingValue& value);
