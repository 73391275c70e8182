// The panel driven through scripted ticks on the offscreen platform, for
// scripts/tick_cost.sh to count the instructions of one tick under callgrind:
//
//   tick_cost CASE [TICKS] [SECONDS_BETWEEN_TICKS]
//
// CASE is "steady" (no figure changes), "one" (only the CPU figure changes),
// "all" (all five change at every tick), "seven" (the temperature and GPU
// modules on too, all seven changing), "eight" (the disk activity on too,
// all eight changing), "card" (all five changing, with the CPU's details
// card open) or "machine" (this machine's own statistics and clock, read as
// the program reads them). All five modules are on, all seven for "seven"
// and "machine", all eight for "eight". Each
// tick is the sampler's tick and the event loop's work that follows it: the
// posted layout requests and the repaint. Only `run_ticks` is measured (the
// script names it to callgrind); start-up and one warm-up round of the
// scripted figures are not.
// With a pause given, the ticks run that far apart in real time instead.
// TICK_COST_REPORT=N prints, every N ticks, what must stay flat over a long
// run: anonymous memory, open descriptors and Qt objects
// (scripts/long_run.sh). QT_QPA_PLATFORM, when set, picks the platform.
#include "panel/window/system_korvel.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"

#include "support/panel_parts.h"
#include "support/scripted_readers.h"

#include <QApplication>
#include <QDir>
#include <QCursor>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>

namespace {

enum class Case { STEADY, ONE, ALL, SEVEN, EIGHT, CARD, MACHINE };

// Two disks whose rates and busy shares differ from tick to tick.
void script_disks(DiskActivity& activity, long n)
{
    activity.disks.resize(2);
    activity.disks[0].name = "nvme0n1";
    activity.disks[1].name = "sda";
    for (DiskRate& disk : activity.disks) {
        disk.read_per_second = 1000000.0 * static_cast<double>(1 + n % 9);
        disk.written_per_second = 20480.0 * static_cast<double>(1 + n % 5);
        disk.busy_percent = static_cast<double>((n * 11) % 100);
    }
    activity.seconds = 1.0;
}

// The figures of tick `n`: in the changing modules every tick differs from
// the one before, in value and in text.
void script_tick(ScriptedStats& stats, ScriptedClock& clock, Case which, long n)
{
    const bool one = which != Case::STEADY;
    const bool all =
        which == Case::ALL || which == Case::SEVEN || which == Case::EIGHT || which == Case::CARD;
    const long step = n % 9;
    stats.temperature =
        SourcedFigure{50.0 + static_cast<double>(n % 7), "coretemp Package id 0", {}};
    stats.gpu = SourcedFigure{10.0 + static_cast<double>((n * 3) % 80), "card0 amdgpu", {}};
    stats.cpu = one ? 20.0 + static_cast<double>((n * 7) % 61) : 37.9;
    stats.memory = all ? 40.0 + static_cast<double>(n % 2) : 61.2;
    stats.disk = all ? 48.0 + static_cast<double>(n % 2) : 48.3;
    stats.net.received += all ? 1000000 * static_cast<std::uint64_t>(1 + step) : 153600;
    stats.net.sent += all ? 20480 * static_cast<std::uint64_t>(1 + n % 5) : 20480;
    stats.battery_state =
        BatteryReading{all ? 80.0 - static_cast<double>(n % 2) : 80.0, true, true};
    script_disks(stats.disk_activity, n);
    stats.calls.clear();
    clock.time += 1.0;
}

// Where the ticks' figures come from: the script, or this machine.
class Feed {
public:
    explicit Feed(Case which)
        : which(which)
        , figures(which == Case::MACHINE
                      ? std::make_unique<FigureSet>(machine_clock)
                      : std::make_unique<FigureSet>(scripted_readers(scripted, scripted_details),
                                                    scripted_clock, &scripted_process_list))
    {
    }

    FigureSet& figure_set() { return *figures; }
    void script(long n)
    {
        if (which != Case::MACHINE)
            script_tick(scripted, scripted_clock, which, n);
    }

private:
    Case which;
    ScriptedStats scripted;
    ScriptedClock scripted_clock;
    ScriptedDetails scripted_details;
    SystemWallClock machine_clock;
    std::unique_ptr<FigureSet> figures;
};

void tick(SystemKorvel& panel, Feed& feed, long n)
{
    feed.script(n);
    run_tick(*tick_timer(panel));
    QCoreApplication::processEvents();
}

// Not inlined, and the only caller of the measured ticks: callgrind collects
// from this function down.
__attribute__((noinline)) void run_ticks(SystemKorvel& panel, Feed& feed, long first, long count)
{
    for (long n = first; n < first + count; ++n)
        tick(panel, feed, n);
}

// "VmRSS"-style field of /proc/self/status, in kB; -1 where there is none.
long status_kib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void report(const SystemKorvel& panel, long ticks)
{
    const auto descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    std::printf("ticks %ld anon_kib %ld fds %lld qobjects %lld widgets %lld\n", ticks,
                status_kib("RssAnon"), static_cast<long long>(descriptors.size()),
                static_cast<long long>(panel.findChildren<QObject*>().size()),
                static_cast<long long>(QApplication::allWidgets().size()));
    std::fflush(stdout);
}

// The pointer rests on the CPU block until its details card opens.
void open_cpu_card(SystemKorvel& panel)
{
    QWidget* block = panel.findChild<QWidget*>(QStringLiteral("cpu"));
    // The pointer moves onto the block; the hover takes the window system's
    // word for where it is.
    QCursor::setPos(block->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::processEvents();
    run_tick(*panel.findChild<QTimer*>(QStringLiteral("DetailsRest")));
}

bool parse_case(const char* text, Case& which)
{
    const std::pair<const char*, Case> names[] = {{"steady", Case::STEADY},  {"one", Case::ONE},
                                                  {"all", Case::ALL},        {"seven", Case::SEVEN},
                                                  {"eight", Case::EIGHT},    {"card", Case::CARD},
                                                  {"machine", Case::MACHINE}};
    for (const auto& [name, value] : names) {
        if (std::strcmp(text, name) == 0) {
            which = value;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Case which = Case::STEADY;
    if (argc < 2 || !parse_case(argv[1], which)) {
        std::fprintf(stderr,
                     "usage: tick_cost steady|one|all|seven|eight|card|machine [TICKS] "
                     "[SECONDS_BETWEEN_TICKS]\n");
        return 2;
    }
    const long ticks = argc > 2 ? std::atol(argv[2]) : 40;
    const double pause = argc > 3 ? std::atof(argv[3]) : 0.0;

    QTemporaryDir dir;
    ConfigManager store(
        dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME)).toStdString(),
        which == Case::EIGHT ? "{\"show_disk\": true, \"show_net\": true, \"show_temp\": true, "
                               "\"show_gpu\": true, \"show_io\": true}"
            : which == Case::SEVEN || which == Case::MACHINE
            ? "{\"show_disk\": true, \"show_net\": true, \"show_temp\": true, \"show_gpu\": true}"
            : "{\"show_disk\": true, \"show_net\": true}");
    Feed feed(which);
    SystemKorvel panel(store, feed.figure_set());
    for (int i = 0; i < 10; ++i) // the first layout and paint, posted at start
        QCoreApplication::processEvents();
    if (which == Case::CARD)
        open_cpu_card(panel);

    // One round of the scripted figures: the font, glyph and style caches
    // filled, and every bar value shown once (a bar paints a value through
    // the style the first time it shows it).
    constexpr long WARM_UP = 61;
    for (long n = 0; n < WARM_UP; ++n)
        tick(panel, feed, n);
    const long every = qEnvironmentVariableIntValue("TICK_COST_REPORT");
    if (every > 0) {
        report(panel, 0);
        for (long done = 0; done < ticks; done += every) {
            run_ticks(panel, feed, WARM_UP + done, std::min(every, ticks - done));
            report(panel, std::min(done + every, ticks));
        }
    } else if (pause <= 0) {
        run_ticks(panel, feed, WARM_UP, ticks);
    } else {
        for (long n = WARM_UP; n < WARM_UP + ticks; ++n) {
            run_ticks(panel, feed, n, 1);
            QThread::usleep(static_cast<unsigned long>(pause * 1e6));
        }
    }
    std::printf("%ld ticks, case %s\n", ticks, argv[1]);
    return 0;
}
