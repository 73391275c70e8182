// The temperature and GPU readings through the system's own calls (Wine's,
// in the test run, which offers neither thermal zones nor GPU statistics).

#include "platform/windows/machine_readers.h"

#include <QtTest>

namespace {

// Wine's ntdll names its version; Windows' does not.
bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Either a value in `low`..`high` from a named source, or none with a reason.
bool well_formed(const SourcedFigure& figure, double low, double high)
{
    if (figure.value)
        return *figure.value >= low && *figure.value <= high && !figure.source.empty() &&
            figure.missing.empty();
    return figure.source.empty() && !figure.missing.empty();
}

} // namespace

class TestWindowsSensorsSystem : public QObject {
    Q_OBJECT

private slots:
    // Several ticks, so that the GPU's second reading and a counter query
    // opened earlier are read too.
    void readings()
    {
        WindowsMachineStats stats;
        const bool wine = under_wine();
        for (int tick = 0; tick < 3; ++tick) {
            const SourcedFigure& temperature = stats.cpu_temperature();
            QVERIFY(well_formed(temperature, -40.0, 150.0));
            const SourcedFigure& gpu = stats.gpu_load();
            QVERIFY(well_formed(gpu, 0.0, 100.0));
            if (wine) {
                QCOMPARE(temperature.missing, std::string("no temperature sensor found"));
                QCOMPARE(gpu.missing, std::string("no GPU found"));
            }
            Sleep(100);
        }
    }
};

QTEST_APPLESS_MAIN(TestWindowsSensorsSystem)
#include "test_sensors_system.moc"
