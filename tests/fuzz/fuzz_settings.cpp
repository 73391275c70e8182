// Any bytes as the settings file: loading them and every reading of every
// key must neither crash nor give a value out of its range, and the file the
// store would write must read back as the same settings.

#include "panel/backdrop/glass_container.h"
#include "platform/win_zorder.h"
#include "settings/config_manager.h"
#include "ui/settings_dialog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

int bounded_alpha(std::int64_t opacity)
{
    return static_cast<int>(std::max<std::int64_t>(-1, std::min<std::int64_t>(opacity, 256)));
}

void read_every_way(const ConfigManager& cfg, const std::string& key)
{
    static_cast<void>(cfg.get(key));
    static_cast<void>(cfg.get_truth(key));
    const std::int64_t number = cfg.get_int(key);
    const std::string text = cfg.get_text(key);
    const QColor colour = hex_to_qcolor(text, bounded_alpha(number));
    require(colour.isValid());
    require(colour.alpha() >= 0 && colour.alpha() <= 255);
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
    const SettingValue& entries = cfg.entries();

    // The twenty keys always lead, in their own order.
    const SettingValue& defaults = DEFAULT_CONFIG();
    require(entries.is_object() && entries.size() >= defaults.size());
    auto entry = entries.items().begin();
    for (const auto& item : defaults.items()) {
        require(entry.key() == item.key());
        ++entry;
    }

    for (const auto& item : entries.items())
        read_every_way(cfg, item.key());
    read_every_way(cfg, "no_such_key");

    const int level_index = SettingsDialog::stored_level_index(cfg);
    require(level_index >= 0 && level_index <= 2);
    // The level as the panel reads it: any text but the three is "normal".
    const WindowLevel level =
        parse_window_level(cfg.get_text(keys::WINDOW_LEVEL)).value_or(WindowLevel::NORMAL);
    static_cast<void>(WinZOrder::insert_after_for(level));

    const std::string written = ConfigManager::serialize(entries);
    require(is_ascii(written));
    require(ConfigManager::parse_config(written) == entries);
    return 0;
}
