#pragma once

#include "settings/setting_value.h"
#include "settings/settings_table.h"

#include <string>
#include <string_view>
#include <vector>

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
    // The index points into the store's own map.
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // The stored value, also when it is null; else the key's default. What
    // it refers to lasts until the next set(). The program reads settings
    // through settings/readings.h, which says what each value means.
    const SettingValue& get(SettingKey key) const;
    // Stores the value (a key already in the map keeps its place, a new one
    // goes last) and rewrites the settings file before returning. A failed
    // write keeps the old file and the new value in memory.
    void set(SettingKey key, SettingValue value);

    // The file's text for a map: four-space indentation, ASCII only, the
    // platform's line end, no line end after the closing brace.
    static std::string serialize(const SettingValue& map);
    // The settings a file's text gives: the defaults overlaid with its
    // entries, or the defaults alone when it is not one JSON object.
    static SettingValue parse_config(std::string_view content);

private:
    SettingValue load_config() const;
    bool save_config() const;
    void index_entries();

    std::string filename;
    SettingValue config;
    // Each setting's entry in `config`, by key; null where the map has none.
    // The tick reads its settings here rather than search the map by name.
    std::vector<SettingValue*> stored_by_key;
};
