// Weeks of running, compressed: the tick, the row rebuild and the menu and
// dialog openings are called many times over, and the panel must neither
// gather objects nor memory.

#include "panel/window/system_korvel.h"
#include "ui/settings_dialog.h"

#include "support/scripted_stats.h"
#include "support/modal_helpers.h"
#include "stats/module_table.h"
#include "support/panel_fixture.h"
#include "support/panel_parts.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <malloc.h>
#include <unistd.h>

namespace {

// Sanitizers keep freed memory in quarantine, so their resident size says
// nothing about leaks; LeakSanitizer checks those instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UNDER_SANITIZER = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UNDER_SANITIZER = true;
#else
constexpr bool UNDER_SANITIZER = false;
#endif
#else
constexpr bool UNDER_SANITIZER = false;
#endif

// Fewer rounds when the environment asks for it (a slow sanitizer build).
int rounds(int full)
{
    bool ok = false;
    const int divisor = qEnvironmentVariableIntValue("KORVEL_SOAK_DIVISOR", &ok);
    return ok && divisor > 1 ? std::max(1, full / divisor) : full;
}

// The process's own memory: its anonymous resident pages (heap and private
// mappings), with freed heap pages handed back first so the reading follows
// what is still in use. Pages of mapped files (libraries, fonts) are left
// out: they grow as more code paths run for the first time and belong to
// the files, not to what the panel gathers.
long anonymous_resident_bytes()
{
    ::malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').value(0).toLong() * 1024;
    }
    return -1;
}

void flush_deferred_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PanelFixture> rig;
    SystemKorvel* panel = nullptr;
    ScriptedStats* stats = nullptr;
    ScriptedClock* clock = nullptr;
    int tick_count = 0;

    void tick()
    {
        ++tick_count;
        stats->cpu = tick_count % 101;
        stats->memory = (tick_count * 7) % 101;
        stats->disk = tick_count % 13 == 0 ? std::nullopt : std::optional<double>(tick_count % 100);
        stats->net.received += static_cast<std::uint64_t>(tick_count % 3000) * 1024;
        stats->net.sent += static_cast<std::uint64_t>(tick_count % 17) * 100;
        stats->battery_state =
            BatteryReading{static_cast<double>(tick_count % 100) + 0.5, false, tick_count % 2 == 0};
        clock->time += 1.0;
        rig->tick();
        stats->calls.clear();
    }

    void rebuild() { panel->on_layout_changed(); }

    // The menu, then "Settings", then the dialog closed again.
    void open_menu_and_dialog()
    {
        auto dialog_ran = open_from_menu<SettingsDialog>(
            panel, QStringLiteral("Settings"), [](SettingsDialog* dialog) { dialog->reject(); });
        QVERIFY(*dialog_ran);
    }

    void run(int ticks, int rebuilds, int openings)
    {
        for (int i = 0; i < ticks; ++i)
            tick();
        for (int i = 0; i < rebuilds; ++i) {
            rebuild();
            tick();
        }
        for (int i = 0; i < openings; ++i)
            open_menu_and_dialog();
        flush_deferred_deletes();
    }

private slots:
    void initTestCase()
    {
        quiet_offscreen_warnings();
        rig = std::make_unique<PanelFixture>();
        stats = &rig->stats();
        clock = &rig->clock();
        panel = &rig->panel();
        // No timer tick may interleave: the test drives every one.
        tick_timer(*panel)->stop();
        for (const ModuleDescriptor& module : module_table())
            rig->store().set(module.visibility_key, true);
        rebuild();
    }

    void cleanupTestCase()
    {
        panel = nullptr;
        rig.reset();
    }

    void long_run_gathers_nothing()
    {
        // Qt fills its caches (fonts, style sheets, the dialog's widgets'
        // styles) during the first openings; only growth after that counts.
        run(1000, 100, 100);
        const int objects_before = panel->findChildren<QObject*>().size();
        const int top_levels_before = QApplication::topLevelWidgets().size();
        const long resident_before = anonymous_resident_bytes();

        run(rounds(100000), rounds(10000), rounds(1000));

        const int objects_after = panel->findChildren<QObject*>().size();
        const long resident_after = anonymous_resident_bytes();
        qInfo("%d ticks: objects %d -> %d, anonymous resident %ld -> %ld KiB", tick_count,
              objects_before, objects_after, resident_before / 1024, resident_after / 1024);
        QCOMPARE(objects_after, objects_before);
        QCOMPARE(QApplication::topLevelWidgets().size(), top_levels_before);
        // Every module is on.
        QCOMPARE(blocks_in_row(*panel), static_cast<int>(module_table().size()));
        if (UNDER_SANITIZER)
            QSKIP("resident size under a sanitizer says nothing about leaks");
        QVERIFY(resident_before > 0);
        QVERIFY2(
            resident_after - resident_before < 1024 * 1024,
            qPrintable(
                QStringLiteral("grew by %1 KiB").arg((resident_after - resident_before) / 1024)));
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
