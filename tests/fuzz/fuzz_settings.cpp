// Any bytes as the settings file: loading them and every typed reading of
// every setting must neither crash nor give a value out of its range, and
// the file the store would write must read back as the same settings.

#include "panel/backdrop/glass_container.h"
#include "settings/config_manager.h"
#include "settings/readings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool is_channel(int value)
{
    return value >= 0 && value <= 255;
}

void read_every_way(const ConfigManager& cfg, SettingKey key)
{
    static_cast<void>(is_on(cfg, key));
    static_cast<void>(integer_setting(cfg, key));
    const std::int64_t bounded = bounded_setting(cfg, key);
    const std::int64_t ranged = ranged_setting(cfg, key);
    if (const std::optional<IntegerRange>& range = setting_row(key).range) {
        require(bounded >= range->minimum && bounded <= range->maximum);
        require(ranged >= range->minimum && ranged <= range->maximum);
    }
    const Rgb painted = painted_colour(cfg, key);
    require(is_channel(painted.red) && is_channel(painted.green) && is_channel(painted.blue));

    const std::string text = text_setting(cfg, key);
    const Rgb tint = tint_colour(text);
    require(is_channel(tint.red) && is_channel(tint.green) && is_channel(tint.blue));
    const QColor colour = hex_to_qcolor(text, backdrop_alpha(cfg));
    require(colour.isValid());
}

void read_what_the_panel_reads(const ConfigManager& cfg)
{
    const int scale = ui_scale_percent(cfg);
    require(scale >= 70 && scale <= 160);
    require(is_channel(backdrop_alpha(cfg)));
    require(backdrop_radius(cfg) >= 0);
    // Any text but the three stacks as "normal".
    static_cast<void>(stored_window_level(cfg).value_or(WindowLevel::NORMAL));
    static_cast<void>(stored_position(cfg));
    static_cast<void>(position_locked(cfg));
}

// The fixed form leads, in the table's order, each key read as its entry;
// no entry after it names a setting of the fixed form again.
void require_fixed_form_first(const ConfigManager& cfg, const SettingValue& entries)
{
    const SettingValue& defaults = DEFAULT_CONFIG();
    require(entries.is_object() && entries.size() >= defaults.size());
    auto entry = entries.items().begin();
    for (const auto& item : defaults.items()) {
        require(entry.key() == item.key());
        require(cfg.get(*setting_key_named(item.key())) == entry.value());
        ++entry;
    }
    for (; entry != entries.items().end(); ++entry) {
        const std::optional<SettingKey> key = setting_key_named(entry.key());
        require(!key || setting_row(*key).presence != Presence::FIXED_FORM);
    }
}

bool is_ascii(const std::string& text)
{
    for (unsigned char c : text) {
        if (c > 0x7e || (c < 0x20 && c != '\n' && c != '\r'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    // Never written: nothing here calls set.
    const ConfigManager cfg("fuzz_unused.json", content);

    // The map the store holds: the file's text read as the store reads it.
    const SettingValue entries = ConfigManager::parse_config(content);
    require_fixed_form_first(cfg, entries);
    for (std::size_t i = 0; i < setting_count(); ++i)
        read_every_way(cfg, static_cast<SettingKey>(i));
    read_what_the_panel_reads(cfg);

    const std::string written = ConfigManager::serialize(entries);
    require(is_ascii(written));
    require(ConfigManager::parse_config(written) == entries);
    return 0;
}
