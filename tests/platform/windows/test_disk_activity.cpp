// The disk activity reader against performance counter calls that a test
// answers: which instances are disks, how the three counters are put
// together, over which interval, and what it says when the counters give
// nothing; last, the running system's disks.

#include "platform/windows/disk_activity.h"

#include "support/scripted_stats.h"

#include <pdhmsg.h>

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum Counter { READ, WRITE, IDLE, COUNTERS };

// What the three counters say of one instance.
struct Disk {
    std::wstring name;
    double read = 0.0;
    double written = 0.0;
    double idle = 100.0;
    // Whether each counter lists the instance.
    bool listed[COUNTERS] = {true, true, true};
};

// What the made-up counters hold, and what the reader asked of them.
struct CounterScript {
    bool object_exists = true;
    std::vector<Disk> disks;
    PDH_STATUS collect_status = ERROR_SUCCESS;
    int opened = 0;
    int closed = 0;
    int collects = 0;
    int array_calls = 0;
    // The collects that each instance has been in since the query opened:
    // PDH has a rate from the second on.
    std::map<std::wstring, int> samples;
};

PDH_HQUERY const QUERY = reinterpret_cast<PDH_HQUERY>(0x10);

PDH_HCOUNTER counter_handle(int counter)
{
    return reinterpret_cast<PDH_HCOUNTER>(static_cast<std::uintptr_t>(0x20 + counter));
}

// The counter that an English path names, or COUNTERS for none.
int counter_of(const wchar_t* path)
{
    const wchar_t* const paths[COUNTERS] = {L"\\PhysicalDisk(*)\\Disk Read Bytes/sec",
                                            L"\\PhysicalDisk(*)\\Disk Write Bytes/sec",
                                            L"\\PhysicalDisk(*)\\% Idle Time"};
    const auto found = std::find_if(std::begin(paths), std::end(paths),
                                    [path](const wchar_t* p) { return std::wcscmp(p, path) == 0; });
    return static_cast<int>(found - std::begin(paths));
}

double value_of(const Disk& disk, int counter)
{
    const double values[COUNTERS] = {disk.read, disk.written, disk.idle};
    return values[counter];
}

// Answers as PDH does: each counter's instances with the names after them
// in the same buffer, more room asked for when the buffer is short, and no
// valid rate for an instance that one collect alone has seen.
class ScriptedPdh final : public PdhCalls {
public:
    explicit ScriptedPdh(CounterScript& script)
        : script_(script)
    {
    }

    PDH_STATUS open_query(PDH_HQUERY& query) override
    {
        ++script_.opened;
        script_.samples.clear();
        query = QUERY;
        return ERROR_SUCCESS;
    }

    PDH_STATUS add_english_counter(PDH_HQUERY query, const wchar_t* path,
                                   PDH_HCOUNTER& counter) override
    {
        const int found = counter_of(path);
        if (query != QUERY || !script_.object_exists || found == COUNTERS)
            return static_cast<PDH_STATUS>(PDH_CSTATUS_NO_OBJECT);
        counter = counter_handle(found);
        return ERROR_SUCCESS;
    }

    PDH_STATUS collect_query_data(PDH_HQUERY query) override
    {
        if (query != QUERY)
            return static_cast<PDH_STATUS>(PDH_INVALID_HANDLE);
        if (script_.collect_status != ERROR_SUCCESS)
            return script_.collect_status;
        ++script_.collects;
        std::map<std::wstring, int> seen;
        for (const Disk& disk : script_.disks)
            seen[disk.name] = script_.samples[disk.name] + 1;
        script_.samples = seen;
        return ERROR_SUCCESS;
    }

    PDH_STATUS get_formatted_counter_array(PDH_HCOUNTER handle, DWORD format, DWORD& buffer_size,
                                           DWORD& item_count,
                                           PDH_FMT_COUNTERVALUE_ITEM_W* items) override
    {
        ++script_.array_calls;
        int counter = 0;
        while (counter < COUNTERS && counter_handle(counter) != handle)
            ++counter;
        if (counter == COUNTERS)
            return static_cast<PDH_STATUS>(PDH_INVALID_HANDLE);
        const std::vector<const Disk*> listed = listed_in(counter);
        if (listed.empty())
            return static_cast<PDH_STATUS>(PDH_CSTATUS_NO_INSTANCE);
        const DWORD needed = bytes_needed(listed);
        if (items == nullptr || buffer_size < needed) {
            buffer_size = needed;
            return static_cast<PDH_STATUS>(PDH_MORE_DATA);
        }
        fill(listed, counter, format, items);
        item_count = static_cast<DWORD>(listed.size());
        return ERROR_SUCCESS;
    }

    PDH_STATUS close_query(PDH_HQUERY query) override
    {
        ++script_.closed;
        return query == QUERY ? ERROR_SUCCESS : static_cast<PDH_STATUS>(PDH_INVALID_HANDLE);
    }

private:
    // The instances that the last collect saw and `counter` lists.
    std::vector<const Disk*> listed_in(int counter) const
    {
        std::vector<const Disk*> listed;
        for (const Disk& disk : script_.disks) {
            if (disk.listed[counter] && script_.samples.count(disk.name) > 0)
                listed.push_back(&disk);
        }
        return listed;
    }

    static DWORD bytes_needed(const std::vector<const Disk*>& listed)
    {
        std::size_t bytes = listed.size() * sizeof(PDH_FMT_COUNTERVALUE_ITEM_W);
        for (const Disk* disk : listed)
            bytes += (disk->name.size() + 1) * sizeof(wchar_t);
        return static_cast<DWORD>(bytes);
    }

    void fill(const std::vector<const Disk*>& listed, int counter, DWORD format,
              PDH_FMT_COUNTERVALUE_ITEM_W* items) const
    {
        auto* names = reinterpret_cast<wchar_t*>(items + listed.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const Disk& disk = *listed[i];
            std::memcpy(names, disk.name.c_str(), (disk.name.size() + 1) * sizeof(wchar_t));
            items[i].szName = names;
            names += disk.name.size() + 1;
            const bool has_rate = script_.samples.at(disk.name) >= 2;
            items[i].FmtValue.CStatus =
                has_rate ? PDH_CSTATUS_VALID_DATA : PDH_CSTATUS_INVALID_DATA;
            // PDH caps a formatted value at 100 unless told not to.
            const bool capped = (format & PDH_FMT_NOCAP100) == 0;
            const double value = value_of(disk, counter);
            items[i].FmtValue.doubleValue = capped ? std::min(value, 100.0) : value;
        }
    }

    CounterScript& script_;
};

// A disk as the reading should give it.
struct Expected {
    std::string name;
    double read;
    double written;
    double busy;
};

bool about(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

bool shows(const DiskActivity& activity, const std::vector<Expected>& disks, double seconds)
{
    const auto same = [](const DiskRate& disk, const Expected& expected) {
        return disk.name == expected.name && about(disk.read_per_second, expected.read) &&
            about(disk.written_per_second, expected.written) &&
            about(disk.busy_percent, expected.busy);
    };
    return activity.missing.empty() && about(activity.seconds, seconds) &&
        std::equal(activity.disks.begin(), activity.disks.end(), disks.begin(), disks.end(), same);
}

bool says_missing(const DiskActivity& activity, const std::string& reason)
{
    return activity.disks.empty() && activity.seconds == 0.0 && activity.missing == reason;
}

// A reading that measured nothing yet, and says nothing is missing.
bool measured_nothing(const DiskActivity& activity)
{
    return says_missing(activity, "");
}

const std::string CANNOT_READ = "disk counters cannot be read";
const std::string NO_DISK_FOUND = "no disk found";

const Disk SYSTEM_DISK{L"0 C:", 1'500'000.0, 250'000.0, 75.0};
const Disk DATA_DISK{L"1 D: E:", 0.0, 4096.0, 99.5};
const Disk TOTAL{L"_Total", 1'500'000.0, 254'096.0, 87.25};

Disk listed_by(Disk disk, bool read, bool write, bool idle)
{
    disk.listed[READ] = read;
    disk.listed[WRITE] = write;
    disk.listed[IDLE] = idle;
    return disk;
}

// A script, a clock and a reader made over them: the reader has collected
// once, at 1000 s.
struct Fixture {
    explicit Fixture(const std::vector<Disk>& disks, bool object_exists = true)
    {
        script.disks = disks;
        script.object_exists = object_exists;
        reader =
            std::make_unique<WindowsDiskActivity>(std::make_unique<ScriptedPdh>(script), clock);
    }

    // The reading `seconds` after the previous one.
    const DiskActivity& read_after(double seconds)
    {
        clock.time += seconds;
        return reader->read();
    }

    CounterScript script;
    ScriptedClock clock;
    std::unique_ptr<WindowsDiskActivity> reader;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Disk>)
Q_DECLARE_METATYPE(std::vector<Expected>)

class TestDiskActivity : public QObject {
    Q_OBJECT

private slots:
    void first_reading_data()
    {
        QTest::addColumn<bool>("object_exists");
        QTest::addColumn<std::vector<Disk>>("disks");
        QTest::addColumn<std::vector<Expected>>("expected");
        QTest::addColumn<QString>("missing");
        QTest::newRow("two disks and the total")
            << true << std::vector<Disk>{SYSTEM_DISK, DATA_DISK, TOTAL}
            << std::vector<Expected>{{"0 C:", 1'500'000.0, 250'000.0, 25.0},
                                     {"1 D: E:", 0.0, 4096.0, 0.5}}
            << QString();
        QTest::newRow("idle time above 100 and below 0 clamped")
            << true << std::vector<Disk>{{L"0 C:", 10.0, 20.0, 112.0}, {L"1 D:", 30.0, 40.0, -3.0}}
            << std::vector<Expected>{{"0 C:", 10.0, 20.0, 0.0}, {"1 D:", 30.0, 40.0, 100.0}}
            << QString();
        // Matched by name: the next disk's write rate stands where the
        // missing one's would.
        QTest::newRow("a disk missing from one counter left out")
            << true
            << std::vector<Disk>{listed_by(SYSTEM_DISK, true, false, true), DATA_DISK, TOTAL}
            << std::vector<Expected>{{"1 D: E:", 0.0, 4096.0, 0.5}} << QString();
        QTest::newRow("a disk missing from the idle time left out")
            << true << std::vector<Disk>{SYSTEM_DISK, listed_by(DATA_DISK, true, true, false)}
            << std::vector<Expected>{{"0 C:", 1'500'000.0, 250'000.0, 25.0}} << QString();
        QTest::newRow("no PhysicalDisk object") << false << std::vector<Disk>{SYSTEM_DISK}
                                                << std::vector<Expected>{} << CANNOT_READ.c_str();
        QTest::newRow("only the total")
            << true << std::vector<Disk>{TOTAL} << std::vector<Expected>{} << NO_DISK_FOUND.c_str();
        QTest::newRow("no instance at all")
            << true << std::vector<Disk>{} << std::vector<Expected>{} << NO_DISK_FOUND.c_str();
    }

    // The first reading already has the disks' rates since the reader was
    // made, uncapped, from the three English counter paths.
    void first_reading()
    {
        QFETCH(bool, object_exists);
        QFETCH(std::vector<Disk>, disks);
        QFETCH(std::vector<Expected>, expected);
        QFETCH(QString, missing);
        Fixture fixture(disks, object_exists);
        const DiskActivity& activity = fixture.read_after(2.0);
        if (missing.isEmpty())
            QVERIFY(shows(activity, expected, 2.0));
        else
            QVERIFY(says_missing(activity, missing.toStdString()));
    }

    // The query is opened once; each later reading is one collect and one
    // call for each counter's array into the room kept from before.
    void query_kept_between_readings()
    {
        Fixture fixture({SYSTEM_DISK, TOTAL});
        QVERIFY(shows(fixture.read_after(1.0), {{"0 C:", 1'500'000.0, 250'000.0, 25.0}}, 1.0));
        const int array_calls = fixture.script.array_calls;
        fixture.script.disks[0].read = 2048.0;
        QVERIFY(shows(fixture.read_after(1.0), {{"0 C:", 2048.0, 250'000.0, 25.0}}, 1.0));
        QCOMPARE(fixture.script.array_calls, array_calls + 3);
        QCOMPARE(fixture.script.collects, 3);
        QCOMPARE(fixture.script.opened, 1);
        QCOMPARE(fixture.script.closed, 0);
        fixture.reader.reset();
        QCOMPARE(fixture.script.closed, 1);
    }

    // A disk plugged in is left out of the interval in which it came, and
    // counted from the next; one pulled out is gone at once.
    void disk_coming_and_going()
    {
        Fixture fixture({SYSTEM_DISK, TOTAL});
        QVERIFY(shows(fixture.read_after(1.0), {{"0 C:", 1'500'000.0, 250'000.0, 25.0}}, 1.0));
        fixture.script.disks.insert(fixture.script.disks.begin() + 1, {L"2 F:", 512.0, 0.0, 40.0});
        QVERIFY(shows(fixture.read_after(1.0), {{"0 C:", 1'500'000.0, 250'000.0, 25.0}}, 1.0));
        QVERIFY(shows(fixture.read_after(1.0),
                      {{"0 C:", 1'500'000.0, 250'000.0, 25.0}, {"2 F:", 512.0, 0.0, 60.0}}, 1.0));
        fixture.script.disks.erase(fixture.script.disks.begin());
        QVERIFY(shows(fixture.read_after(1.0), {{"2 F:", 512.0, 0.0, 60.0}}, 1.0));
    }

    // The interval is the clock's time between two collects; a clock set
    // back measures nothing, and the next interval counts from it.
    void seconds_follow_the_clock()
    {
        Fixture fixture({DATA_DISK});
        const std::vector<Expected> disk{{"1 D: E:", 0.0, 4096.0, 0.5}};
        QVERIFY(shows(fixture.read_after(2.5), disk, 2.5));
        QVERIFY(shows(fixture.read_after(0.75), disk, 0.75));
        QVERIFY(measured_nothing(fixture.read_after(-60.0)));
        QVERIFY(shows(fixture.read_after(1.0), disk, 1.0));
    }

    // A failed collect shows no disk, never the last rates; the next
    // reading opens the query again and takes its first values, and the
    // one after measures. A query that fails at once is tried again only
    // after a minute of readings.
    void failed_collect()
    {
        Fixture fixture({SYSTEM_DISK});
        const std::vector<Expected> disk{{"0 C:", 1'500'000.0, 250'000.0, 25.0}};
        QVERIFY(shows(fixture.read_after(1.0), disk, 1.0));
        fixture.script.collect_status = static_cast<PDH_STATUS>(PDH_NO_DATA);
        QVERIFY(says_missing(fixture.read_after(1.0), CANNOT_READ));
        QCOMPARE(fixture.script.closed, 1);
        QVERIFY(says_missing(fixture.read_after(1.0), CANNOT_READ));
        QCOMPARE(fixture.script.opened, 2);
        QCOMPARE(fixture.script.closed, 2);
        fixture.script.collect_status = ERROR_SUCCESS;
        for (unsigned i = 0; i < SearchPacing::CALLS_BETWEEN_EMPTY_SEARCHES; ++i)
            QVERIFY(says_missing(fixture.read_after(1.0), CANNOT_READ));
        QCOMPARE(fixture.script.opened, 2);
        QVERIFY(measured_nothing(fixture.read_after(1.0)));
        QCOMPARE(fixture.script.opened, 3);
        QVERIFY(shows(fixture.read_after(3.0), disk, 3.0));
    }

    // Where Windows has no disk counters (as under Wine), the reading says
    // so; counters that come later are looked for again after a minute of
    // readings.
    void counters_appearing_later()
    {
        Fixture fixture({SYSTEM_DISK}, false);
        fixture.script.object_exists = true;
        for (unsigned i = 0; i < SearchPacing::CALLS_BETWEEN_EMPTY_SEARCHES; ++i)
            QVERIFY(says_missing(fixture.read_after(1.0), CANNOT_READ));
        QCOMPARE(fixture.script.opened, 1);
        QVERIFY(measured_nothing(fixture.read_after(1.0)));
        QVERIFY(shows(fixture.read_after(1.0), {{"0 C:", 1'500'000.0, 250'000.0, 25.0}}, 1.0));
        QCOMPARE(fixture.script.opened, 2);
    }

    // The running system's counters, read three times a little apart:
    // disks with sane figures, or a reason why there are none.
    void real_system()
    {
        const std::unique_ptr<DiskActivityReader> reader = make_disk_activity_reader();
        for (int i = 0; i < 3; ++i) {
            QTest::qSleep(200);
            const DiskActivity& activity = reader->read();
            qInfo("reading %d: %zu disks over %.3f s, missing \"%s\"", i, activity.disks.size(),
                  activity.seconds, activity.missing.c_str());
            QVERIFY(activity.missing.empty() || activity.disks.empty());
            QVERIFY(activity.seconds >= 0.0 && activity.seconds < 60.0);
            for (const DiskRate& disk : activity.disks) {
                QVERIFY(!disk.name.empty() && disk.name != "_Total");
                QVERIFY(std::isfinite(disk.read_per_second) && disk.read_per_second >= 0.0);
                QVERIFY(std::isfinite(disk.written_per_second) && disk.written_per_second >= 0.0);
                QVERIFY(disk.busy_percent >= 0.0 && disk.busy_percent <= 100.0);
            }
            if (i == 2)
                QVERIFY(!activity.disks.empty() || !activity.missing.empty());
        }
    }
};

QTEST_APPLESS_MAIN(TestDiskActivity)
#include "test_disk_activity.moc"
