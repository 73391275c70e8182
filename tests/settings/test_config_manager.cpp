#include "settings/config_manager.h"
#include "support/setting_value_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef _WIN32
constexpr bool CRLF_FILES = true;
#else
constexpr bool CRLF_FILES = false;
#endif

// The settings file as the store wrote it, its line ends shown as "\n". A
// Windows build ends lines with "\r\n"; a bare "\n" there shows as "<LF>",
// so that no comparison with an expected text can pass.
QByteArray read_written(const QString& path)
{
    QByteArray text = read_all(path);
    if (CRLF_FILES) {
        // The store escapes control characters inside strings, so a raw
        // \x01 cannot occur in the file.
        text.replace("\r\n", "\x01").replace("\n", "<LF>").replace("\x01", "\n");
    }
    return text;
}

void write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The file with the defaults, as the store writes it.
const char* const DEFAULT_FILE = "{\n"
                                 "    \"show_cpu\": true,\n"
                                 "    \"show_ram\": true,\n"
                                 "    \"show_disk\": false,\n"
                                 "    \"show_net\": false,\n"
                                 "    \"show_bat\": true,\n"
                                 "    \"bg_color\": \"#0a0a0a\",\n"
                                 "    \"bg_opacity\": 150,\n"
                                 "    \"text_color\": \"#ffffff\",\n"
                                 "    \"border_radius\": 18,\n"
                                 "    \"fake_glass\": true,\n"
                                 "    \"window_level\": \"bottom\",\n"
                                 "    \"lock_position\": false,\n"
                                 "    \"pos_x\": -1,\n"
                                 "    \"pos_y\": -1,\n"
                                 "    \"ui_scale\": 100,\n"
                                 "    \"cpu_color\": \"#ff4d4d\",\n"
                                 "    \"ram_color\": \"#00e676\",\n"
                                 "    \"disk_color\": \"#ff9f43\",\n"
                                 "    \"net_color\": \"#17c0eb\",\n"
                                 "    \"bat_color\": \"#7158e2\"\n"
                                 "}";

QByteArray default_file_with(const QByteArray& from, const QByteArray& to)
{
    QByteArray expected(DEFAULT_FILE);
    expected.replace(from, to);
    return expected;
}

} // namespace

// Whether every setting reads as its default.
bool reads_defaults(const ConfigManager& cfg)
{
    for (std::size_t i = 0; i < setting_count(); ++i) {
        const auto key = static_cast<SettingKey>(i);
        if (cfg.get(key) != setting_default(key))
            return false;
    }
    return true;
}

// Whether two stores read every setting alike.
bool same_settings(const ConfigManager& a, const ConfigManager& b)
{
    for (std::size_t i = 0; i < setting_count(); ++i) {
        const auto key = static_cast<SettingKey>(i);
        if (a.get(key) != b.get(key))
            return false;
    }
    return true;
}

class TestConfigManager : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path() const
    {
        return dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
    }
    std::string spath() const { return path().toStdString(); }

private slots:
    void init()
    {
        QFile::remove(path());
        QDir(path()).removeRecursively();
    }

    void missing_file_gives_defaults_and_writes_nothing()
    {
        ConfigManager cfg(spath());
        QVERIFY(reads_defaults(cfg));
        QCOMPARE(cfg.get(SettingKey::UI_SCALE), SettingValue(100));
        QVERIFY(!QFileInfo::exists(path()));
    }

    void first_set_writes_defaults_with_the_change()
    {
        ConfigManager cfg(spath());
        cfg.set(SettingKey::POS_X, 300);
        QCOMPARE(read_written(path()), default_file_with("\"pos_x\": -1", "\"pos_x\": 300"));
    }

    void set_rewrites_even_an_unchanged_value()
    {
        ConfigManager cfg(spath());
        cfg.set(SettingKey::UI_SCALE, 100);
        write_all(path(), "garbage");
        cfg.set(SettingKey::UI_SCALE, 100);
        QCOMPARE(read_written(path()), QByteArray(DEFAULT_FILE));
    }

    void unreadable_files_give_defaults_and_stay_untouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not json") << QByteArray("{\"ui_scale\": 120,");
        QTest::newRow("array") << QByteArray("[1, 2]");
        QTest::newRow("number") << QByteArray("42");
        QTest::newRow("text") << QByteArray("\"hello\"");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBF{\"ui_scale\": 120}");
        QTest::newRow("latin-1 in a string") << QByteArray("{\"bg_color\": \"caf\xE9\"}");
        QTest::newRow("nul byte") << QByteArray("{\"a\": 1}\0", 9);
        QTest::newRow("trailing garbage") << QByteArray("{\"a\": 1} x");
    }
    void unreadable_files_give_defaults_and_stay_untouched()
    {
        QFETCH(QByteArray, content);
        write_all(path(), content);
        ConfigManager cfg(spath());
        QVERIFY(reads_defaults(cfg));
        QCOMPARE(read_all(path()), content);
        cfg.set(SettingKey::UI_SCALE, 120);
        QCOMPARE(read_written(path()), default_file_with("\"ui_scale\": 100", "\"ui_scale\": 120"));
    }

    void directory_at_the_path_gives_defaults_and_set_survives()
    {
        QVERIFY(QDir().mkpath(path()));
        ConfigManager cfg(spath());
        QVERIFY(reads_defaults(cfg));
        cfg.set(SettingKey::UI_SCALE, 130);
        QCOMPARE(cfg.get(SettingKey::UI_SCALE), SettingValue(130));
        QVERIFY(QFileInfo(path()).isDir());
    }

    void file_keys_overlay_defaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty object") << QByteArray("{}") << QByteArray(DEFAULT_FILE);
        QTest::newRow("one key keeps its place")
            << QByteArray("{\"ui_scale\": 120}")
            << default_file_with("\"ui_scale\": 100", "\"ui_scale\": 120");
        QTest::newRow("extra key goes last")
            << QByteArray("{\"zeta\": 1, \"ui_scale\": 120, \"alpha\": \"x\"}")
            << default_file_with("\"ui_scale\": 100", "\"ui_scale\": 120")
                   .replace("\"#7158e2\"\n}",
                            "\"#7158e2\",\n    \"zeta\": 1,\n    \"alpha\": \"x\"\n}");
        QTest::newRow("last duplicate wins at the first place")
            << QByteArray("{\"extra\": 1, \"other\": 2, \"extra\": 3, \"show_cpu\": 0, "
                          "\"show_cpu\": false}")
            << default_file_with("\"show_cpu\": true", "\"show_cpu\": false")
                   .replace("\"#7158e2\"\n}",
                            "\"#7158e2\",\n    \"extra\": 3,\n    \"other\": 2\n}");
        QTest::newRow("real stays real")
            << QByteArray("{\"ui_scale\": 120.0}")
            << default_file_with("\"ui_scale\": 100", "\"ui_scale\": 120.0");
        QTest::newRow("crlf and odd white space")
            << QByteArray("\r\n\t{ \"pos_x\" :\r\n 5 }\r\n")
            << default_file_with("\"pos_x\": -1", "\"pos_x\": 5");
        QTest::newRow("null kept")
            << QByteArray("{\"bg_color\": null}") << default_file_with("\"#0a0a0a\"", "null");
    }
    void file_keys_overlay_defaults()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        write_all(path(), content);
        ConfigManager cfg(spath());
        QCOMPARE(read_all(path()), content); // loading never writes
        cfg.set(SettingKey::POS_Y, -1);
        QCOMPARE(read_written(path()), expected);
    }

    // The entries a file brings beyond the fixed form follow it in the
    // file's order, through every later write and load.
    void extra_keys_keep_their_places_across_writes()
    {
        write_all(path(), "{\"zeta\": 1, \"ui_scale\": 120, \"alpha\": \"x\"}");
        const QByteArray extras = "\"#7158e2\",\n    \"zeta\": 1,\n    \"alpha\": \"x\"\n}";
        const QByteArray scale_120 = default_file_with("\"ui_scale\": 100", "\"ui_scale\": 120");
        {
            ConfigManager cfg(spath());
            cfg.set(SettingKey::UI_SCALE, 120);
            cfg.set(SettingKey::BAT_COLOR, "#7158e2");
            QCOMPARE(read_written(path()), QByteArray(scale_120).replace("\"#7158e2\"\n}", extras));
        }
        ConfigManager reloaded(spath());
        reloaded.set(SettingKey::POS_X, 300);
        QCOMPARE(read_written(path()),
                 QByteArray(scale_120)
                     .replace("\"pos_x\": -1", "\"pos_x\": 300")
                     .replace("\"#7158e2\"\n}", extras));
    }

    // Settings outside the file's fixed form: absent and read as their
    // defaults until changed, then appended in the order they were changed,
    // after every key the file holds; a change to another setting leaves
    // them out.
    void settings_outside_the_fixed_form()
    {
        write_all(path(), DEFAULT_FILE);
        {
            ConfigManager cfg(spath());
            QCOMPARE(cfg.get(SettingKey::SHOW_TEMP), SettingValue(false));
            QCOMPARE(cfg.get(SettingKey::GPU_COLOR), SettingValue("#ff9ff3"));
            QCOMPARE(cfg.get(SettingKey::TEMP_COLOR), SettingValue("#ffd166"));
            QCOMPARE(cfg.get(SettingKey::SHOW_IO), SettingValue(false));
            QCOMPARE(cfg.get(SettingKey::IO_COLOR), SettingValue("#c8d6e5"));
            cfg.set(SettingKey::POS_X, 300);
            QCOMPARE(read_written(path()), default_file_with("\"pos_x\": -1", "\"pos_x\": 300"));
            cfg.set(SettingKey::POS_X, -1);
            cfg.set(SettingKey::SHOW_GPU, true);
            cfg.set(SettingKey::TEMP_COLOR, "#010203");
            cfg.set(SettingKey::SHOW_GPU, false);
            cfg.set(SettingKey::SHOW_IO, true);
        }
        const QByteArray appended =
            default_file_with("\"#7158e2\"\n}",
                              "\"#7158e2\",\n    \"show_gpu\": false,\n    \"temp_color\": "
                              "\"#010203\",\n    \"show_io\": true\n}");
        QCOMPARE(read_written(path()), appended);
        ConfigManager reloaded(spath());
        QCOMPARE(reloaded.get(SettingKey::TEMP_COLOR), SettingValue("#010203"));
        QCOMPARE(reloaded.get(SettingKey::SHOW_TEMP), SettingValue(false));
        reloaded.set(SettingKey::UI_SCALE, 100);
        QCOMPARE(read_written(path()), appended);
    }

    void content_stands_for_the_file_until_the_first_change()
    {
        write_all(path(), "{\"ui_scale\": 150}");
        ConfigManager cfg(spath(), "{\"ui_scale\": 120, \"extra\": 1}");
        QCOMPARE(cfg.get(SettingKey::UI_SCALE), SettingValue(120));
        QCOMPARE(read_all(path()), QByteArray("{\"ui_scale\": 150}"));
        cfg.set(SettingKey::POS_X, 300);
        QCOMPARE(read_written(path()),
                 default_file_with("\"ui_scale\": 100", "\"ui_scale\": 120")
                     .replace("\"pos_x\": -1", "\"pos_x\": 300")
                     .replace("\"#7158e2\"\n}", "\"#7158e2\",\n    \"extra\": 1\n}"));
    }

    // Valid JSON that nlohmann-json cannot hold as it stands: the file is
    // read, every other key and value survives a rewrite, and the value is
    // written back as near as the file's form allows (a lone surrogate as its
    // escape, a number past the double range as the largest finite double of
    // its sign). Text that is not JSON still gives the defaults.
    void values_the_parser_cannot_hold_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected"); // after a set of pos_y; "" for the defaults
        const QByteArray scale_120 = default_file_with("\"ui_scale\": 100", "\"ui_scale\": 120");
        auto with_extra = [](QByteArray file, const QByteArray& lines) {
            return file.replace("\"#7158e2\"\n}", "\"#7158e2\",\n" + lines + "\n}");
        };
        QTest::newRow("lone high surrogate")
            << QByteArray(R"({"extra": "a\ud800b", "ui_scale": 120, "last": [1, "\u00e9"]})")
            << with_extra(scale_120,
                          "    \"extra\": \"a\\ud800b\",\n    \"last\": [\n        1,\n"
                          "        \"\\u00e9\"\n    ]");
        QTest::newRow("lone low surrogate in a key, upper-case digits")
            << QByteArray(R"({"\uDC00k": 1, "ui_scale": 120})")
            << with_extra(scale_120, "    \"\\udc00k\": 1");
        QTest::newRow("beside a pair and other escapes")
            << QByteArray(R"({"x": "\ud800\ud83d\ude00\udbff\\udc00\n\/\ud800\u0041"})")
            << with_extra(DEFAULT_FILE, R"(    "x": "\ud800\ud83d\ude00\udbff\\udc00\n/\ud800A")");
        QTest::newRow("as a known key's value, nested deep")
            << QByteArray(R"({"bg_color": "\ud800", "x": [{"k": ["\udfff"]}]})")
            << with_extra(default_file_with("\"#0a0a0a\"", R"("\ud800")"),
                          "    \"x\": [\n        {\n            \"k\": [\n"
                          "                \"\\udfff\"\n            ]\n        }\n    ]");
        QTest::newRow("number past the double range")
            << QByteArray(
                   R"({"ui_scale": 120, "big": 1e400, "small": -12.5E+399, "list": [1e999]})")
            << with_extra(scale_120,
                          "    \"big\": 1.7976931348623157e+308,\n"
                          "    \"small\": -1.7976931348623157e+308,\n"
                          "    \"list\": [\n        1.7976931348623157e+308\n    ]");
        QTest::newRow("whole number of 400 digits") << "{\"big\": -" + QByteArray(400, '9') +
                "}" << with_extra(DEFAULT_FILE, "    \"big\": -1.7976931348623157e+308");
        QTest::newRow("tiny number and texts that look like the others")
            << QByteArray(R"({"tiny": 1e-400, "text": "1e400", "escaped": "\\ud800"})")
            << with_extra(DEFAULT_FILE,
                          R"(    "tiny": 0.0,)"
                          "\n"
                          R"(    "text": "1e400",)"
                          "\n"
                          R"(    "escaped": "\\ud800")");
        QTest::newRow("not JSON: a control character beside it")
            << QByteArray("{\"x\": \"\\ud800\x01\"}") << QByteArray();
        QTest::newRow("not JSON: a bad escape beside it")
            << QByteArray(R"({"x": "\ud800\q"})") << QByteArray();
        QTest::newRow("not JSON: no number") << QByteArray(R"({"x": 1e400e})") << QByteArray();
        QTest::newRow("not JSON: raw surrogate bytes")
            << QByteArray("{\"x\": \"\xED\xA0\x80\"}") << QByteArray();
    }
    void values_the_parser_cannot_hold()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        write_all(path(), content);
        ConfigManager cfg(spath());
        QCOMPARE(read_all(path()), content);
        cfg.set(SettingKey::POS_Y, -1);
        QCOMPARE(read_written(path()), expected.isEmpty() ? QByteArray(DEFAULT_FILE) : expected);
        // What was written reads back as the same settings.
        QVERIFY(same_settings(ConfigManager(spath()), cfg));
    }

    void null_is_kept_and_extra_keys_are_entries()
    {
        write_all(path(), "{\"bg_color\": null, \"extra\": [1]}");
        ConfigManager cfg(spath());
        QVERIFY(cfg.get(SettingKey::BG_COLOR).is_null());
        cfg.set(SettingKey::POS_Y, -1);
        const SettingValue written = ConfigManager::parse_config(read_all(path()).toStdString());
        QCOMPARE(written.at("extra"), SettingValue::parse("[1]"));
    }

    void file_form_data()
    {
        QTest::addColumn<QByteArray>("json_value");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("e acute") << QByteArray("\"caf\xC3\xA9\"") << QByteArray("\"caf\\u00e9\"");
        QTest::newRow("above U+FFFF")
            << QByteArray("\"\xF0\x9F\x98\x80\"") << QByteArray("\"\\ud83d\\ude00\"");
        QTest::newRow("control and del")
            << QByteArray("\"\\u0001\\u007f\"") << QByteArray("\"\\u0001\\u007f\"");
        QTest::newRow("short escapes") << QByteArray("\"\\n\\r\\t\\b\\f\\\"\\\\\"")
                                       << QByteArray("\"\\n\\r\\t\\b\\f\\\"\\\\\"");
        QTest::newRow("solidus not escaped") << QByteArray("\"a\\/b\"") << QByteArray("\"a/b\"");
        QTest::newRow("real shortest") << QByteArray("2.50") << QByteArray("2.5");
        QTest::newRow("real with point") << QByteArray("1e2") << QByteArray("100.0");
        QTest::newRow("negative integer") << QByteArray("-7") << QByteArray("-7");
        QTest::newRow("empty array") << QByteArray("[ ]") << QByteArray("[]");
        QTest::newRow("empty object") << QByteArray("{ }") << QByteArray("{}");
        QTest::newRow("nested")
            << QByteArray("[1, {\"k\": [true, null]}]")
            << QByteArray("[\n        1,\n        {\n            \"k\": [\n                true,\n"
                          "                null\n            ]\n        }\n    ]");
    }
    void file_form()
    {
        QFETCH(QByteArray, json_value);
        QFETCH(QByteArray, written);
        write_all(path(), "{\"x\": " + json_value + "}");
        ConfigManager cfg(spath());
        cfg.set(SettingKey::POS_X, -1);
        const QByteArray expected =
            QByteArray(DEFAULT_FILE)
                .replace("\"#7158e2\"\n}", "\"#7158e2\",\n    \"x\": " + written + "\n}");
        QCOMPARE(read_written(path()), expected);
    }

    void non_ascii_key_is_escaped()
    {
        write_all(path(), "{\"cl\xC3\xA9\": \"v\"}");
        ConfigManager cfg(spath());
        cfg.set(SettingKey::POS_X, -1);
        QVERIFY(read_written(path()).endsWith("    \"cl\\u00e9\": \"v\"\n}"));
    }

    void failed_write_keeps_old_file_and_memory_value()
    {
        ConfigManager cfg(spath());
        cfg.set(SettingKey::UI_SCALE, 110);
        const QByteArray before = read_all(path());
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(dir.path()).isWritable()) {
            QFile::setPermissions(dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
            QSKIP("running as a user who can write into read-only directories");
        }
        cfg.set(SettingKey::UI_SCALE, 140);
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(cfg.get(SettingKey::UI_SCALE), SettingValue(140));
        QCOMPARE(read_all(path()), before);
    }
};

QTEST_GUILESS_MAIN(TestConfigManager)
#include "test_config_manager.moc"
