#include "settings/config_manager.h"

#include "settings/window_level.h"
#include "settings/json_text.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <utility>

#ifdef _WIN32
static constexpr const char* LINE_END = "\r\n";
#else
static constexpr const char* LINE_END = "\n";
#endif

namespace {

QString native_path(const std::string& filename)
{
    return QString::fromStdString(filename);
}

// No hand-edited setting nests this deep. Far deeper nesting would
// overflow the stack when the map is copied or written, and the indentation
// of the written file grows with the square of the depth.
constexpr int MAX_NESTING = 100;

bool nests_deeper_than(std::string_view text, int limit)
{
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The file's content when it holds one JSON object, else nothing.
std::optional<SettingValue> parse_settings(std::string_view bytes)
{
    // A byte-order mark is not JSON text; the parser would skip it silently.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::nullopt;
    // Nor is a raw NUL, which the parser would take for the end of input.
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (nests_deeper_than(bytes, MAX_NESTING))
        return std::nullopt;
    std::optional<SettingValue> parsed = read_json(bytes);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    return parsed;
}

} // namespace

ConfigManager::ConfigManager(std::string filename)
    : filename(std::move(filename))
    , config(load_config())
{
    index_entries();
}

ConfigManager::ConfigManager(std::string filename, std::string_view content)
    : filename(std::move(filename))
    , config(parse_config(content))
{
    index_entries();
}

SettingValue ConfigManager::load_config() const
{
    QFile file(native_path(filename));
    if (!file.open(QIODevice::ReadOnly))
        return DEFAULT_CONFIG();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return DEFAULT_CONFIG();
    return parse_config(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

SettingValue ConfigManager::parse_config(std::string_view content)
{
    std::optional<SettingValue> from_file = parse_settings(content);
    if (!from_file)
        return DEFAULT_CONFIG();

    // The parser already kept the last of duplicate keys at the place of the
    // first, so laying the entries over the defaults in order is enough.
    SettingValue merged = DEFAULT_CONFIG();
    for (auto& [key, value] : from_file->items())
        merged[key] = std::move(value);
    return merged;
}

std::string ConfigManager::serialize(const SettingValue& map)
{
    std::string text = write_json(map);
    if (std::string(LINE_END) == "\n")
        return text;
    // Strings are escaped, so every raw line feed is a line break.
    std::string converted;
    converted.reserve(text.size() + 64);
    for (char c : text) {
        if (c == '\n')
            converted += LINE_END;
        else
            converted += c;
    }
    return converted;
}

bool ConfigManager::save_config() const
{
    // Written beside the old file and renamed over it, so that a crash or a
    // full disk never leaves a half-written settings file.
    QSaveFile file(native_path(filename));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string text = serialize(config);
    const auto size = static_cast<qint64>(text.size());
    // The write only fills QSaveFile's buffer; flushing it is where a full
    // disk shows. commit() would miss that failure and rename a short or
    // empty file over the settings.
    if (file.write(text.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ConfigManager::index_entries()
{
    stored_by_key.assign(setting_count(), nullptr);
    for (auto& [name, value] : config.items()) {
        if (const std::optional<SettingKey> key = setting_key_named(name))
            stored_by_key[static_cast<std::size_t>(*key)] = &value;
    }
}

const SettingValue& ConfigManager::get(SettingKey key) const
{
    const SettingValue* stored = stored_by_key[static_cast<std::size_t>(key)];
    return stored ? *stored : setting_default(key);
}

void ConfigManager::set(SettingKey key, SettingValue value)
{
    SettingValue*& stored = stored_by_key[static_cast<std::size_t>(key)];
    if (stored) {
        *stored = std::move(value);
    } else {
        // A new entry goes last; the map's room may move, and every entry
        // with it.
        config[setting_row(key).name] = std::move(value);
        index_entries();
    }
    // A failed write is silent: the value is in force in memory and the next
    // change writes the whole map again.
    save_config();
}
