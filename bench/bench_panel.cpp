// Micro-benchmarks of the panel's own work: the sampler's tick, the byte
// texts, a settings write, a row rebuild, a backdrop paint, construction.
#include "panel/backdrop/glass_container.h"
#include "panel/window/system_korvel.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"
#include "support/scripted_readers.h"
#include "stats/module_table.h"
#include "stats/sampler.h"
#include "support/panel_parts.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The five default figures at fixed values, the network's counters growing
// at a fixed rate; the rest as scripted.
ScriptedStats fixed_stats()
{
    ScriptedStats stats;
    stats.cpu = 37.9;
    stats.memory = 61.2;
    stats.disk = 48.3;
    stats.battery_state = BatteryReading{80, true, true};
    stats.temperature = SourcedFigure{54.0, "coretemp Package id 0", {}};
    stats.gpu = SourcedFigure{12.0, "card0 amdgpu", {}};
    stats.recording = false;
    return stats;
}

// The network's counters grow at every reading, as a steady download does.
class GrowingNetwork final : public NetworkReader {
public:
    bool read_counters(NetCounters& counters) override
    {
        counts.received += 153600;
        counts.sent += 20480;
        counters.interfaces.assign(1, counts);
        return true;
    }

private:
    InterfaceBytes counts{"eth0"};
};

class SteppingClock final : public WallClock {
public:
    double time = 0;
    double now() override { return time += 1.0; }
};

QString settings_path(const QTemporaryDir& dir)
{
    return dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
}

FigureSet::ReaderMaker fixed_readers(ScriptedStats& stats, ScriptedDetails& details)
{
    const FigureSet::ReaderMaker scripted = scripted_readers(stats, details);
    return [scripted](const ModuleDescriptor& module) -> std::unique_ptr<FigureReader> {
        if (std::string_view(module.key) == "net")
            return std::make_unique<GrowingNetwork>();
        return scripted(module);
    };
}

// The panel with the store, statistics and clock it is handed; members in
// the order they must outlive each other.
struct BenchPanel {
    ConfigManager store;
    ScriptedStats stats = fixed_stats();
    ScriptedDetails details;
    SteppingClock clock;
    FigureSet figures;
    SystemKorvel panel;

    explicit BenchPanel(const QTemporaryDir& dir)
        : store(settings_path(dir).toStdString())
        , figures(fixed_readers(stats, details), clock)
        , panel(store, figures)
    {
    }
};

std::unique_ptr<BenchPanel> make_panel(const QTemporaryDir& dir)
{
    return std::make_unique<BenchPanel>(dir);
}

void all_modules_on(ConfigManager& cfg)
{
    for (const ModuleDescriptor& module : module_table())
        cfg.set(module.visibility_key, true);
}

void BM_format_bytes(benchmark::State& state)
{
    double size = 1536.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format_bytes(size));
        size += 1.0;
    }
}
BENCHMARK(BM_format_bytes);

void BM_update_stats_all_modules(benchmark::State& state)
{
    QTemporaryDir dir;
    auto bench = make_panel(dir);
    all_modules_on(bench->store);
    bench->panel.on_layout_changed();
    QTimer& timer = *tick_timer(bench->panel);
    for (auto _ : state)
        run_tick(timer);
}
BENCHMARK(BM_update_stats_all_modules);

void BM_config_set(benchmark::State& state)
{
    QTemporaryDir dir;
    ConfigManager cfg(settings_path(dir).toStdString());
    int opacity = 0;
    for (auto _ : state)
        cfg.set(SettingKey::BG_OPACITY, opacity++ % 256);
}
BENCHMARK(BM_config_set)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_refresh_layout(benchmark::State& state)
{
    QTemporaryDir dir;
    auto bench = make_panel(dir);
    bench->store.set(SettingKey::UI_SCALE, static_cast<int>(state.range(0)));
    bench->panel.on_layout_changed();
    for (auto _ : state)
        bench->panel.refresh_layout();
}
BENCHMARK(BM_refresh_layout)->Arg(100)->Arg(160)->Unit(benchmark::kMicrosecond);

// Arg 1: the look changes before every paint, so the pill is painted anew;
// arg 0: it stays, and the paint copies the kept pixels.
void BM_backdrop_paint(benchmark::State& state)
{
    QTemporaryDir dir;
    ConfigManager cfg(settings_path(dir).toStdString());
    GlassContainer backdrop(cfg);
    backdrop.resize(402, 60);
    QImage image(402, 60, QImage::Format_ARGB32_Premultiplied);
    int opacity = 150;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            state.PauseTiming();
            cfg.set(SettingKey::BG_OPACITY, opacity ^= 1);
            state.ResumeTiming();
        }
        image.fill(Qt::transparent);
        backdrop.render(&image);
    }
}
BENCHMARK(BM_backdrop_paint)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_panel_construction(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        auto bench = make_panel(dir);
        benchmark::DoNotOptimize(bench.get());
    }
}
BENCHMARK(BM_panel_construction)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
