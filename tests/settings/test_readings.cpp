// Hand-edited values at every typed reading: what a switch, a number, a
// colour, a level and a place read as, whatever the file holds. The panel,
// its backdrop and the settings dialog all read through these, so their own
// tests need only show that they do.

#include "settings/config_manager.h"
#include "settings/readings.h"
#include "support/setting_value_text.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// Builds small settings stores from JSON text and checks what the typed readers make of each
// value. The table-driven tests come in pairs: a slot ending in _data fills a table of inputs and
// expected results, and Qt Test then runs the slot of the plain name once per row, where QFETCH
// picks up the cells. Tests that need a store build a fresh one through store or store_with, so no
// row depends on another. SettingKey and Rgb are declared as metatypes because table cells travel
// as QVariant.
Q_DECLARE_METATYPE(SettingKey)
Q_DECLARE_METATYPE(Rgb)

namespace {

constexpr qint64 INT64_MAX_V = std::numeric_limits<qint64>::max();
constexpr qint64 INT64_MIN_V = std::numeric_limits<qint64>::min();
// Held as qint64 although it is the limit of int, so that it fits the 64-bit table columns beside
// the two limits above.
constexpr qint64 INT_MAX_V = std::numeric_limits<int>::max();
// What tint_colour gives for text that is no hex colour. painted_colour does not use it for the
// alert colour: there the key's own default comes back.
const Rgb FALLBACK{10, 10, 10};

// The key's reading by the one reader that takes it as a whole number.
qint64 reader_value(const ConfigManager& cfg, SettingKey key)
{
    // The readers are called through one switch so that a single qint64 column can hold the
    // expected result for any key in bounded_readings.
    switch (key) {
    case SettingKey::UI_SCALE:
        return ui_scale_percent(cfg);
    case SettingKey::BG_OPACITY:
        return backdrop_alpha(cfg);
    case SettingKey::BORDER_RADIUS:
        return backdrop_radius(cfg);
    default:
        return integer_setting(cfg, key);
    }
}

} // namespace

namespace QTest {
// Lets a failed QCOMPARE print both colours as numbers, for example "64, 160, 192". A
// specialisation has to be declared before its first use, so this must stay above the test class.
template <>
inline char* toString(const Rgb& colour)
{
    // Qt Test releases the returned text with delete[], which is what qstrdup's allocation calls
    // for; a pointer into the temporary QByteArray would dangle.
    return qstrdup(QByteArray::number(colour.red) + ", " + QByteArray::number(colour.green) + ", " +
                   QByteArray::number(colour.blue));
}
} // namespace QTest

// Every private slot is run by Qt Test in order of declaration, apart from the _data slots, which
// only supply rows. A new table test needs both slots, with names that match exactly.
class TestReadings : public QObject {
    Q_OBJECT

private:
    // The stores read here are never changed, so nothing is written; the
    // file they name lies in a directory of their own all the same.
    QTemporaryDir dir;

    ConfigManager store(const QByteArray& content) const
    {
        // The temporary is built straight in the caller's variable, as C++17 guarantees, so this
        // helper does not need ConfigManager to be copyable or movable.
        return ConfigManager(dir.filePath(QStringLiteral("unwritten.json")).toStdString(),
                             content.toStdString());
    }

    // A store whose file holds `json_value` for `key` alone.
    ConfigManager store_with(SettingKey key, const QByteArray& json_value) const
    {
        // The value is spliced in as raw JSON, so a text must bring its own quotes: 42 gives
        // {"bg_opacity": 42}, while "42" with quotes gives a string. Every other key is absent
        // from such a store.
        return store("{\"" + QByteArray(setting_row(key).name) + "\": " + json_value + "}");
    }

private slots:
    void table_rows_stand_at_their_key()
    {
        // With an empty table the loop below would run no checks and the test would still pass.
        QVERIFY(setting_count() > 0);
        QSet<QString> names;
        for (std::size_t i = 0; i < setting_count(); ++i) {
            // Casting the index to a key works only while the key values run from 0 without gaps
            // in table order; the next comparison holds the table to that.
            const SettingRow& row = setting_row(static_cast<SettingKey>(i));
            QCOMPARE(static_cast<std::size_t>(row.key), i);
            // Compares addresses, not contents: looking a key up twice must lead to the same row
            // object.
            QCOMPARE(&setting_row(row.key), &row);
            // Two rows of one name would make the lookup by name ambiguous, and a file could then
            // reach only one of the two settings.
            QVERIFY2(!names.contains(QString::fromLatin1(row.name)), row.name);
            names.insert(QString::fromLatin1(row.name));
            // The lookup returns an optional, and an empty one never equals a key, so a name that
            // is not found fails here as well as one that leads to another row.
            QVERIFY2(setting_key_named(row.name) == row.key, row.name);
        }
        // Near misses of a real name: another case, a blank at the end, a mere beginning. The
        // lookup must match names exactly, without trimming or folding case.
        for (const char* stranger : {"", "Show_cpu", "show_cpu ", "notes", "show"})
            QVERIFY2(!setting_key_named(stranger), stranger);
    }

    // The fixed form leads every file, in the order users' files have
    // always had.
    void defaults_are_the_fixed_form_in_order()
    {
        // Written out by hand instead of being taken from the table, so that moving or renaming a
        // row shows up here. A new fixed-form setting must be added to this list at its place.
        const QStringList twenty{"show_cpu",      "show_ram",   "show_disk",    "show_net",
                                 "show_bat",      "bg_color",   "bg_opacity",   "text_color",
                                 "border_radius", "fake_glass", "window_level", "lock_position",
                                 "pos_x",         "pos_y",      "ui_scale",     "cpu_color",
                                 "ram_color",     "disk_color", "net_color",    "bat_color"};
        QStringList fixed_rows;
        for (std::size_t i = 0; i < setting_count(); ++i) {
            if (setting_row(static_cast<SettingKey>(i)).presence == Presence::FIXED_FORM)
                fixed_rows << QString::fromLatin1(setting_row(static_cast<SettingKey>(i)).name);
        }
        QStringList in_defaults;
        // The order of the items is compared below, so the defaults have to keep the order of
        // insertion. A container sorted by name would put bat_color first instead of show_cpu.
        for (const auto& item : DEFAULT_CONFIG().items()) {
            in_defaults << QString::fromStdString(item.key());
            const std::optional<SettingKey> key = setting_key_named(item.key());
            // Must come before the next line: a failed QVERIFY2 leaves the slot, so the optional
            // is not dereferenced when a name has no key.
            QVERIFY2(key, item.key().c_str());
            QCOMPARE(item.value(), setting_default(*key));
        }
        QCOMPARE(fixed_rows, twenty);
        QCOMPARE(in_defaults, twenty);
    }

    void truth_reading_data()
    {
        QTest::addColumn<QByteArray>("json_value");
        QTest::addColumn<bool>("on");
        QTest::newRow("false") << QByteArray("false") << false;
        // A null counts as off even where the default is on. The number readings differ: there
        // null gives the default.
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("0.0") << QByteArray("0.0") << false;
        // Negative zero compares equal to zero, so it is off like the row above.
        QTest::newRow("-0.0") << QByteArray("-0.0") << false;
        QTest::newRow("empty text") << QByteArray("\"\"") << false;
        QTest::newRow("empty list") << QByteArray("[]") << false;
        QTest::newRow("empty map") << QByteArray("{}") << false;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        // Texts are not interpreted. Only their emptiness counts, so "false", "0" and a single
        // blank are all on.
        QTest::newRow("text false") << QByteArray("\"false\"") << true;
        QTest::newRow("text 0") << QByteArray("\"0\"") << true;
        QTest::newRow("text blank") << QByteArray("\" \"") << true;
        QTest::newRow("-1") << QByteArray("-1") << true;
        // A fraction is on although the integer reading would cut it to 0. The truth test
        // therefore has to look at the stored number itself and not go through integer_setting.
        QTest::newRow("0.5") << QByteArray("0.5") << true;
        QTest::newRow("-0.5") << QByteArray("-0.5") << true;
        QTest::newRow("1e308") << QByteArray("1e308") << true;
        QTest::newRow("beyond int64") << QByteArray("18446744073709551615") << true;
        QTest::newRow("list [0]") << QByteArray("[0]") << true;
        QTest::newRow("map of 0") << QByteArray("{\"a\": 0}") << true;
    }
    // Read as a panel switch whose default is on, so that a value read as
    // missing would show; and as the position lock, whose default is off;
    // and as the pointer, full-screen and desktop-notice switches.
    void truth_reading()
    {
        QFETCH(QByteArray, json_value);
        QFETCH(bool, on);
        QCOMPARE(is_on(store_with(SettingKey::SHOW_CPU, json_value), SettingKey::SHOW_CPU), on);
        QCOMPARE(position_locked(store_with(SettingKey::LOCK_POSITION, json_value)), on);
        for (SettingKey key :
             {SettingKey::CLICK_THROUGH, SettingKey::HIDE_FULLSCREEN, SettingKey::ALERT_NOTIFY})
            QCOMPARE(is_on(store_with(key, json_value), key), on);
    }

    // A file that never had them: clicks reach the pill, it stands aside for
    // a full-screen window, and alerts stay on the pill.
    void pointer_and_full_screen_switches_when_absent()
    {
        const ConfigManager cfg = store("{}");
        QVERIFY(!is_on(cfg, SettingKey::CLICK_THROUGH));
        QVERIFY(is_on(cfg, SettingKey::HIDE_FULLSCREEN));
        // These keys lie outside the fixed form, so DEFAULT_CONFIG cannot supply their values; an
        // absent key must still read as its own default.
        QVERIFY(!DEFAULT_CONFIG().contains("click_through"));
        QVERIFY(!DEFAULT_CONFIG().contains("hide_fullscreen"));
        QVERIFY(!is_on(cfg, SettingKey::ALERT_NOTIFY));
        QVERIFY(!DEFAULT_CONFIG().contains("alert_notify"));
    }

    void integer_reading_data()
    {
        QTest::addColumn<QByteArray>("json_value");
        QTest::addColumn<qint64>("integer"); // the default (150) where there is none
        QTest::newRow("42") << QByteArray("42") << qint64(42);
        QTest::newRow("true") << QByteArray("true") << qint64(1);
        QTest::newRow("false") << QByteArray("false") << qint64(0);
        QTest::newRow("0.0") << QByteArray("0.0") << qint64(0);
        // Reals are cut towards zero, not rounded down: 17.9 gives 17 and -17.9 gives -17, where
        // rounding down would give -18.
        QTest::newRow("17.9") << QByteArray("17.9") << qint64(17);
        QTest::newRow("-17.9") << QByteArray("-17.9") << qint64(-17);
        QTest::newRow("-0.5") << QByteArray("-0.5") << qint64(0);
        // Reals beyond the 64-bit range stop at the nearest limit. They must be tested before
        // conversion, because casting an out-of-range double to an integer is undefined in C++.
        QTest::newRow("1e308") << QByteArray("1e308") << INT64_MAX_V;
        QTest::newRow("-1e308") << QByteArray("-1e308") << INT64_MIN_V;
        // The edge case of that test: the int64 maximum becomes exactly 2^63 when turned into a
        // double, so a check for "greater than the maximum" would let this value through to the
        // cast.
        QTest::newRow("2^63 as a real") << QByteArray("9223372036854775808.0") << INT64_MAX_V;
        QTest::newRow("int64 maximum") << QByteArray("9223372036854775807") << INT64_MAX_V;
        QTest::newRow("int64 minimum") << QByteArray("-9223372036854775808") << INT64_MIN_V;
        // This JSON number fits only an unsigned 64-bit integer. Converted plainly to a signed one
        // it would wrap to -1 instead of stopping at the maximum.
        QTest::newRow("uint64 maximum") << QByteArray("18446744073709551615") << INT64_MAX_V;
        QTest::newRow("text blanks around") << QByteArray("\" 42 \"") << qint64(42);
        // The doubled backslashes leave JSON escapes in the content, since JSON forbids raw
        // control characters inside a string. The reader then sees a real tab and line end and
        // trims both.
        QTest::newRow("text tab and line end") << QByteArray("\"\\t42\\n\"") << qint64(42);
        QTest::newRow("text plus") << QByteArray("\"+7\"") << qint64(7);
        QTest::newRow("text minus") << QByteArray("\"-5\"") << qint64(-5);
        QTest::newRow("text minus zero") << QByteArray("\"-0\"") << qint64(0);
        QTest::newRow("text leading zeros") << QByteArray("\"007\"") << qint64(7);
        // The digits alone make 2^63, one more than a positive qint64 can hold, so reading them
        // first and negating afterwards would overflow or stop one short.
        QTest::newRow("text int64 minimum")
            << QByteArray("\"-9223372036854775808\"") << INT64_MIN_V;
        QTest::newRow("text int64 maximum") << QByteArray("\"9223372036854775807\"") << INT64_MAX_V;
        // Decimal text that is too large is still a number and stops at the limit; the default is
        // kept for text that is no whole number at all.
        QTest::newRow("text one past the maximum")
            << QByteArray("\"9223372036854775808\"") << INT64_MAX_V;
        QTest::newRow("text one past the minimum")
            << QByteArray("\"-9223372036854775809\"") << INT64_MIN_V;
        QTest::newRow("text of 20 nines") << QByteArray("\"99999999999999999999\"") << INT64_MAX_V;
        QTest::newRow("text of -20 nines")
            << QByteArray("\"-99999999999999999999\"") << INT64_MIN_V;
        // From here on the text is not an optional single sign followed by decimal digits, so the
        // default 150 results. Text is stricter than JSON numbers: a stored 1.5 would be cut to 1,
        // but the text "1.5" is refused.
        QTest::newRow("text blank inside") << QByteArray("\"4 2\"") << qint64(150);
        QTest::newRow("empty text") << QByteArray("\"\"") << qint64(150);
        QTest::newRow("text blanks only") << QByteArray("\"  \"") << qint64(150);
        QTest::newRow("text hex") << QByteArray("\"0x10\"") << qint64(150);
        QTest::newRow("text real") << QByteArray("\"1.5\"") << qint64(150);
        QTest::newRow("text exponent") << QByteArray("\"1e3\"") << qint64(150);
        QTest::newRow("text sign only") << QByteArray("\"-\"") << qint64(150);
        QTest::newRow("text two signs") << QByteArray("\"+-5\"") << qint64(150);
        QTest::newRow("text false") << QByteArray("\"false\"") << qint64(150);
        // Only ASCII digits count. A Unicode-aware digit test would accept these.
        QTest::newRow("text Arabic-Indic digits")
            << QByteArray("\"\xD9\xA4\xD9\xA2\"") << qint64(150);
        QTest::newRow("null") << QByteArray("null") << qint64(150);
        QTest::newRow("empty list") << QByteArray("[]") << qint64(150);
        QTest::newRow("list [7]") << QByteArray("[7]") << qint64(150);
        QTest::newRow("map") << QByteArray("{}") << qint64(150);
    }
    void integer_reading()
    {
        QFETCH(QByteArray, json_value);
        QFETCH(qint64, integer);
        const ConfigManager cfg = store_with(SettingKey::BG_OPACITY, json_value);
        // integer_setting ignores the 0 to 255 range of this key, which is why the rows can expect
        // the full 64-bit limits. The cast is there because QCOMPARE wants one type on both sides,
        // and 64-bit integer types can differ by platform.
        QCOMPARE(static_cast<qint64>(integer_setting(cfg, SettingKey::BG_OPACITY)), integer);
    }

    // `bounded` is the reading the dialog's controls show, `reader` the one
    // the panel uses: the UI scale, the backdrop's alpha and its radius.
    void bounded_readings_data()
    {
        QTest::addColumn<SettingKey>("key");
        QTest::addColumn<QByteArray>("json_value");
        QTest::addColumn<qint64>("bounded");
        QTest::addColumn<qint64>("reader");
        // Table cells must have exactly the type of their column. Passing the literals through
        // qint64 parameters converts them, where a bare 70 would go in as an int.
        const auto row = [](const char* name, SettingKey key, const char* json, qint64 bounded,
                            qint64 reader) {
            QTest::newRow(name) << key << QByteArray(json) << bounded << reader;
        };
        const SettingKey scale = SettingKey::UI_SCALE;
        row("scale 100", scale, "100", 100, 100);
        row("scale 69", scale, "69", 70, 70);
        row("scale 50", scale, "50", 70, 70);
        // Steps apply in order: true reads as 1, and 1 is then raised to the lower bound 70. It
        // does not count as unreadable, which would give 100.
        row("scale true", scale, "true", 70, 70);
        row("scale 161", scale, "161", 160, 160);
        // This is 2^32 + 100. Narrowed to 32 bits first it would become a plausible 100, so the
        // bound has to be applied to the 64-bit value.
        row("scale beyond 32 bits", scale, "4294967396", 160, 160);
        row("scale 120.9", scale, "120.9", 120, 120);
        row("scale text 120", scale, "\"120\"", 120, 120);
        row("scale null", scale, "null", 100, 100);
        row("scale word", scale, "\"big\"", 100, 100);
        const SettingKey opacity = SettingKey::BG_OPACITY;
        row("opacity -5", opacity, "-5", 0, 0);
        row("opacity 300", opacity, "300", 255, 255);
        row("opacity 1e300", opacity, "1e300", 255, 255);
        // Two limits act one after the other: the text stops at the int64 minimum, and the bound
        // then lifts that to 0.
        row("opacity beyond int64", opacity, "\"-99999999999999999999\"", 0, 0);
        row("opacity null", opacity, "null", 150, 150);
        row("opacity list", opacity, "[1]", 150, 150);
        // The backdrop bounds the radius below only; the dialog's control
        // holds 0 to 40.
        const SettingKey radius = SettingKey::BORDER_RADIUS;
        row("radius -3", radius, "-3", 0, 0);
        row("radius -0.5", radius, "-0.5", 0, 0);
        row("radius text 0", radius, "\" 0 \"", 0, 0);
        row("radius 17.9", radius, "17.9", 17, 17);
        row("radius 40", radius, "40", 40, 40);
        // Here the two columns part: the control's range cuts 99 to 40, while the backdrop's
        // reader keeps 99.
        row("radius 99", radius, "99", 40, 99);
        // This is 2^32, which would narrow to 0 and square off the corners. The reader stops at
        // the int maximum instead.
        row("radius beyond int", radius, "4294967296", 40, INT_MAX_V);
        row("radius 1e300", radius, "1e300", 40, INT_MAX_V);
        row("radius beyond int64", radius, "\"99999999999999999999\"", 40, INT_MAX_V);
        row("radius word", radius, "\"round\"", 18, 18);
    }
    void bounded_readings()
    {
        QFETCH(SettingKey, key);
        QFETCH(QByteArray, json_value);
        QFETCH(qint64, bounded);
        QFETCH(qint64, reader);
        const ConfigManager cfg = store_with(key, json_value);
        QCOMPARE(static_cast<qint64>(bounded_setting(cfg, key)), bounded);
        QCOMPARE(reader_value(cfg, key), reader);
    }

    void hex_colour_texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Rgb>("colour"); // where valid
        const Rgb red{255, 0, 0};
        QTest::newRow("#ff0000") << "#ff0000" << true << red;
        QTest::newRow("blanks and upper case") << " #FF0000 " << true << red;
        QTest::newRow("tab and line end") << "\t#ff0000\n" << true << red;
        // The hash is optional, but without it there must still be exactly six digits.
        QTest::newRow("no hash") << "ff0000" << true << red;
        // Each pair of digits is one channel: FF is 255, 80 is 128 and aB is 171.
        QTest::newRow("mixed case") << "#FF80aB" << true << Rgb{255, 128, 171};
        // The three-digit form is refused, not expanded to six digits.
        QTest::newRow("short form") << "#abc" << false << Rgb{};
        QTest::newRow("eight digits") << "#ff000000" << false << Rgb{};
        QTest::newRow("two hashes") << "##ff0000" << false << Rgb{};
        QTest::newRow("empty") << "" << false << Rgb{};
        QTest::newRow("hash only") << "#" << false << Rgb{};
        QTest::newRow("letter beyond f") << "#gg0000" << false << Rgb{};
        // Six characters follow the hash here and in the row below, so a length check alone does
        // not catch them. Number parsers such as strtol accept a leading sign or blank, so each
        // character has to be tested as a hex digit.
        QTest::newRow("sign inside") << "#+f0000" << false << Rgb{};
        QTest::newRow("blank inside") << "#ff 000" << false << Rgb{};
        QTest::newRow("0x prefix") << "0xff0000" << false << Rgb{};
        QTest::newRow("non-ASCII digit") << QStringLiteral("#ff000\u0661") << false << Rgb{};
        QTest::newRow("colour name") << "red" << false << Rgb{};
    }
    void hex_colour_texts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(Rgb, colour);
        const std::string utf8 = text.toStdString();
        const std::optional<Rgb> parsed = parse_hex_colour(utf8);
        QCOMPARE(parsed.has_value(), valid);
        QCOMPARE(tint_colour(utf8), valid ? colour : FALLBACK);
        // The comparison of has_value with valid has already passed by now, so a valid row is
        // certain to hold a colour to dereference.
        if (valid)
            QCOMPARE(*parsed, colour);
    }

    // An alert's level or sustain that a hand-edited file puts outside its
    // range, or that reads as no whole number, is the default: the nearest
    // bound would guess at what was meant.
    void ranged_readings_data()
    {
        QTest::addColumn<SettingKey>("key");
        QTest::addColumn<QByteArray>("json_value");
        QTest::addColumn<qint64>("reading");
        const auto row = [](const char* name, SettingKey key, const char* json, qint64 reading) {
            QTest::newRow(name) << key << QByteArray(json) << reading;
        };
        const SettingKey cpu = SettingKey::CPU_ALERT_LEVEL;
        row("cpu level 1", cpu, "1", 1);
        row("cpu level 100", cpu, "100", 100);
        // Out of range gives the default 90, where bounded_setting would have moved the value to
        // the nearest end.
        row("cpu level 0", cpu, "0", 90);
        row("cpu level 101", cpu, "101", 90);
        row("cpu level -50", cpu, "-50", 90);
        row("cpu level text 80", cpu, "\" 80 \"", 80);
        row("cpu level 80.9", cpu, "80.9", 80);
        // The fraction is cut before the range is checked: 100.5 becomes 100 and is accepted,
        // although the stored number lies above the upper end.
        row("cpu level 100.5", cpu, "100.5", 100);
        // true reads as the number 1, which lies inside the range, so it stands as a level of 1
        // and is not replaced by the default.
        row("cpu level true", cpu, "true", 1);
        // The text first stops at the int64 maximum, which is then out of range, so the result is
        // 90 and not 100.
        row("cpu level beyond int64", cpu, "\"99999999999999999999\"", 90);
        row("cpu level 1e300", cpu, "1e300", 90);
        row("cpu level word", cpu, "\"high\"", 90);
        row("cpu level null", cpu, "null", 90);
        row("cpu level list", cpu, "[80]", 90);
        const SettingKey temp = SettingKey::TEMP_ALERT_LEVEL;
        row("temp level 30", temp, "30", 30);
        row("temp level 120", temp, "120", 120);
        row("temp level 29", temp, "29", 90);
        row("temp level 121", temp, "121", 90);
        const SettingKey bat = SettingKey::BAT_ALERT_LEVEL;
        row("bat level 1", bat, "1", 1);
        row("bat level 99", bat, "99", 99);
        // The battery level ends at 99, so the 100 that the processor level accepts gives the
        // default 15 here.
        row("bat level 100", bat, "100", 15);
        row("bat level 0", bat, "0", 15);
        const SettingKey seconds = SettingKey::CPU_ALERT_SECONDS;
        // Zero is a valid sustain, unlike a zero level, so it must not be taken for a missing
        // value.
        row("cpu seconds 0", seconds, "0", 0);
        row("cpu seconds 600", seconds, "600", 600);
        row("cpu seconds 601", seconds, "601", 10);
        row("cpu seconds -1", seconds, "-1", 10);
        // Neither an empty text nor an empty map holds a number, so this row and the next show the
        // keys' own defaults, 30 and 5.
        row("gpu seconds absent default", SettingKey::GPU_ALERT_SECONDS, "\"\"", 30);
        row("ram seconds default", SettingKey::RAM_ALERT_SECONDS, "{}", 5);
    }
    void ranged_readings()
    {
        QFETCH(SettingKey, key);
        QFETCH(QByteArray, json_value);
        QFETCH(qint64, reading);
        QCOMPARE(static_cast<qint64>(ranged_setting(store_with(key, json_value), key)), reading);
    }

    void alert_switches_and_colour()
    {
        const ConfigManager untouched = store("{}");
        QVERIFY(is_on(untouched, SettingKey::CPU_ALERT_ON));
        QVERIFY(is_on(untouched, SettingKey::BAT_ALERT_ON));
        QVERIFY(!is_on(untouched, SettingKey::GPU_ALERT_ON));
        // Both values here go against the key's default: 0 turns off a switch that is on, and a
        // non-empty text turns on one that is off. A value treated as missing would fail the
        // check.
        QVERIFY(!is_on(store_with(SettingKey::CPU_ALERT_ON, "0"), SettingKey::CPU_ALERT_ON));
        QVERIFY(is_on(store_with(SettingKey::GPU_ALERT_ON, "\"yes\""), SettingKey::GPU_ALERT_ON));
        const Rgb alert_default{0xff, 0x3b, 0x30};
        QCOMPARE(painted_colour(untouched, SettingKey::ALERT_COLOR), alert_default);
        // The inner parentheses around the expected colour keep the commas in its braces from
        // being read as separators of the macro's arguments.
        QCOMPARE(painted_colour(store_with(SettingKey::ALERT_COLOR, "\"#00ff00\""),
                                SettingKey::ALERT_COLOR),
                 (Rgb{0, 255, 0}));
        // A colour name, a number, a null and a hex text one digit short all lead to the alert
        // default, not to the dark tint used for the backdrop.
        for (const char* unreadable : {"\"red\"", "12", "null", "\"#12345\""})
            QCOMPARE(painted_colour(store_with(SettingKey::ALERT_COLOR, unreadable),
                                    SettingKey::ALERT_COLOR),
                     alert_default);
    }

    // The stored colour text as style sheets get it, and the backdrop's tint
    // from it.
    void colour_settings_data()
    {
        QTest::addColumn<QByteArray>("json_value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rgb>("tint");
        QTest::newRow("hex") << QByteArray("\"#40a0c0\"") << "#40a0c0" << Rgb{64, 160, 192};
        // text_setting hands the text on untrimmed and with its case kept; the blanks are dropped
        // only when tint_colour parses it.
        QTest::newRow("kept as it stands")
            << QByteArray("\" #FF0000 \"") << " #FF0000 " << Rgb{255, 0, 0};
        QTest::newRow("colour name") << QByteArray("\"red\"") << "red" << FALLBACK;
        QTest::newRow("empty") << QByteArray("\"\"") << "" << FALLBACK;
        // A value that is not text reads as empty text, not as the key's default colour, so the
        // tint becomes the fallback.
        QTest::newRow("number") << QByteArray("5") << "" << FALLBACK;
        // 4235456 is 0x40a0c0, the colour of the first row as a number. It is still no text and is
        // not converted.
        QTest::newRow("number of a colour") << QByteArray("4235456") << "" << FALLBACK;
        QTest::newRow("null") << QByteArray("null") << "" << FALLBACK;
        QTest::newRow("list") << QByteArray("[\"#40a0c0\"]") << "" << FALLBACK;
        QTest::newRow("map") << QByteArray("{\"r\": 64}") << "" << FALLBACK;
    }
    void colour_settings()
    {
        QFETCH(QByteArray, json_value);
        QFETCH(QString, text);
        QFETCH(Rgb, tint);
        // Two keys are read so that the result is shown not to depend on the backdrop's key alone.
        for (const SettingKey key : {SettingKey::BG_COLOR, SettingKey::CPU_COLOR}) {
            const ConfigManager cfg = store_with(key, json_value);
            const std::string stored = text_setting(cfg, key);
            QCOMPARE(QString::fromStdString(stored), text);
            QCOMPARE(tint_colour(stored), tint);
        }
    }

    void window_level_data()
    {
        QTest::addColumn<QByteArray>("json_value");
        QTest::addColumn<int>("level"); // -1 where it names none
        QTest::newRow("bottom") << QByteArray("\"bottom\"") << int(WindowLevel::BOTTOM);
        QTest::newRow("normal") << QByteArray("\"normal\"") << int(WindowLevel::NORMAL);
        QTest::newRow("top") << QByteArray("\"top\"") << int(WindowLevel::TOP);
        // Level names must match exactly. Case and blanks count here, whereas number and colour
        // texts are trimmed.
        QTest::newRow("Top") << QByteArray("\"Top\"") << -1;
        QTest::newRow("blank after") << QByteArray("\"top \"") << -1;
        QTest::newRow("empty") << QByteArray("\"\"") << -1;
        QTest::newRow("number") << QByteArray("3") << -1;
        // A number is not taken as an index into the levels, even where one of them has that
        // value.
        QTest::newRow("index of top") << QByteArray("2") << -1;
        QTest::newRow("null") << QByteArray("null") << -1;
        QTest::newRow("list") << QByteArray("[\"top\"]") << -1;
    }
    void window_level()
    {
        QFETCH(QByteArray, json_value);
        QFETCH(int, level);
        const std::optional<WindowLevel> stored =
            stored_window_level(store_with(SettingKey::WINDOW_LEVEL, json_value));
        // The optional is flattened to an int so that one column can also say "no level"; this
        // works as long as no level has the value -1.
        QCOMPARE(stored ? int(*stored) : -1, level);
    }

    void stored_place_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        const auto none = [](const char* name, const char* content) {
            // The two zeros only fill the columns; stored_place compares coordinates only when a
            // place is returned.
            QTest::newRow(name) << QByteArray(content) << false << qint64(0) << qint64(0);
        };
        const auto place = [](const char* name, const char* content, qint64 x, qint64 y) {
            QTest::newRow(name) << QByteArray(content) << true << x << y;
        };
        none("defaults", "{}");
        none("x -1", R"({"pos_x": -1})");
        // A real that equals -1 marks "no place" just as the integer does.
        none("x -1.0", R"({"pos_x": -1.0, "pos_y": 300})");
        none("x -1 ignores y", R"({"pos_x": -1, "pos_y": 300})");
        none("x null", R"({"pos_x": null, "pos_y": 300})");
        none("x word", R"({"pos_x": "abc", "pos_y": 300})");
        // Both coordinates must be readable. A good x with an unreadable y gives no place at all,
        // not a place with a default y.
        none("y word", R"({"pos_x": 100, "pos_y": "x"})");
        none("y list", R"({"pos_x": 100, "pos_y": [1]})");
        none("y map", R"({"pos_x": 100, "pos_y": {}})");
        // Only the number -1 in x is the marker. The same value as text is an ordinary coordinate,
        // so the check has to look at the stored value before it is converted.
        place("x text -1 is a place", R"({"pos_x": "-1", "pos_y": 300})", -1, 300);
        place("y -1 is a place", R"({"pos_x": 100, "pos_y": -1})", 100, -1);
        // Cutting the fraction gives -1, yet this is a place: comparing after truncation would
        // wrongly drop it.
        place("-1.5 is no -1", R"({"pos_x": -1.5, "pos_y": 20})", -1, 20);
        place("reals truncated", R"({"pos_x": 250.9, "pos_y": -30.7})", 250, -30);
        place("decimal texts", R"({"pos_x": " 120 ", "pos_y": "-7"})", 120, -7);
        // Coordinates beyond 64 bits stop at the limits and still count as a place; fitting them
        // to a screen is not part of this reading.
        place("beyond int", R"({"pos_x": 1e300, "pos_y": "-99999999999999999999"})", INT64_MAX_V,
              INT64_MIN_V);
    }
    void stored_place()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, stored);
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        const std::optional<StoredPosition> place = stored_position(store(content));
        QCOMPARE(place.has_value(), stored);
        if (place) {
            QCOMPARE(static_cast<qint64>(place->x), x);
            QCOMPARE(static_cast<qint64>(place->y), y);
        }
    }
};

// Starts a QCoreApplication without a GUI, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReadings)
#include "test_readings.moc"
