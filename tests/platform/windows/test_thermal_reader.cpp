// The thermal zone reader against performance counter calls that a test
// answers: which zone it shows, in which unit, and what it says when the
// counters give nothing.

#include "platform/windows/cpu_temperature.h"

#include <pdhmsg.h>

#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Zone {
    std::wstring name;
    double kelvin;
    DWORD status = PDH_CSTATUS_VALID_DATA;
};

// What the made-up counters hold, and what the reader asked of them.
struct CounterScript {
    // When false, adding the counter fails although the query itself opens.
    bool object_exists = true;
    std::vector<Zone> zones;
    // The array call's answer when there are no zones.
    PDH_STATUS empty_status = static_cast<PDH_STATUS>(PDH_CSTATUS_NO_INSTANCE);
    PDH_STATUS collect_status = ERROR_SUCCESS;
    std::wstring added_path;
    // The difference between `opened` and `closed` is the number of queries still open.
    int opened = 0;
    int closed = 0;
    // Requests that only learn the needed size count too, so one reading may add more than one.
    int array_calls = 0;
};

// Made-up handles that are only compared, never dereferenced. They differ from each other and from
// null, so a mixed-up or unset handle gets an error.
PDH_HQUERY const QUERY = reinterpret_cast<PDH_HQUERY>(0x10);
PDH_HCOUNTER const COUNTER = reinterpret_cast<PDH_HCOUNTER>(0x20);

// Answers as PDH does: the array's items first, the zones' names after them
// in the same buffer, and more room asked for when the buffer is short.
class ScriptedPdh final : public PdhCalls {
public:
    explicit ScriptedPdh(CounterScript& script)
        : script_(script)
    {
    }

    PDH_STATUS open_query(PDH_HQUERY& query) override
    {
        ++script_.opened;
        query = QUERY;
        return ERROR_SUCCESS;
    }

    PDH_STATUS add_english_counter(PDH_HQUERY query, const wchar_t* path,
                                   PDH_HCOUNTER& counter) override
    {
        // Noted before the checks, so a refused path is recorded as well.
        script_.added_path = path;
        if (query != QUERY || !script_.object_exists)
            return static_cast<PDH_STATUS>(PDH_CSTATUS_NO_OBJECT);
        counter = COUNTER;
        return ERROR_SUCCESS;
    }

    PDH_STATUS collect_query_data(PDH_HQUERY query) override
    {
        return query == QUERY ? script_.collect_status
                              : static_cast<PDH_STATUS>(PDH_INVALID_HANDLE);
    }

    PDH_STATUS get_formatted_counter_array(PDH_HCOUNTER counter, DWORD format, DWORD& buffer_size,
                                           DWORD& item_count,
                                           PDH_FMT_COUNTERVALUE_ITEM_W* items) override
    {
        ++script_.array_calls;
        if (counter != COUNTER)
            return static_cast<PDH_STATUS>(PDH_INVALID_HANDLE);
        // Answered before the size is looked at, leaving buffer_size and item_count as the caller
        // set them. With a status of success the caller therefore sees no items only if it had set
        // the count to zero itself.
        if (script_.zones.empty())
            return script_.empty_status;
        const DWORD needed = bytes_needed();
        // A short buffer is left unwritten and only the needed size is handed back; the caller has
        // to enlarge it and call again.
        if (items == nullptr || buffer_size < needed) {
            buffer_size = needed;
            return static_cast<PDH_STATUS>(PDH_MORE_DATA);
        }
        fill(format, items);
        item_count = static_cast<DWORD>(script_.zones.size());
        return ERROR_SUCCESS;
    }

    PDH_STATUS close_query(PDH_HQUERY query) override
    {
        ++script_.closed;
        return query == QUERY ? ERROR_SUCCESS : static_cast<PDH_STATUS>(PDH_INVALID_HANDLE);
    }

private:
    // The array and all names with their NULs. In a 64-bit build an item takes 24 bytes, so the
    // single zone "\_TZ.A" needs 24 + 7 * 2 = 38.
    DWORD bytes_needed() const
    {
        std::size_t bytes = script_.zones.size() * sizeof(PDH_FMT_COUNTERVALUE_ITEM_W);
        for (const Zone& zone : script_.zones)
            bytes += (zone.name.size() + 1) * sizeof(wchar_t);
        return static_cast<DWORD>(bytes);
    }

    void fill(DWORD format, PDH_FMT_COUNTERVALUE_ITEM_W* items) const
    {
        auto* names = reinterpret_cast<wchar_t*>(items + script_.zones.size());
        for (std::size_t i = 0; i < script_.zones.size(); ++i) {
            const Zone& zone = script_.zones[i];
            std::memcpy(names, zone.name.c_str(), (zone.name.size() + 1) * sizeof(wchar_t));
            // The name points into the caller's own buffer, so it holds only until that buffer is
            // resized or filled again.
            items[i].szName = names;
            names += zone.name.size() + 1;
            items[i].FmtValue.CStatus = zone.status;
            // PDH caps a formatted value at 100 unless told not to.
            const bool capped = (format & PDH_FMT_NOCAP100) == 0;
            // A reader that forgot the flag would get 100 for a zone at 300 K and show -173.15 °C.
            items[i].FmtValue.doubleValue = capped ? std::min(zone.kelvin, 100.0) : zone.kelvin;
        }
    }

    CounterScript& script_;
};

std::unique_ptr<PdhCalls> calls_for(CounterScript& script)
{
    return std::make_unique<ScriptedPdh>(script);
}

// Celsius values come from a subtraction such as 300 - 273.15, which is not exact in binary, hence
// the tolerance. A shown figure must also carry no reason for being missing.
bool shows(const SourcedFigure& figure, double celsius, const std::string& zone)
{
    return figure.value && std::fabs(*figure.value - celsius) < 1e-9 &&
        figure.source == "ACPI thermal zone " + zone && figure.missing.empty();
}

bool says_missing(const SourcedFigure& figure, const std::string& reason)
{
    return !figure.value && figure.source.empty() && figure.missing == reason;
}

const std::string NO_SENSOR = "no temperature sensor found";

} // namespace

// Needed to pass the zones through a test data column, and placed outside the unnamed namespace
// because it specializes a Qt template.
Q_DECLARE_METATYPE(std::vector<Zone>)

class TestThermalReader : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this first, by its _data suffix, and then runs hottest_zone once for each row.
    void hottest_zone_data()
    {
        QTest::addColumn<std::vector<Zone>>("zones");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QString>("zone");
        QTest::newRow("one zone") << std::vector<Zone>{{L"\\_TZ.TZ00", 300.0}} << 26.85
                                  << "\\_TZ.TZ00";
        // The hottest zone stands in the middle, so taking simply the first or the last one fails:
        // 330.15 - 273.15 = 57.
        QTest::newRow("the hottest of several") << std::vector<Zone>{{L"\\_TZ.TZ00", 301.0},
                                                                     {L"\\_TZ.CPUZ", 330.15},
                                                                     {L"\\_TZ.TZ01", 310.0}}
                                                << 57.0 << "\\_TZ.CPUZ";
        // The invalid zone is the hotter one at 400 K and would win if its status were ignored.
        QTest::newRow("a zone without valid data is left out")
            << std::vector<Zone>{{L"\\_TZ.BAD", 400.0, PDH_CSTATUS_INVALID_DATA},
                                 {L"\\_TZ.GOOD", 310.0}}
            << 36.85 << "\\_TZ.GOOD";
        QTest::newRow("new data counts")
            << std::vector<Zone>{{L"\\_TZ.NEW", 320.0, PDH_CSTATUS_NEW_DATA}} << 46.85
            << "\\_TZ.NEW";
        QTest::newRow("a zone at 0 K has no sensor")
            << std::vector<Zone>{{L"\\_TZ.NONE", 0.0}, {L"\\_TZ.REAL", 305.0}} << 31.85
            << "\\_TZ.REAL";
        // A negative result is a real temperature: 263.15 K gives -10, so only 0 K may stand for a
        // zone without a sensor.
        QTest::newRow("below freezing")
            << std::vector<Zone>{{L"\\_TZ.COLD", 263.15}} << -10.0 << "\\_TZ.COLD";
    }

    // Kelvin to Celsius, uncapped, from the English counter path.
    void hottest_zone()
    {
        QFETCH(std::vector<Zone>, zones);
        QFETCH(double, celsius);
        QFETCH(QString, zone);
        CounterScript script;
        script.zones = zones;
        WindowsCpuTemperature reader(calls_for(script));
        QVERIFY(shows(reader.read(), celsius, zone.toStdString()));
        QCOMPARE(script.added_path, std::wstring(L"\\Thermal Zone Information(*)\\Temperature"));
    }

    // The query is opened once; each later reading is one collect and one
    // array call into the room kept from before, until more zones need more.
    void query_kept_between_readings()
    {
        CounterScript script;
        script.zones = {{L"\\_TZ.A", 300.0}};
        {
            WindowsCpuTemperature reader(calls_for(script));
            QVERIFY(shows(reader.read(), 26.85, "\\_TZ.A"));
            // How many calls the first reading takes to find its buffer size is left open; only
            // the increase after it is checked.
            const int first_calls = script.array_calls;
            script.zones[0].kelvin = 310.0;
            QVERIFY(shows(reader.read(), 36.85, "\\_TZ.A"));
            QCOMPARE(script.array_calls, first_calls + 1);
            // The second zone raises the need beyond the room that was enough for one, so the next
            // reading meets PDH_MORE_DATA and has to grow its buffer. The reading after that uses
            // the grown buffer.
            script.zones.push_back({L"\\_TZ.B_WITH_A_LONGER_NAME", 320.0});
            QVERIFY(shows(reader.read(), 46.85, "\\_TZ.B_WITH_A_LONGER_NAME"));
            QVERIFY(shows(reader.read(), 46.85, "\\_TZ.B_WITH_A_LONGER_NAME"));
            QCOMPARE(script.opened, 1);
        }
        // Checked once the reader is gone: its destructor has to close the query, and exactly
        // once.
        QCOMPARE(script.closed, 1);
    }

    // A failed collect shows no figure, never the last one, and the next
    // reading opens the query again.
    void failed_collect()
    {
        CounterScript script;
        script.zones = {{L"\\_TZ.A", 300.0}};
        WindowsCpuTemperature reader(calls_for(script));
        QVERIFY(shows(reader.read(), 26.85, "\\_TZ.A"));
        script.collect_status = static_cast<PDH_STATUS>(PDH_NO_DATA);
        QVERIFY(says_missing(reader.read(), "temperature read failed"));
        // The query is closed during the failed reading itself, not later when the reader goes
        // away.
        QCOMPARE(script.closed, 1);
        script.collect_status = ERROR_SUCCESS;
        QVERIFY(shows(reader.read(), 26.85, "\\_TZ.A"));
        QCOMPARE(script.opened, 2);
    }

    void no_zone_data()
    {
        QTest::addColumn<bool>("object_exists");
        QTest::addColumn<int>("empty_status");
        // The array call is never reached in this row, so its status of 0 has no effect.
        QTest::newRow("no thermal zone object") << false << 0;
        QTest::newRow("no instance") << true << static_cast<int>(PDH_CSTATUS_NO_INSTANCE);
        QTest::newRow("no data") << true << static_cast<int>(PDH_NO_DATA);
        QTest::newRow("success without items") << true << static_cast<int>(ERROR_SUCCESS);
    }

    // Where Windows offers no zone, the reading says so; a zone that
    // appears later is shown. A missing counter is looked for again only
    // after a minute of readings.
    void no_zone()
    {
        QFETCH(bool, object_exists);
        QFETCH(int, empty_status);
        CounterScript script;
        script.object_exists = object_exists;
        script.empty_status = static_cast<PDH_STATUS>(empty_status);
        WindowsCpuTemperature reader(calls_for(script));
        QVERIFY(says_missing(reader.read(), NO_SENSOR));
        script.object_exists = true;
        script.zones = {{L"\\_TZ.LATE", 300.0}};
        // With the counter present the query stays open and the very next reading sees the late
        // zone. With the counter missing, the first reading used up a search, so this many
        // readings repeat the reason without searching, and the one after them searches again.
        const int pause =
            object_exists ? 0 : static_cast<int>(SearchPacing::CALLS_BETWEEN_EMPTY_SEARCHES);
        for (int i = 0; i < pause; ++i)
            QVERIFY(says_missing(reader.read(), NO_SENSOR));
        QVERIFY(shows(reader.read(), 26.85, "\\_TZ.LATE"));
        // A query whose counter could not be added is closed at once, and the later search opens a
        // second one. With the counter present, the first query serves throughout and is still
        // open here.
        QCOMPARE(script.opened, object_exists ? 1 : 2);
        QCOMPARE(script.closed, object_exists ? 0 : 1);
    }

    void zones_as_candidates_data()
    {
        QTest::addColumn<std::vector<Zone>>("zones");
        // Degrees Celsius; NaN for a zone without a reading.
        QTest::addColumn<QList<double>>("celsius");
        // -1 for none.
        QTest::addColumn<int>("chosen");
        const double none = std::nan("");
        // The index counts every listed zone, with or without a reading. Zone C is listed without
        // a value despite its 400 K, as its data is invalid, so B at index 1 is chosen.
        QTest::newRow("the hottest chosen")
            << std::vector<Zone>{{L"\\_TZ.A", 300.0},
                                 {L"\\_TZ.B", 320.0},
                                 {L"\\_TZ.C", 400.0, PDH_CSTATUS_INVALID_DATA},
                                 {L"\\_TZ.D", 0.0}}
            << QList<double>{26.85, 46.85, none, none} << 1;
        QTest::newRow("none with a reading")
            << std::vector<Zone>{{L"\\_TZ.A", 0.0}, {L"\\_TZ.B", 300.0, PDH_CSTATUS_INVALID_DATA}}
            << QList<double>{none, none} << -1;
        QTest::newRow("no zone") << std::vector<Zone>{} << QList<double>{} << -1;
    }

    // Every zone in the counters' order, named as the figure's source; the
    // one the figure shows is chosen.
    void zones_as_candidates()
    {
        QFETCH(std::vector<Zone>, zones);
        QFETCH(QList<double>, celsius);
        QFETCH(int, chosen);
        CounterScript script;
        script.zones = zones;
        WindowsCpuTemperature reader(calls_for(script));
        Candidates candidates;
        // Leftovers of a supposed earlier, longer reading. The reader must replace both the list
        // and the choice, or index 5 would point past the new end.
        candidates.all.resize(6);
        candidates.chosen = 5;
        reader.read_candidates(candidates);
        QCOMPARE(candidates.all.size(), static_cast<std::size_t>(celsius.size()));
        for (int i = 0; i < celsius.size(); ++i) {
            const Candidate& zone = candidates.all[static_cast<std::size_t>(i)];
            QCOMPARE(zone.name,
                     "ACPI thermal zone " + QString::fromStdWString(zones[i].name).toStdString());
            // NaN is unequal even to itself, so the expected gaps have to be recognised with
            // isnan.
            QCOMPARE(zone.value.has_value(), !std::isnan(celsius[i]));
            if (zone.value)
                QVERIFY(std::fabs(*zone.value - celsius[i]) < 1e-9);
        }
        QCOMPARE(candidates.chosen.has_value(), chosen >= 0);
        if (chosen >= 0)
            QCOMPARE(*candidates.chosen, static_cast<std::size_t>(chosen));
    }

    // A read that fails lists no zone, and the next one opens the query again.
    void failed_read_lists_no_zone()
    {
        CounterScript script;
        script.zones = {{L"\\_TZ.A", 300.0}};
        WindowsCpuTemperature reader(calls_for(script));
        Candidates candidates;
        reader.read_candidates(candidates);
        // Shows that the list was filled, so that its being empty below comes from the failed
        // read.
        QCOMPARE(candidates.all.size(), std::size_t(1));
        script.collect_status = static_cast<PDH_STATUS>(PDH_NO_DATA);
        reader.read_candidates(candidates);
        QVERIFY(candidates.all.empty() && !candidates.chosen);
        script.collect_status = ERROR_SUCCESS;
        reader.read_candidates(candidates);
        QCOMPARE(candidates.chosen, std::optional<std::size_t>(0));
        QCOMPARE(script.opened, 2);
    }

    // Zones that all lack data are no sensor this time, not 0 °C.
    void only_invalid_zones()
    {
        CounterScript script;
        // Each zone is left out for a different reason: the first has a valid status but 0 K, the
        // second a plausible 300 K but invalid data.
        script.zones = {{L"\\_TZ.A", 0.0}, {L"\\_TZ.B", 300.0, PDH_CSTATUS_INVALID_DATA}};
        WindowsCpuTemperature reader(calls_for(script));
        QVERIFY(says_missing(reader.read(), NO_SENSOR));
    }
};

QTEST_APPLESS_MAIN(TestThermalReader)
#include "test_thermal_reader.moc"
