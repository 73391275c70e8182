#pragma once

#include "settings/setting_keys.h"
#include "settings/setting_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The twenty settings with their built-in defaults, in the file's order.
const SettingValue& DEFAULT_CONFIG();

// The program's whole configuration: the defaults overlaid with the settings
// file, kept in memory and written back in full by every change.
class ConfigManager {
public:
    static constexpr const char* DEFAULT_FILENAME = "korvel_v12_config.json";

    // Loads the file; never writes it.
    explicit ConfigManager(std::string filename = DEFAULT_FILENAME);
    // A store whose settings come from `content`, taken as the file's text;
    // the file is neither read nor written before the first change.
    ConfigManager(std::string filename, std::string_view content);

    // The stored value, also when it is null; else the key's default; else
    // absent.
    std::optional<SettingValue> get(const std::string& key) const;
    // Stores the value (a known key keeps its place, a new key goes last) and
    // rewrites the settings file before returning. A failed write keeps the
    // old file and the new value in memory.
    void set(const std::string& key, SettingValue value);

    // Readings shared by every reader of the settings.
    bool get_truth(const std::string& key) const;
    // The integer reading, or the key's default when the value has none.
    std::int64_t get_int(const std::string& key) const;
    // The value when it is a text, otherwise an empty text.
    std::string get_text(const std::string& key) const;

    const SettingValue& entries() const { return config; }

    // The file's text for a map: four-space indentation, ASCII only, the
    // platform's line end, no line end after the closing brace.
    static std::string serialize(const SettingValue& map);
    // The settings a file's text gives: the defaults overlaid with its
    // entries, or the defaults alone when it is not one JSON object.
    static SettingValue parse_config(std::string_view content);

private:
    SettingValue load_config() const;
    bool save_config() const;
    const SettingValue* find(const std::string& key) const;

    std::string filename;
    SettingValue config;
};
