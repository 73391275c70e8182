// The Windows details over system calls that a test answers: the processors'
// times, memory and its commit charge, the system volume and the battery;
// then once through the system's own calls (Wine's, in the test run).

#include "platform/windows/machine_readers.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr nt::Status SUCCESS = 0;
constexpr nt::Status ACCESS_DENIED = static_cast<nt::Status>(0xC0000022L);
constexpr std::uint64_t GIB = 1024ULL * 1024 * 1024;
constexpr SIZE_T PAGE = 4096;

// What the made-up system holds, and what the details asked of it.
struct SystemScript {
    DWORD active_processors = 4;
    std::size_t processors = 4;
    // Whether a call with too little room says how much it needs.
    bool tells_room = true;
    nt::Status processor_failure = SUCCESS;
    int processor_queries = 0;
    bool memory_answers = true;
    bool performance_answers = true;
    std::optional<DiskSpace> space = DiskSpace{100 * GIB, 500 * GIB, 120 * GIB};
    std::optional<std::string> label = std::string("Windows");
    std::vector<std::string> asked_roots;
    nt::Status battery_status = SUCCESS;
    SYSTEM_BATTERY_STATE battery{};
};

// Processor `i` has idled 100 (i + 1) and run 1000 (i + 1) in the kernel,
// idle included, and 10 (i + 1) for users.
class ScriptedSystem final : public ProcessorCalls,
                             public MemoryCalls,
                             public VolumeCalls,
                             public BatteryCalls {
public:
    explicit ScriptedSystem(SystemScript& script)
        : script_(script)
    {
    }

    nt::Status query_processor_performance(nt::ProcessorPerformance* entries, ULONG size,
                                           ULONG& returned) override
    {
        ++script_.processor_queries;
        if (script_.processor_failure != SUCCESS)
            return script_.processor_failure;
        const std::size_t needed = script_.processors * sizeof(nt::ProcessorPerformance);
        if (size < needed) {
            returned = script_.tells_room ? static_cast<ULONG>(needed) : 0;
            return nt::INFO_LENGTH_MISMATCH;
        }
        for (std::size_t i = 0; i < script_.processors; ++i) {
            const auto scale = static_cast<LONGLONG>(i + 1);
            entries[i] = nt::ProcessorPerformance{};
            entries[i].idle_time.QuadPart = 100 * scale;
            entries[i].kernel_time.QuadPart = 1000 * scale;
            entries[i].user_time.QuadPart = 10 * scale;
        }
        returned = static_cast<ULONG>(needed);
        return SUCCESS;
    }

    DWORD active_processor_count() override { return script_.active_processors; }

    bool global_memory_status(MEMORYSTATUSEX& status) override
    {
        if (!script_.memory_answers || status.dwLength != sizeof(status))
            return false;
        status.ullTotalPhys = 16 * GIB;
        status.ullAvailPhys = 6 * GIB;
        return true;
    }

    bool performance_info(PERFORMANCE_INFORMATION& info) override
    {
        if (!script_.performance_answers || info.cb != sizeof(info))
            return false;
        info.CommitTotal = 3 * (GIB / PAGE);
        info.CommitLimit = 20 * (GIB / PAGE);
        info.PageSize = PAGE;
        return true;
    }

    std::optional<DiskSpace> disk_space(const std::string& root) override
    {
        script_.asked_roots.push_back("space " + root);
        return script_.space;
    }

    std::optional<std::string> volume_label(const std::string& root) override
    {
        script_.asked_roots.push_back("label " + root);
        return script_.label;
    }

    nt::Status battery_state(SYSTEM_BATTERY_STATE& state) override
    {
        if (script_.battery_status != SUCCESS)
            return script_.battery_status;
        state = script_.battery;
        return SUCCESS;
    }

private:
    SystemScript& script_;
};

// The thermal zones and GPUs are the readers' own tests; these details
// never read them, and the system's calls load nothing until asked.
WindowsMachineDetails details_for(SystemScript& script)
{
    return WindowsMachineDetails(
        std::make_unique<ScriptedSystem>(script), std::make_unique<ScriptedSystem>(script),
        std::make_unique<ScriptedSystem>(script), std::make_unique<ScriptedSystem>(script));
}

SYSTEM_BATTERY_STATE battery_of(bool ac, bool charging, bool discharging, DWORD full,
                                DWORD remaining, std::int32_t rate)
{
    SYSTEM_BATTERY_STATE state{};
    state.AcOnLine = ac;
    state.BatteryPresent = TRUE;
    state.Charging = charging;
    state.Discharging = discharging;
    state.MaxCapacity = full;
    state.RemainingCapacity = remaining;
    state.Rate = static_cast<DWORD>(rate);
    return state;
}

// Wine's ntdll names its version; Windows' does not.
bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool chosen_fits(const Candidates& candidates)
{
    return !candidates.chosen || *candidates.chosen < candidates.all.size();
}

} // namespace

Q_DECLARE_METATYPE(SYSTEM_BATTERY_STATE)
Q_DECLARE_METATYPE(BatteryState)

class TestDetailsWindows : public QObject {
    Q_OBJECT

private slots:
    void core_times_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("processors");
        QTest::addColumn<bool>("tells_room");
        QTest::addColumn<int>("failure");
        // 0: no times.
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("queries");
        QTest::newRow("room from the processor count") << 4 << 4 << true << 0 << 4 << 1;
        QTest::newRow("more room than processors") << 8 << 3 << true << 0 << 3 << 1;
        QTest::newRow("more processors than counted: the room asked for")
            << 2 << 6 << true << 0 << 6 << 2;
        QTest::newRow("no count, no size said: the room doubles") << 0 << 3 << false << 0 << 3 << 3;
        QTest::newRow("room never enough") << 1 << 64 << false << 0 << 0 << 3;
        QTest::newRow("call refused") << 4 << 4 << true << int(ACCESS_DENIED) << 0 << 1;
        QTest::newRow("ntdll without the call")
            << 4 << 4 << true << int(nt::PROCEDURE_NOT_FOUND) << 0 << 1;
    }

    // One entry per processor, kernel and user time together; the room is
    // kept, so a later call makes a single query.
    void core_times()
    {
        QFETCH(int, active);
        QFETCH(int, processors);
        QFETCH(bool, tells_room);
        QFETCH(int, failure);
        QFETCH(int, cores);
        QFETCH(int, queries);
        SystemScript script;
        script.active_processors = static_cast<DWORD>(active);
        script.processors = static_cast<std::size_t>(processors);
        script.tells_room = tells_room;
        script.processor_failure = static_cast<nt::Status>(failure);
        WindowsMachineDetails details = details_for(script);
        std::vector<CoreTimes> times(9, CoreTimes{7, 7});
        QCOMPARE(details.core_times(times), cores > 0);
        QCOMPARE(script.processor_queries, queries);
        QCOMPARE(times.size(), static_cast<std::size_t>(cores));
        for (std::size_t i = 0; i < times.size(); ++i) {
            QCOMPARE(times[i].total, 1010 * (i + 1));
            QCOMPARE(times[i].idle, 100 * (i + 1));
        }
        if (cores > 0) {
            QVERIFY(details.core_times(times));
            QCOMPARE(script.processor_queries, queries + 1);
        }
    }

    void memory_data()
    {
        QTest::addColumn<bool>("memory_answers");
        QTest::addColumn<bool>("performance_answers");
        QTest::newRow("both answer") << true << true;
        QTest::newRow("no commit charge") << true << false;
        QTest::newRow("no memory status") << false << true;
    }

    // RAM in use as the RAM figure counts it; the commit charge and its
    // limit from pages. Without the commit charge, RAM still shows.
    void memory()
    {
        QFETCH(bool, memory_answers);
        QFETCH(bool, performance_answers);
        SystemScript script;
        script.memory_answers = memory_answers;
        script.performance_answers = performance_answers;
        WindowsMachineDetails details = details_for(script);
        const std::optional<MemoryDetails> memory = details.memory();
        QCOMPARE(memory.has_value(), memory_answers);
        if (!memory)
            return;
        QCOMPARE(memory->used, 10 * GIB);
        QCOMPARE(memory->total, 16 * GIB);
        QCOMPARE(memory->backing_name, std::string("Commit"));
        QCOMPARE(memory->backing_used, performance_answers ? 3 * GIB : 0);
        QCOMPARE(memory->backing_total, performance_answers ? 20 * GIB : 0);
    }

    void system_volume_data()
    {
        QTest::addColumn<bool>("space_answers");
        // Null for a label call that fails.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("labelled") << true << "Windows"
                                  << "Windows";
        QTest::newRow("empty label") << true << ""
                                     << "Local Disk";
        QTest::newRow("label call fails") << true << QString() << "Local Disk";
        QTest::newRow("space call fails") << false << "Windows" << QString();
    }

    // The disk figure's drive: used as that figure counts it (all but the
    // free space), free as the caller may use it; the label is asked only
    // of a volume that answered.
    void system_volume()
    {
        QFETCH(bool, space_answers);
        QFETCH(QString, label);
        QFETCH(QString, name);
        SystemScript script;
        if (!space_answers)
            script.space.reset();
        script.label.reset();
        if (!label.isNull())
            script.label = label.toStdString();
        WindowsMachineDetails details = details_for(script);
        const std::optional<VolumeDetails> volume = details.system_volume();
        QCOMPARE(volume.has_value(), space_answers);
        if (!volume) {
            QCOMPARE(script.asked_roots, std::vector<std::string>{"space C:\\"});
            return;
        }
        QCOMPARE(script.asked_roots, (std::vector<std::string>{"space C:\\", "label C:\\"}));
        QCOMPARE(volume->name, name.toStdString());
        QCOMPARE(volume->mount, std::string("C:\\"));
        QCOMPARE(volume->used, 380 * GIB);
        QCOMPARE(volume->free, 100 * GIB);
        QCOMPARE(volume->total, 500 * GIB);
    }

    void battery_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<SYSTEM_BATTERY_STATE>("state");
        QTest::addColumn<bool>("present");
        QTest::addColumn<BatteryState>("shown");
        // Watt-hours, watt-hours, watts.
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("full");
        QTest::addColumn<double>("rate");
        QTest::newRow("charging") << 0 << battery_of(true, true, false, 50000, 20000, 15000) << true
                                  << BatteryState::CHARGING << 20.0 << 50.0 << 15.0;
        QTest::newRow("discharging, the rate negative")
            << 0 << battery_of(false, false, true, 50000, 20000, -12500) << true
            << BatteryState::DISCHARGING << 20.0 << 50.0 << 12.5;
        QTest::newRow("unknown rate")
            << 0 << battery_of(false, false, true, 50000, 20000, INT32_MIN) << true
            << BatteryState::DISCHARGING << 20.0 << 50.0 << 0.0;
        QTest::newRow("full on AC") << 0 << battery_of(true, false, false, 50000, 50000, 0) << true
                                    << BatteryState::FULL << 50.0 << 50.0 << 0.0;
        QTest::newRow("on AC, not charging below full")
            << 0 << battery_of(true, false, false, 50000, 41000, 0) << true
            << BatteryState::NOT_CHARGING << 41.0 << 50.0 << 0.0;
        QTest::newRow("no flow and no AC") << 0 << battery_of(false, false, false, 50000, 41000, 0)
                                           << true << BatteryState::UNKNOWN << 41.0 << 50.0 << 0.0;
        SYSTEM_BATTERY_STATE none = battery_of(true, false, false, 0, 0, 0);
        none.BatteryPresent = FALSE;
        QTest::newRow("no battery")
            << 0 << none << false << BatteryState::UNKNOWN << 0.0 << 0.0 << 0.0;
        QTest::newRow("call fails")
            << int(ACCESS_DENIED) << battery_of(false, false, true, 50000, 20000, -12500) << false
            << BatteryState::UNKNOWN << 0.0 << 0.0 << 0.0;
        QTest::newRow("powrprof without the call")
            << int(nt::PROCEDURE_NOT_FOUND) << battery_of(false, false, true, 50000, 20000, -12500)
            << false << BatteryState::UNKNOWN << 0.0 << 0.0 << 0.0;
    }

    void battery()
    {
        QFETCH(int, status);
        QFETCH(SYSTEM_BATTERY_STATE, state);
        QFETCH(bool, present);
        QFETCH(BatteryState, shown);
        QFETCH(double, remaining);
        QFETCH(double, full);
        QFETCH(double, rate);
        SystemScript script;
        script.battery_status = static_cast<nt::Status>(status);
        script.battery = state;
        WindowsMachineDetails details = details_for(script);
        const std::optional<BatteryDetails> battery = details.battery();
        QCOMPARE(battery.has_value(), present);
        if (!battery)
            return;
        QVERIFY(battery->state == shown);
        QCOMPARE(battery->remaining, remaining);
        QCOMPARE(battery->full, full);
        QCOMPARE(battery->rate, rate);
    }

    // The system's own calls. Wine has no battery, thermal zone or GPU
    // statistics to offer; Windows may.
    void system_calls()
    {
        const auto details = std::make_unique<WindowsMachineDetails>();
        std::vector<CoreTimes> cores;
        QVERIFY(details->core_times(cores));
        QCOMPARE(cores.size(),
                 static_cast<std::size_t>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS)));
        for (const CoreTimes& core : cores)
            QVERIFY(core.total > 0 && core.idle <= core.total);
        QVERIFY(!details->load_averages());

        const std::optional<MemoryDetails> memory = details->memory();
        QVERIFY(memory && memory->total > 0 && memory->used <= memory->total);
        QCOMPARE(memory->backing_name, std::string("Commit"));
        QVERIFY(memory->backing_total > 0 && memory->backing_used <= memory->backing_total);

        const std::optional<VolumeDetails> volume = details->system_volume();
        QVERIFY(volume && volume->total > 0);
        QVERIFY(volume->used <= volume->total && volume->free <= volume->total);
        QCOMPARE(volume->mount, std::string("C:\\"));
        QVERIFY(!volume->name.empty());

        if (const std::optional<BatteryDetails> battery = details->battery())
            QVERIFY(battery->remaining >= 0.0 && battery->full >= 0.0 && battery->rate >= 0.0);
        Candidates temperatures, gpus;
        for (int reading = 0; reading < 2; ++reading) {
            details->temperature_candidates(temperatures);
            details->gpu_candidates(gpus);
            QVERIFY(chosen_fits(temperatures) && chosen_fits(gpus));
        }
        if (under_wine())
            QVERIFY(temperatures.all.empty() && gpus.all.empty());
    }
};

QTEST_APPLESS_MAIN(TestDetailsWindows)
#include "test_details_windows.moc"
