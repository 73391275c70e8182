// The GPU load reader against kernel graphics calls that a test answers:
// the busiest engine of the busiest adapter over a tick, the first tick with
// no figure yet, and what it says when the calls give nothing.

#include "platform/windows/gpu_load.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr d3dkmt::Status SUCCESS = 0;
constexpr d3dkmt::Status INVALID_PARAMETER = static_cast<d3dkmt::Status>(0xC000000DL);
constexpr d3dkmt::Status BUFFER_TOO_SMALL = static_cast<d3dkmt::Status>(0xC0000023L);
constexpr std::uint64_t SECOND = 10'000'000; // in 100 ns

struct FakeAdapter {
    std::wstring name;
    // Each engine's running time, in 100 ns.
    std::vector<std::uint64_t> running;
    bool statistics_fail = false;
};

// What the made-up kernel holds, and what the reader asked of it.
struct KernelScript {
    bool has_enum_adapters2 = true;
    std::vector<FakeAdapter> adapters;
    std::uint64_t now = 1000 * SECOND;
    int listings = 0;
    int open_handles = 0;
};

LUID luid_of(std::size_t index)
{
    LUID luid{};
    luid.LowPart = static_cast<DWORD>(0x1000 + index);
    return luid;
}

class ScriptedKernel final : public GpuCalls {
public:
    explicit ScriptedKernel(KernelScript& script)
        : script_(script)
    {
    }

    d3dkmt::Status enum_adapters2(d3dkmt::EnumAdapters2& request) override
    {
        if (!script_.has_enum_adapters2)
            return d3dkmt::PROCEDURE_NOT_FOUND;
        const auto count = static_cast<ULONG>(script_.adapters.size());
        if (request.adapters == nullptr) {
            request.adapter_count = count;
            return SUCCESS;
        }
        if (request.adapter_count < count)
            return BUFFER_TOO_SMALL;
        ++script_.listings;
        for (ULONG i = 0; i < count; ++i) {
            request.adapters[i] = d3dkmt::AdapterInfo{i + 1, luid_of(i), 1, FALSE};
            ++script_.open_handles;
        }
        request.adapter_count = count;
        return SUCCESS;
    }

    d3dkmt::Status query_adapter_info(const d3dkmt::QueryAdapterInfo& request) override
    {
        const FakeAdapter* adapter = by_handle(request.adapter);
        if (adapter == nullptr || request.type != d3dkmt::ADAPTER_REGISTRY_INFO ||
            request.data_size != sizeof(d3dkmt::AdapterRegistryInfo) || adapter->name.empty())
            return INVALID_PARAMETER;
        auto* registry = static_cast<d3dkmt::AdapterRegistryInfo*>(request.data);
        std::memcpy(registry->adapter_string, adapter->name.c_str(),
                    (adapter->name.size() + 1) * sizeof(wchar_t));
        return SUCCESS;
    }

    d3dkmt::Status close_adapter(const d3dkmt::CloseAdapter& request) override
    {
        if (by_handle(request.adapter) == nullptr)
            return INVALID_PARAMETER;
        --script_.open_handles;
        return SUCCESS;
    }

    d3dkmt::Status query_statistics(d3dkmt::QueryStatistics& request) override
    {
        const std::size_t index = request.adapter_luid.LowPart - 0x1000;
        if (request.adapter_luid.HighPart != 0 || index >= script_.adapters.size() ||
            script_.adapters[index].statistics_fail)
            return INVALID_PARAMETER;
        const std::vector<std::uint64_t>& running = script_.adapters[index].running;
        if (request.type == d3dkmt::STATISTICS_ADAPTER) {
            request.result.adapter.node_count = static_cast<ULONG>(running.size());
            return SUCCESS;
        }
        if (request.type != d3dkmt::STATISTICS_NODE || request.query.node_id >= running.size())
            return INVALID_PARAMETER;
        request.result.node.running_time.QuadPart =
            static_cast<LONGLONG>(running[request.query.node_id]);
        return SUCCESS;
    }

    std::optional<std::uint64_t> now() override { return script_.now; }

private:
    const FakeAdapter* by_handle(d3dkmt::Handle handle) const
    {
        if (handle == 0 || handle > script_.adapters.size())
            return nullptr;
        return &script_.adapters[handle - 1];
    }

    KernelScript& script_;
};

std::unique_ptr<GpuCalls> calls_for(KernelScript& script)
{
    return std::make_unique<ScriptedKernel>(script);
}

bool shows(const SourcedFigure& figure, double percent, const std::string& gpu)
{
    return figure.value && std::fabs(*figure.value - percent) < 1e-9 && figure.source == gpu &&
        figure.missing.empty();
}

bool says_missing(const SourcedFigure& figure, const std::string& reason)
{
    return !figure.value && figure.source.empty() && figure.missing == reason;
}

// Each engine of each adapter runs for the given time over the next second.
void run_for(KernelScript& script, const std::vector<std::vector<std::int64_t>>& ran)
{
    for (std::size_t a = 0; a < ran.size(); ++a)
        for (std::size_t e = 0; e < ran[a].size(); ++e)
            script.adapters[a].running[e] += static_cast<std::uint64_t>(ran[a][e]);
    script.now += SECOND;
}

KernelScript two_adapters()
{
    KernelScript script;
    script.adapters = {{L"Intel(R) UHD Graphics 630", {5000, 7000}},
                       {L"NVIDIA GeForce RTX 3060", {9000, 0, 123456}}};
    return script;
}

using Runs = std::vector<std::vector<std::int64_t>>;

} // namespace

Q_DECLARE_METATYPE(Runs)

class TestGpuReader : public QObject {
    Q_OBJECT

private slots:
    void busiest_engine_data()
    {
        QTest::addColumn<Runs>("ran");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("gpu");
        const QString intel = "Intel(R) UHD Graphics 630";
        const QString nvidia = "NVIDIA GeForce RTX 3060";
        QTest::newRow("busiest engine of the second adapter")
            << Runs{{1000000, 3000000}, {5000000, 0, 2000000}} << 50.0 << nvidia;
        QTest::newRow("busiest engine of the first adapter")
            << Runs{{100000, 7500000}, {5000000, 0, 2000000}} << 75.0 << intel;
        QTest::newRow("all idle") << Runs{{0, 0}, {0, 0, 0}} << 0.0 << intel;
        QTest::newRow("more running time than wall time is 100 %")
            << Runs{{0, 0}, {0, 12000000, 0}} << 100.0 << nvidia;
        QTest::newRow("a running time that went back counts as idle")
            << Runs{{-5000, 2500000}, {-9000, 0, 0}} << 25.0 << intel;
    }

    // The first reading has no earlier running time: no value, "measuring";
    // the second shows the busiest engine over the second between them.
    void busiest_engine()
    {
        QFETCH(Runs, ran);
        QFETCH(double, percent);
        QFETCH(QString, gpu);
        KernelScript script = two_adapters();
        WindowsGpuLoad reader(calls_for(script));
        QVERIFY(says_missing(reader.read(), "measuring"));
        run_for(script, ran);
        QVERIFY(shows(reader.read(), percent, gpu.toStdString()));
    }

    // Adapters are listed once, their handles closed at once; later readings
    // follow the load from one tick to the next.
    void listed_once()
    {
        KernelScript script = two_adapters();
        WindowsGpuLoad reader(calls_for(script));
        (void)reader.read();
        QCOMPARE(script.open_handles, 0);
        run_for(script, {{1000000, 0}, {0, 0, 0}});
        QVERIFY(shows(reader.read(), 10.0, "Intel(R) UHD Graphics 630"));
        run_for(script, {{0, 0}, {0, 0, 4000000}});
        QVERIFY(shows(reader.read(), 40.0, "NVIDIA GeForce RTX 3060"));
        script.now += SECOND / 2;
        QVERIFY(shows(reader.read(), 0.0, "Intel(R) UHD Graphics 630"));
        QCOMPARE(script.listings, 1);
    }

    // A failed read shows no figure, never the last one; the next reading
    // lists the adapters again and starts measuring anew.
    void failed_read()
    {
        KernelScript script = two_adapters();
        WindowsGpuLoad reader(calls_for(script));
        (void)reader.read();
        run_for(script, {{1000000, 0}, {0, 0, 0}});
        QVERIFY(shows(reader.read(), 10.0, "Intel(R) UHD Graphics 630"));
        script.adapters[1].statistics_fail = true;
        run_for(script, {{1000000, 0}, {0, 0, 0}});
        QVERIFY(says_missing(reader.read(), "GPU read failed"));
        script.adapters[1].statistics_fail = false;
        QVERIFY(says_missing(reader.read(), "measuring"));
        QCOMPARE(script.listings, 2);
        run_for(script, {{0, 0}, {0, 6000000, 0}});
        QVERIFY(shows(reader.read(), 60.0, "NVIDIA GeForce RTX 3060"));
        QCOMPARE(script.open_handles, 0);
    }

    void no_gpu_data()
    {
        QTest::addColumn<bool>("has_enum_adapters2");
        // The one adapter's engines; -1 for no adapter at all.
        QTest::addColumn<int>("engines");
        QTest::newRow("no D3DKMTEnumAdapters2") << false << 1;
        QTest::newRow("no adapter") << true << -1;
        QTest::newRow("an adapter without engines") << true << 0;
    }

    // Where there is no GPU to read, the reading says so; the adapters are
    // listed again after a minute of readings, not every tick.
    void no_gpu()
    {
        QFETCH(bool, has_enum_adapters2);
        QFETCH(int, engines);
        KernelScript script;
        script.has_enum_adapters2 = has_enum_adapters2;
        if (engines >= 0)
            script.adapters = {{L"Some adapter", std::vector<std::uint64_t>(engines, 0)}};
        WindowsGpuLoad reader(calls_for(script));
        for (int i = 0; i <= static_cast<int>(SearchPacing::CALLS_BETWEEN_EMPTY_SEARCHES); ++i)
            QVERIFY(says_missing(reader.read(), "no GPU found"));
        QCOMPARE(script.open_handles, 0);
        script.has_enum_adapters2 = true;
        script.adapters = {{L"Late GPU", {0}}};
        QVERIFY(says_missing(reader.read(), "measuring"));
        run_for(script, {{2000000}});
        QVERIFY(shows(reader.read(), 20.0, "Late GPU"));
    }

    // Each adapter is listed with its busiest engine's load, none on the
    // first reading, and the one the figure shows is chosen; a failed read
    // lists none.
    void adapters_as_candidates()
    {
        KernelScript script = two_adapters();
        WindowsGpuLoad reader(calls_for(script));
        Candidates gpus;
        gpus.all.resize(5);
        reader.read_candidates(gpus);
        QCOMPARE(gpus.all.size(), std::size_t(2));
        QCOMPARE(gpus.all[0].name, std::string("Intel(R) UHD Graphics 630"));
        QCOMPARE(gpus.all[1].name, std::string("NVIDIA GeForce RTX 3060"));
        QVERIFY(!gpus.all[0].value && !gpus.all[1].value && !gpus.chosen);
        run_for(script, {{1000000, 3000000}, {5000000, 0, 2000000}});
        reader.read_candidates(gpus);
        QCOMPARE(gpus.all[0].value, std::optional<double>(30.0));
        QCOMPARE(gpus.all[1].value, std::optional<double>(50.0));
        QCOMPARE(gpus.chosen, std::optional<std::size_t>(1));
        script.adapters[0].statistics_fail = true;
        reader.read_candidates(gpus);
        QVERIFY(gpus.all.empty() && !gpus.chosen);
    }

    // An adapter whose name the driver does not give is named by its place.
    void unnamed_adapter()
    {
        KernelScript script;
        script.adapters = {{L"Idle GPU", {0}}, {L"", {0}}};
        WindowsGpuLoad reader(calls_for(script));
        (void)reader.read();
        run_for(script, {{0}, {3000000}});
        QVERIFY(shows(reader.read(), 30.0, "GPU 2"));
    }
};

QTEST_APPLESS_MAIN(TestGpuReader)
#include "test_gpu_reader.moc"
