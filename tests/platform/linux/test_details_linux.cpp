#include "platform/linux/root_readers.h"
#include "platform/linux/details_parsers.h"

#include "platform/linux/nvml_stand_in.h"
#include "platform/linux/nvml_stand_in_path.h"
#include "platform/linux/sys_tree.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#include <limits>
#include <optional>
#include <vector>

using procfs::PowerSupply;

Q_DECLARE_METATYPE(std::vector<PowerSupply>)

namespace {

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// "total/idle" of each core, blank-separated; "none" when there are none.
QString told(bool read, const std::vector<CoreTimes>& cores)
{
    if (!read)
        return cores.empty() ? "none" : "none, but cores left";
    QStringList each;
    for (const CoreTimes& core : cores)
        each << QStringLiteral("%1/%2").arg(core.total).arg(core.idle);
    return each.join(' ');
}

QString told(const std::optional<LoadAverages>& load)
{
    if (!load)
        return "none";
    return QStringLiteral("%1 %2 %3").arg(load->one).arg(load->five).arg(load->fifteen);
}

QString told(const std::optional<MemoryDetails>& memory)
{
    if (!memory)
        return "none";
    return QStringLiteral("%1/%2 %3 %4/%5")
        .arg(memory->used)
        .arg(memory->total)
        .arg(QString::fromStdString(memory->backing_name))
        .arg(memory->backing_used)
        .arg(memory->backing_total);
}

QString told(const std::optional<VolumeDetails>& volume)
{
    if (!volume)
        return "none";
    return QStringLiteral("used %1 free %2 of %3")
        .arg(volume->used)
        .arg(volume->free)
        .arg(volume->total);
}

QString told(const std::optional<BatteryDetails>& battery)
{
    if (!battery)
        return "none";
    const char* const states[] = {"charging", "discharging", "full", "not charging", "unknown"};
    return QStringLiteral("%1 %2/%3 at %4")
        .arg(states[static_cast<int>(battery->state)])
        .arg(battery->remaining)
        .arg(battery->full)
        .arg(battery->rate);
}

// "name=value" of each candidate, "*" after the chosen one, "-" for no value.
QString told(const Candidates& candidates)
{
    QStringList each;
    for (std::size_t i = 0; i < candidates.all.size(); ++i) {
        const Candidate& candidate = candidates.all[i];
        const QString value =
            candidate.value ? QString::number(*candidate.value) : QStringLiteral("-");
        each << QString::fromStdString(candidate.name) + '=' + value +
                (candidates.chosen == i ? "*" : "");
    }
    if (candidates.chosen && *candidates.chosen >= candidates.all.size())
        each << "chosen out of range";
    return each.join("; ");
}

QString chosen_name(const Candidates& candidates)
{
    if (!candidates.chosen)
        return {};
    return QString::fromStdString(candidates.all.at(*candidates.chosen).name);
}

// Builds one power supply of type "Battery" field by field.
class Battery {
public:
    explicit Battery(const char* status)
    {
        supply_.type = "Battery";
        supply_.status = status;
    }
    Battery& energy(std::int64_t now, std::int64_t full, std::optional<std::int64_t> power)
    {
        supply_.energy_now = now;
        supply_.energy_full = full;
        supply_.power_now = power;
        return *this;
    }
    Battery& charge(std::int64_t now, std::int64_t full, std::optional<std::int64_t> current)
    {
        supply_.charge_now = now;
        supply_.charge_full = full;
        supply_.current_now = current;
        return *this;
    }
    Battery& volts(std::int64_t microvolts)
    {
        supply_.voltage_now = microvolts;
        return *this;
    }
    Battery& device()
    {
        supply_.scope = "Device";
        return *this;
    }
    operator PowerSupply() const { return supply_; }

private:
    PowerSupply supply_;
};

const QByteArray FOUR_CORES = "cpu  10 0 0 10 0 0 0 0\n"
                              "cpu0 1 2 3 4 5 6 7 8 9 10\n"
                              "cpu1 5 0 5 90\n"
                              "cpu2 0 0 0 0 0 0 0 0\n"
                              "cpu3 18446744073709551615 0 0 0\n"
                              "intr 1 2 3\n";

// The record of the NVML stand-in that the reader loads.
NvmlStandIn* nvml_record()
{
    void* const library = dlopen(nvml_stand_in_path(), RTLD_NOW | RTLD_LOCAL);
    using StateOf = NvmlStandIn* (*)();
    const auto state_of =
        library ? reinterpret_cast<StateOf>(dlsym(library, "nvml_stand_in_state")) : nullptr;
    return state_of ? state_of() : nullptr;
}

} // namespace

class TestDetailsLinux : public QObject {
    Q_OBJECT

private slots:
    void core_times_data();
    void core_times();
    void core_times_keep_their_room();
    void load_averages_data();
    void load_averages();
    void memory_data();
    void memory();
    void root_mount_source_data();
    void root_mount_source();
    void volume_sizes_data();
    void volume_sizes();
    void batteries_data();
    void batteries();
    void machine_tree();
    void missing_tree();
    void volume_without_mount_table();
    void battery_trees_data();
    void battery_trees();
    void temperature_candidates_data();
    void temperature_candidates();
    void gpu_candidates_data();
    void gpu_candidates();
    void gpu_asleep_is_not_woken();
    void nvidia_gpus();
    void candidates_are_bounded();
};

void TestDetailsLinux::core_times_data()
{
    QTest::addColumn<QByteArray>("stat");
    QTest::addColumn<QString>("cores");

    // guest and guest_nice are in user and nice already; old kernels stop at idle.
    QTest::newRow("four cores, all kinds of line")
        << FOUR_CORES << "36/9 100/90 0/0 18446744073709551615/0";
    QTest::newRow("aggregate only") << QByteArray("cpu  1 2 3 4\nintr 5\n") << "none";
    QTest::newRow("empty") << QByteArray() << "none";
    QTest::newRow("a core line cut short") << QByteArray("cpu0 1 2 3 4\ncpu1 1 2\n") << "none";
    QTest::newRow("a core line with garbage")
        << QByteArray("cpu0 1 2 3 4\ncpu1 1 2 x 4\n") << "none";
    QTest::newRow("lines that only look like cores")
        << QByteArray("cpufreq 1 2 3 4\ncpu-1 1 2 3 4\ncpu7 1 1 1 1\n") << "4/1";
    QTest::newRow("cores after the block are not read")
        << QByteArray("cpu0 1 1 1 1\nintr 1\ncpu1 2 2 2 2\n") << "4/1";
    QTest::newRow("no newline at the end") << QByteArray("cpu0 1 1 1 1") << "4/1";
}

void TestDetailsLinux::core_times()
{
    QFETCH(QByteArray, stat);
    QFETCH(QString, cores);

    // Room left from a larger machine is no core of this one.
    std::vector<CoreTimes> read(6, CoreTimes{7, 7});
    const bool any = details::parse_core_times(view(stat), read);
    QCOMPARE(told(any, read), cores);
}

void TestDetailsLinux::core_times_keep_their_room()
{
    std::vector<CoreTimes> cores;
    QVERIFY(details::parse_core_times(view(FOUR_CORES), cores));
    const CoreTimes* const room = cores.data();
    QVERIFY(!details::parse_core_times("cpu0 1\n", cores));
    QVERIFY(details::parse_core_times(view(FOUR_CORES), cores));
    QCOMPARE(cores.data(), room);
    QCOMPARE(cores.size(), std::size_t{4});
}

void TestDetailsLinux::load_averages_data()
{
    QTest::addColumn<QByteArray>("loadavg");
    QTest::addColumn<QString>("load");

    QTest::newRow("as the kernel writes it")
        << QByteArray("0.52 1.08 12.50 3/612 40123\n") << "0.52 1.08 12.5";
    QTest::newRow("three numbers only") << QByteArray("0.00 0.01 0.05") << "0 0.01 0.05";
    QTest::newRow("two numbers") << QByteArray("0.52 1.08\n") << "none";
    QTest::newRow("negative") << QByteArray("0.52 -1.08 2.50 1/2 3\n") << "none";
    QTest::newRow("not a number") << QByteArray("nan 1 2 1/2 3\n") << "none";
    QTest::newRow("infinite") << QByteArray("1 inf 2 1/2 3\n") << "none";
    QTest::newRow("comma decimals") << QByteArray("0,52 1,08 2,50\n") << "none";
    QTest::newRow("empty") << QByteArray() << "none";
}

void TestDetailsLinux::load_averages()
{
    QFETCH(QByteArray, loadavg);
    QFETCH(QString, load);

    QCOMPARE(told(details::parse_loadavg(view(loadavg))), load);
}

void TestDetailsLinux::memory_data()
{
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<QString>("memory");

    QTest::newRow("RAM and swap")
        << QByteArray("MemTotal: 1000 kB\nMemFree: 100 kB\nMemAvailable: 600 kB\n"
                      "SwapTotal: 2000 kB\nSwapFree: 1500 kB\n")
        << "409600/1024000 Swap 512000/2048000";
    QTest::newRow("no swap")
        << QByteArray("MemTotal: 1000 kB\nMemAvailable: 600 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n")
        << "409600/1024000 Swap 0/0";
    QTest::newRow("swap fields missing")
        << QByteArray("MemTotal: 1000 kB\nMemAvailable: 600 kB\n") << "409600/1024000 Swap 0/0";
    QTest::newRow("more swap free than there is")
        << QByteArray(
               "MemTotal: 1000 kB\nMemAvailable: 600 kB\nSwapTotal: 10 kB\nSwapFree: 20 kB\n")
        << "409600/1024000 Swap 0/10240";
    QTest::newRow("kernel before MemAvailable")
        << QByteArray("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n")
        << "614400/1024000 Swap 0/0";
    QTest::newRow("no total") << QByteArray("MemAvailable: 600 kB\nSwapTotal: 10 kB\n") << "none";
    QTest::newRow("past 64 bits in bytes")
        << QByteArray("MemTotal: 18014398509481984 kB\nMemAvailable: 0 kB\n") << "none";
    QTest::newRow("empty") << QByteArray() << "none";
}

void TestDetailsLinux::memory()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(QString, memory);

    QCOMPARE(told(details::memory_details(view(meminfo))), memory);
}

void TestDetailsLinux::root_mount_source_data()
{
    QTest::addColumn<QByteArray>("mountinfo");
    QTest::addColumn<QString>("source");

    const QByteArray root = "22 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw\n";
    QTest::newRow("one root") << root << "/dev/sda2";
    QTest::newRow("the last mount at / is on top")
        << root + "30 1 0:40 / / rw - overlay overlay rw\n31 30 0:5 / /dev rw - devtmpfs udev rw\n"
        << "overlay";
    QTest::newRow("escaped blank, tab and backslash")
        << QByteArray("22 1 8:2 / / rw - ext4 /dev/disk/by-label/My\\040Root\\011\\134x rw\n")
        << "/dev/disk/by-label/My Root\t\\x";
    QTest::newRow("backslashes that start no escape")
        << QByteArray("22 1 8:2 / / rw - ext4 a\\04b\\999\\777\\ rw\n") << "a\\04b\\999\\777\\";
    QTest::newRow("/dev/root kept as it is")
        << QByteArray("1 0 8:2 / / rw - ext4 /dev/root rw\n") << "/dev/root";
    QTest::newRow("no optional fields, several of them")
        << QByteArray("22 1 8:2 / / rw shared:1 master:2 unbindable - ext4 /dev/sda2 rw\n")
        << "/dev/sda2";
    QTest::newRow("an escaped mount point is not /")
        << root + "40 1 8:3 / /\\040 rw - ext4 /dev/sdb1 rw\n"
        << "/dev/sda2";
    QTest::newRow("a later line cut short does not count")
        << root + "40 1 8:3 / / rw - ext4\n41 1 8:4 / /\n"
        << "/dev/sda2";
    QTest::newRow("no separator") << QByteArray("22 1 8:2 / / rw ext4 /dev/sda2 rw\n") << "";
    QTest::newRow("nothing at /") << QByteArray("25 22 0:5 / /dev rw - devtmpfs udev rw\n") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestDetailsLinux::root_mount_source()
{
    QFETCH(QByteArray, mountinfo);
    QFETCH(QString, source);

    const auto found = details::root_mount_source(view(mountinfo));
    QCOMPARE(found.has_value(), !source.isEmpty());
    if (found)
        QCOMPARE(QString::fromStdString(*found), source);
}

void TestDetailsLinux::volume_sizes_data()
{
    QTest::addColumn<quint64>("blocks");
    QTest::addColumn<quint64>("free_blocks");
    QTest::addColumn<quint64>("available_blocks");
    QTest::addColumn<quint64>("fragment");
    QTest::addColumn<QString>("volume");

    const quint64 most = std::numeric_limits<quint64>::max();
    // Reserved blocks are free, yet no user's: neither used nor free here.
    QTest::newRow("with reserved blocks")
        << quint64{1000} << quint64{300} << quint64{250} << quint64{4096}
        << "used 2867200 free 1024000 of 4096000";
    QTest::newRow("full") << quint64{10} << quint64{0} << quint64{0} << quint64{512}
                          << "used 5120 free 0 of 5120";
    QTest::newRow("more free than blocks")
        << quint64{10} << quint64{20} << quint64{10} << quint64{1} << "used 0 free 10 of 10";
    QTest::newRow("no room at all")
        << quint64{0} << quint64{0} << quint64{0} << quint64{4096} << "none";
    QTest::newRow("past 64 bits") << most / 2 << quint64{0} << quint64{0} << quint64{4} << "none";
}

void TestDetailsLinux::volume_sizes()
{
    QFETCH(quint64, blocks);
    QFETCH(quint64, free_blocks);
    QFETCH(quint64, available_blocks);
    QFETCH(quint64, fragment);
    QFETCH(QString, volume);

    QCOMPARE(told(details::volume_sizes(blocks, free_blocks, available_blocks, fragment)), volume);
}

void TestDetailsLinux::batteries_data()
{
    QTest::addColumn<std::vector<PowerSupply>>("supplies");
    QTest::addColumn<QString>("battery");

    using Supplies = std::vector<PowerSupply>;
    PowerSupply mains;
    mains.type = "Mains";
    QTest::newRow("energy") << Supplies{mains,
                                        Battery("Discharging").energy(23000000, 40000000, 6500000)}
                            << "discharging 23/40 at 6.5";
    QTest::newRow("charge, negative current")
        << Supplies{Battery("Discharging").charge(2000000, 4000000, -1500000).volts(11000000)}
        << "discharging 2/4 at 1.5";
    QTest::newRow("no flow given")
        << Supplies{Battery("Full").energy(40000000, 40000000, {})} << "full 40/40 at 0";
    QTest::newRow("two in energy add up")
        << Supplies{Battery("Discharging").energy(10000000, 20000000, 5000000),
                    Battery("Unknown").energy(30000000, 40000000, 0)}
        << "discharging 40/60 at 5";
    QTest::newRow("two in charge stay in charge")
        << Supplies{Battery("Charging").charge(1000000, 2000000, 500000),
                    Battery("Full").charge(3000000, 3000000, {})}
        << "charging 4/5 at 0.5";
    QTest::newRow("charging beside discharging")
        << Supplies{Battery("Discharging").energy(1000000, 2000000, 3000000),
                    Battery("Charging").energy(1000000, 2000000, 1000000)}
        << "charging 2/4 at 4";
    QTest::newRow("full beside an unknown state")
        << Supplies{Battery("Full").energy(1000000, 1000000, {}),
                    Battery("Unknown").energy(1000000, 2000000, {})}
        << "unknown 2/3 at 0";
    QTest::newRow("charge turned into energy beside energy")
        << Supplies{Battery("Full").energy(30000000, 30000000, {}),
                    Battery("Discharging").charge(1000000, 2000000, -2000000).volts(12000000)}
        << "discharging 42/54 at 24";
    QTest::newRow("a battery without voltage is left out")
        << Supplies{Battery("Full").energy(30000000, 30000000, {}),
                    Battery("Discharging").charge(1000000, 2000000, 500000)}
        << "full 30/30 at 0";
    QTest::newRow("energy preferred where both are given")
        << Supplies{Battery("Charging").energy(5000000, 10000000, 1000000).charge(1, 2, 3)}
        << "charging 5/10 at 1";
    QTest::newRow("empty bay and peripheral left out")
        << Supplies{Battery("Unknown"), Battery("Discharging").energy(1, 2, 3).device(),
                    Battery("Not charging").energy(8000000, 10000000, 0)}
        << "not charging 8/10 at 0";
    QTest::newRow("nonsense contents left out")
        << Supplies{Battery("Charging").energy(-1, 10, 1), Battery("Charging").energy(5, 0, 1),
                    Battery("Full").energy(4000000, 4000000, {})}
        << "full 4/4 at 0";
    QTest::newRow("only a peripheral")
        << Supplies{Battery("Charging").energy(1, 2, 3).device()} << "none";
    QTest::newRow("no supply") << Supplies{} << "none";
}

void TestDetailsLinux::batteries()
{
    QFETCH(std::vector<PowerSupply>, supplies);
    QFETCH(QString, battery);

    QCOMPARE(told(details::combine_battery_details(supplies)), battery);
}

void TestDetailsLinux::machine_tree()
{
    LinuxRootDetails machine(local_path(sys_fixture("details_machine")));
    std::vector<CoreTimes> cores;
    const bool read = machine.core_times(cores);
    QCOMPARE(told(read, cores), "644/510 645/500 655/530 654/520");
    QCOMPARE(told(machine.load_averages()), "0.52 1.08 2.5");
    QCOMPARE(told(machine.memory()), "4096000000/16384000000 Swap 1024000000/4096000000");
    const auto volume = machine.system_volume();
    QVERIFY(volume);
    QCOMPARE(QString::fromStdString(volume->name), "/dev/disk/by-label/Root Disk");
    QCOMPARE(QString::fromStdString(volume->mount), "/");
    QVERIFY(volume->total > 0);
    QVERIFY(volume->used <= volume->total && volume->free <= volume->total);
}

void TestDetailsLinux::missing_tree()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    LinuxRootDetails nothing(local_path(root.path() + "/gone"));
    std::vector<CoreTimes> cores(3);
    QVERIFY(!nothing.core_times(cores));
    QVERIFY(cores.empty());
    QVERIFY(!nothing.load_averages());
    QVERIFY(!nothing.memory());
    QVERIFY(!nothing.system_volume());
    QVERIFY(!nothing.battery());
    Candidates candidates;
    candidates.all.push_back({"stale", 1.0});
    candidates.chosen = 0;
    nothing.temperature_candidates(candidates);
    QCOMPARE(told(candidates), "");
    QVERIFY(!candidates.chosen);
    candidates.all.push_back({"stale", 1.0});
    candidates.chosen = 0;
    nothing.gpu_candidates(candidates);
    QCOMPARE(told(candidates), "");
    QVERIFY(!candidates.chosen);
}

// The sizes stand without the mount table; the name is left empty.
void TestDetailsLinux::volume_without_mount_table()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    LinuxRootDetails machine(local_path(root.path()));
    const auto volume = machine.system_volume();
    QVERIFY(volume);
    QVERIFY(volume->name.empty());
    QCOMPARE(QString::fromStdString(volume->mount), "/");
    QVERIFY(volume->total > 0);
}

void TestDetailsLinux::battery_trees_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("battery");

    QTest::newRow("energy") << sys_fixture("details_battery_energy") << "discharging 23/40 at 6.5";
    QTest::newRow("charge, negative current")
        << sys_fixture("details_battery_charge") << "charging 2/4 at 1.5";
    // BAT2 has no voltage: its discharge would otherwise make the state.
    QTest::newRow("mixed, one unconvertible, a mouse")
        << sys_fixture("details_battery_mixed") << "not charging 40/50 at 0";
    QTest::newRow("only a mouse") << sys_fixture("desktop") << "none";
    QTest::newRow("no power supply at all") << sys_fixture("details_machine") << "none";
}

void TestDetailsLinux::battery_trees()
{
    QFETCH(QString, root);
    QFETCH(QString, battery);

    QVERIFY(QFileInfo(root).isDir());
    LinuxRootDetails machine(local_path(root));
    QCOMPARE(told(machine.battery()), battery);
}

void TestDetailsLinux::temperature_candidates_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("candidates");

    QTest::newRow("coretemp package before the package zone")
        << sys_fixture("sensors_coretemp")
        << "coretemp Package id 0=45*; thermal_zone0 x86_pkg_temp=46";
    QTest::newRow("k10temp Tdie before Tctl")
        << sys_fixture("sensors_k10temp_tdie") << "k10temp Tdie=51.25*; k10temp Tctl=61.25";
    QTest::newRow("zones by rank") << sys_fixture("sensors_zones")
                                   << "thermal_zone2 x86_pkg_temp=44*; thermal_zone0 acpitz=27.8";
    QTest::newRow("garbage, empty, 0 K and huge values")
        << sys_fixture("sensors_garbage")
        << "coretemp Package id 0=-; k10temp Tctl=-; thermal_zone0 x86_pkg_temp=-; "
           "thermal_zone1 acpitz=-";
    QTest::newRow("no CPU sensor") << sys_fixture("sensors_none") << "";
}

// The candidates, and the one chosen is the one the figure reads.
void TestDetailsLinux::temperature_candidates()
{
    QFETCH(QString, root);
    QFETCH(QString, candidates);

    QVERIFY(QFileInfo(root).isDir());
    LinuxRootDetails machine(local_path(root));
    Candidates found;
    machine.temperature_candidates(found);
    QCOMPARE(told(found), candidates);
    LinuxRootStats stats(local_path(root));
    QCOMPARE(chosen_name(found), QString::fromStdString(stats.cpu_temperature().source));
}

void TestDetailsLinux::gpu_candidates_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("candidates");

    QTest::newRow("amdgpu") << sys_fixture("gpu_amdgpu") << "card0 amdgpu=37*";
    QTest::newRow("suspended, its busy file unreadable")
        << sys_fixture("gpu_amdgpu_suspended") << "card0 amdgpu=0*";
    QTest::newRow("busiest of two beside an Intel GPU")
        << sys_fixture("gpu_two_cards") << "card1 amdgpu=12; card2 amdgpu=64*";
    QTest::newRow("out of range and garbage")
        << sys_fixture("gpu_garbage") << "card0 amdgpu=-; card1 amdgpu=-";
    QTest::newRow("Intel GPU only") << sys_fixture("gpu_intel") << "";
}

void TestDetailsLinux::gpu_candidates()
{
    QFETCH(QString, root);
    QFETCH(QString, candidates);

    QVERIFY(QFileInfo(root).isDir());
    LinuxRootDetails machine(local_path(root));
    LinuxRootStats stats(local_path(root));
    Candidates found;
    // The first reading searches, the second reads what was found.
    for (int reading = 0; reading < 2; ++reading) {
        machine.gpu_candidates(found);
        QCOMPARE(told(found), candidates);
        QCOMPARE(chosen_name(found), QString::fromStdString(stats.gpu_load().source));
    }
}

// A GPU that goes to sleep while the card is open counts as idle, and its
// busy file is not read.
void TestDetailsLinux::gpu_asleep_is_not_woken()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString device = QStringLiteral("sys/class/drm/card0/device/");
    write_tree_file(root.path(), device + "uevent", "DRIVER=amdgpu\n");
    write_tree_file(root.path(), device + "power/runtime_status", "active\n");
    write_tree_file(root.path(), device + "gpu_busy_percent", "80\n");
    LinuxRootDetails machine(local_path(root.path()));
    Candidates found;
    machine.gpu_candidates(found);
    QCOMPARE(told(found), "card0 amdgpu=80*");
    write_tree_file(root.path(), device + "power/runtime_status", "suspended\n");
    make_unreadable(root.path(), device + "gpu_busy_percent");
    machine.gpu_candidates(found);
    QCOMPARE(told(found), "card0 amdgpu=0*");
}

// NVIDIA's GPUs by NVML's names, one that fails without a value; while
// one sleeps, NVML is not opened and each counts as idle.
void TestDetailsLinux::nvidia_gpus()
{
    NvmlStandIn* const nvml = nvml_record();
    QVERIFY(nvml);
    *nvml = NvmlStandIn{};
    nvml->device_count = 2;
    nvml->loads[1] = 70;
    nvml->utilization_fails[0] = true;
    nvml->names[0] = "GeForce A";
    nvml->names[1] = "GeForce B";
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString power = QStringLiteral("sys/bus/pci/drivers/nvidia/0000:01:00.0/power/");
    write_tree_file(root.path(), power + "runtime_status", "active\n");
    write_tree_file(root.path(), power + "control", "auto\n");

    LinuxRootDetails machine(local_path(root.path()), nvml_stand_in_path());
    Candidates found;
    machine.gpu_candidates(found);
    QCOMPARE(told(found), "GeForce A=-; GeForce B=70*");
    write_tree_file(root.path(), power + "runtime_status", "suspended\n");
    const int sessions = nvml->init_calls;
    machine.gpu_candidates(found);
    QCOMPARE(told(found), "0000:01:00.0 nvidia=0*");
    QCOMPARE(nvml->init_calls, sessions);
    QCOMPARE(nvml->calls_while_closed, 0);
    QVERIFY(!nvml->open);
}

void TestDetailsLinux::candidates_are_bounded()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const std::size_t many = Candidates::MAX_LISTED + 8;
    for (std::size_t i = 0; i < many; ++i) {
        const QString zone = QStringLiteral("sys/class/thermal/thermal_zone%1/").arg(i);
        write_tree_file(root.path(), zone + "type", "acpitz\n");
        write_tree_file(root.path(), zone + "temp", i + 1 < many ? "garbage\n" : "30000\n");
        const QString card = QStringLiteral("sys/class/drm/card%1/device/").arg(i);
        write_tree_file(root.path(), card + "uevent", "DRIVER=amdgpu\n");
        write_tree_file(root.path(), card + "gpu_busy_percent",
                        QByteArray::number(qulonglong(i % 100)));
    }
    LinuxRootDetails machine(local_path(root.path()));
    Candidates found;
    machine.temperature_candidates(found);
    QCOMPARE(found.all.size(), Candidates::MAX_LISTED);
    machine.gpu_candidates(found);
    QCOMPARE(found.all.size(), Candidates::MAX_LISTED);
    QCOMPARE(chosen_name(found), QStringLiteral("card%1 amdgpu").arg(Candidates::MAX_LISTED - 1));
}

QTEST_GUILESS_MAIN(TestDetailsLinux)
#include "test_details_linux.moc"
