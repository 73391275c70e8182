/*
 * Checks the parsers of namespace procfs against texts and figures written into tables, so no row
 * depends on the machine's own /proc or /sys. Qt Test runs a slot ending in _data first to fill a
 * table, then the slot of the same name once for each row, which fetches the columns by name,
 * calls the parser and compares. Where a parser can report that it has no result, one column says
 * whether a result is expected, and the values are compared only then. Small builders and printers
 * ahead of the class keep inputs and results short enough for a row.
 */
#include "platform/linux/procfs_parsers.h"

#include "support/net_listing.h"

#include <QtTest>

#include <vector>

using procfs::PowerSupply;

// Table columns and QFETCH pass values through Qt's metatype system, so the vector is declared to
// it here. The macro specialises a Qt template and therefore has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<PowerSupply>)

namespace {

// Builds one power-supply entry field by field, as the files read it.
class Supply {
public:
    // Only the type is set at the start. A field that no setter touches keeps the default of
    // PowerSupply, which is how rows express a file that is absent.
    explicit Supply(const char* type) { supply_.type = type; }
    // The setters change the entry in place and return the builder itself, so calls chain on a
    // temporary. The reference must not be kept beyond the expression that created the builder.
    Supply& scope(const char* value)
    {
        supply_.scope = value;
        return *this;
    }
    Supply& status(const char* value)
    {
        supply_.status = value;
        return *this;
    }
    Supply& online(std::int64_t value)
    {
        supply_.online = value;
        return *this;
    }
    Supply& capacity(std::int64_t value)
    {
        supply_.capacity = value;
        return *this;
    }
    // Takes both halves of the ratio, since neither gives a share alone. A full value of 0 makes
    // the pair unusable, which rows use to force the step from energy to charge.
    Supply& energy(std::int64_t now, std::int64_t full)
    {
        supply_.energy_now = now;
        supply_.energy_full = full;
        return *this;
    }
    Supply& charge(std::int64_t now, std::int64_t full)
    {
        supply_.charge_now = now;
        supply_.charge_full = full;
        return *this;
    }
    // Being implicit, the conversion lets a chain of setters stand directly in the braces of a
    // vector of PowerSupply. It returns a copy, so the entry does not depend on the temporary
    // builder.
    operator PowerSupply() const { return supply_; }

private:
    PowerSupply supply_;
};

Supply battery()
{
    return Supply("Battery");
}
Supply mains(std::int64_t online)
{
    return Supply("Mains").online(online);
}

QByteArray joined_fields(const procfs::CpuTimes& times)
{
    QByteArrayList words;
    // Walks the whole array, also the slots the line had no number for, so the zero filling shows:
    // 1 2 3 4 is printed as 1 2 3 4 0 0 0 0.
    for (const std::uint64_t jiffies : times.fields)
        words << QByteArray::number(static_cast<qulonglong>(jiffies));
    return words.join(' ');
}

// Copies nothing: the view points into the QByteArray, which has to outlive it. A temporary
// argument therefore works only within one full expression. The size is passed along, so NUL bytes
// inside the data are kept.
std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A /proc/net/dev line with the given received and sent bytes.
QByteArray net_line(const char* name, const char* received, const char* sent)
{
    // Eight numbers follow for each direction, so received is the first after the colon and sent
    // the ninth. Taking the counts as text allows signs, letters and values too large for 64 bits.
    return QByteArray(name) + ": " + received + " 10 0 0 0 0 0 0 " + sent + " 20 0 0 0 0 0 0\n";
}

// Neither header line holds a colon, so both are passed over like other lines that name no
// interface, without counting lines.
const char* const NET_DEV_HEADER =
    "Inter-|   Receive                                                |  Transmit\n"
    " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop "
    "fifo colls carrier compressed\n";

} // namespace

// Qt Test finds the private slots through the meta-object. A table slot must keep its partner's
// exact name plus _data, or the partner runs without rows and its QFETCH fails.
// net_counters_reuse_their_room has no table and runs once.
class TestProcfsParsers : public QObject {
    Q_OBJECT

private slots:
    void cpu_times_data();
    void cpu_times();
    void cpu_busy_share_data();
    void cpu_busy_share();
    void memory_share_data();
    void memory_share();
    void net_counters_data();
    void net_counters();
    void net_counters_reuse_their_room();
    void device_interfaces_data();
    void device_interfaces();
    void path_components_data();
    void path_components();
    void disk_share_data();
    void disk_share();
    void power_supplies_data();
    void power_supplies();
    void sysfs_integer_data();
    void sysfs_integer();
};

void TestProcfsParsers::cpu_times_data()
{
    QTest::addColumn<QByteArray>("stat");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("fields");

    QTest::newRow("current kernel")
        << QByteArray("cpu  284613 1021 97730 3120574 8845 0 3716 0 0 0\n"
                      "cpu0 71502 255 24611 779562 2301 0 1590 0 0 0\n")
        << true << QByteArray("284613 1021 97730 3120574 8845 0 3716 0");
    // The kernel already includes guest time in the user and nice columns, so the ninth and tenth
    // numbers must not reach the fields.
    QTest::newRow("guest columns left out")
        << QByteArray("cpu 1 2 3 4 5 6 7 8 9 10\n") << true << QByteArray("1 2 3 4 5 6 7 8");
    QTest::newRow("old kernel, four fields")
        << QByteArray("cpu 1 2 3 4\n") << true << QByteArray("1 2 3 4 0 0 0 0");
    QTest::newRow("tabs, no final newline")
        << QByteArray("cpu\t5\t6\t7\t8") << true << QByteArray("5 6 7 8 0 0 0 0");
    QTest::newRow("aggregate after other lines")
        << QByteArray("intr 1 2\ncpu  1 2 3 4 5 6 7 8\n") << true << QByteArray("1 2 3 4 5 6 7 8");
    // The label has to be cpu alone. Matching only its first three letters would take one core's
    // counts for the whole machine.
    QTest::newRow("per-CPU lines only")
        << QByteArray("cpu0 1 2 3 4\ncpu1 1 2 3 4\n") << false << QByteArray();
    QTest::newRow("garbled count")
        << QByteArray("cpu  28x609 0 12510 56447\n") << false << QByteArray();
    QTest::newRow("negative count") << QByteArray("cpu 1 -2 3 4\n") << false << QByteArray();
    // The count lies above 18446744073709551615, the largest unsigned 64-bit value. Wrapping it
    // would give a plausible but false number, so no result is expected.
    QTest::newRow("count past 64 bits")
        << QByteArray("cpu 99999999999999999999 1 2 3\n") << false << QByteArray();
    QTest::newRow("too few fields") << QByteArray("cpu 1 2 3\n") << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void TestProcfsParsers::cpu_times()
{
    QFETCH(QByteArray, stat);
    QFETCH(bool, valid);
    QFETCH(QByteArray, fields);

    const auto times = procfs::parse_cpu_times(view(stat));
    QCOMPARE(times.has_value(), valid);
    if (times)
        QCOMPARE(joined_fields(*times), fields);
}

void TestProcfsParsers::cpu_busy_share_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<double>("percent");

    // The baseline sums to 10000. In the first row the sum grows by 1000, of which idle takes 500
    // and iowait 100, so 400 of 1000 jiffies were busy: 40 %.
    const QByteArray start("cpu 1000 0 500 8000 500 0 0 0 0 0");
    QTest::newRow("busy share") << start << QByteArray("cpu 1300 0 600 8500 600 0 0 0 0 0") << 40.0;
    // User already holds the 300 guest jiffies. Adding them again would give 700 busy of 1300,
    // about 53.8 %.
    QTest::newRow("guest time not counted twice")
        << start << QByteArray("cpu 1300 0 600 8500 600 0 0 0 300 0") << 40.0;
    QTest::newRow("iowait is idle")
        << start << QByteArray("cpu 1000 0 500 8300 700 0 0 0 0 0") << 0.0;
    QTest::newRow("irq, softirq and steal are busy")
        << start << QByteArray("cpu 1000 0 500 8100 500 100 100 100 0 0") << 75.0;
    QTest::newRow("all busy") << start << QByteArray("cpu 1000 100 500 8000 500 0 0 0 0 0")
                              << 100.0;
    QTest::newRow("no time passed") << start << start << 0.0;
    // A column that falls counts as no growth: 100 busy and 100 idle jiffies give 50 %. With a
    // signed difference, the 100 lost by iowait would cancel the idle growth and the result would
    // be 100 %.
    QTest::newRow("iowait stepping back")
        << start << QByteArray("cpu 1100 0 500 8100 400 0 0 0 0 0") << 50.0;
    QTest::newRow("counters reset") << start << QByteArray("cpu 10 0 5 80 5 0 0 0 0 0") << 0.0;
}

void TestProcfsParsers::cpu_busy_share()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(double, percent);

    const auto first = procfs::parse_cpu_times(view(before));
    const auto second = procfs::parse_cpu_times(view(after));
    QVERIFY(first && second);
    // As the reader works it out: the first sample is the baseline.
    CpuBusyShare<procfs::CpuTimes> share(first);
    // QCOMPARE allows doubles a small relative difference, so 40 need not match to the last bit.
    // An expected 0.0 has no such room and must be met exactly.
    QCOMPARE(share.next(second), percent);
}

void TestProcfsParsers::memory_share_data()
{
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<double>("percent");

    // Total less available, over total: 16384000 - 12288000 = 4096000, a quarter of the total. The
    // unit cancels out.
    QTest::newRow("available memory")
        << QByteArray("MemTotal:       16384000 kB\nMemFree:         2048000 kB\n"
                      "MemAvailable:   12288000 kB\nBuffers:          512000 kB\nCached:          "
                      "8192000 kB\n")
        << 25.0;
    QTest::newRow("no final newline")
        << QByteArray("MemTotal: 1000 kB\nMemAvailable: 100 kB") << 90.0;
    // MemFree, Buffers and Cached together stand in for the absent MemAvailable: 2000000 of
    // 4000000 kB, so half is used.
    QTest::newRow("old kernel: free, buffers and cache")
        << QByteArray(
               "MemTotal: 4000000 kB\nMemFree: 1000000 kB\nBuffers: 200000 kB\nCached: 800000 kB\n")
        << 50.0;
    QTest::newRow("garbled MemAvailable falls back")
        << QByteArray("MemTotal: 4000000 kB\nMemFree: 1000000 kB\nMemAvailable: abc kB\n"
                      "Buffers: 200000 kB\nCached: 800000 kB\n")
        << 50.0;
    // The reading stops once all five have a value; one that could not be
    // read does not count, and a later line of the same name is read.
    QTest::newRow("first of each counts")
        << QByteArray("MemTotal: 4000000 kB\nMemFree: 1000000 kB\nMemAvailable: 3000000 kB\n"
                      "Buffers: 1 kB\nCached: 1 kB\nMemTotal: 8000000 kB\nMemAvailable: 0 kB\n")
        << 25.0;
    // The unreadable first MemTotal leaves one of the five without a value, so reading goes on to
    // the last line: 1000000 of 4000000 used is 25 %.
    QTest::newRow("garbled total read again later")
        << QByteArray("MemTotal: x kB\nMemFree: 1 kB\nMemAvailable: 3000000 kB\nBuffers: 1 kB\n"
                      "Cached: 1 kB\nMemTotal: 4000000 kB\n")
        << 25.0;
    // Names have to match whole. Taking SwapCached for Cached would make all 4000000 kB available
    // and give 0 %. Buffers and Cached, both absent, add nothing.
    QTest::newRow("SwapCached is not Cached")
        << QByteArray("MemTotal: 4000000 kB\nMemFree: 1000000 kB\nSwapCached: 3000000 kB\n")
        << 75.0;
    QTest::newRow("nothing available")
        << QByteArray("MemTotal: 4000000 kB\nMemAvailable: 0 kB\n") << 100.0;
    QTest::newRow("more available than total")
        << QByteArray("MemTotal: 4000000 kB\nMemAvailable: 5000000 kB\n") << 0.0;
    QTest::newRow("neither available nor free")
        << QByteArray("MemTotal: 4000000 kB\nCached: 8 kB\n") << 0.0;
    QTest::newRow("no total") << QByteArray("MemFree: 1000000 kB\nMemAvailable: 2000000 kB\n")
                              << 0.0;
    QTest::newRow("zero total") << QByteArray("MemTotal: 0 kB\nMemAvailable: 0 kB\n") << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
}

void TestProcfsParsers::memory_share()
{
    QFETCH(QByteArray, meminfo);
    QFETCH(double, percent);

    // There is no separate sign of failure here: unusable input comes out as 0.0, just like memory
    // that is wholly available, so the table has no column for validity.
    QCOMPARE(procfs::memory_used_percent(procfs::parse_meminfo(view(meminfo))), percent);
}

void TestProcfsParsers::net_counters_data()
{
    QTest::addColumn<QByteArray>("net_dev");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("interfaces");

    const QByteArray header(NET_DEV_HEADER);
    const QByteArray loopback(
        "    lo:   52368      74    0    0    0     0          0         0    52368      74"
        "    0    0    0     0       0          0\n");
    QTest::newRow("every interface but loopback, in order") << header + loopback +
            "wlp2s0: 1000000    1428    0    0    0     0          0         0   200000     285"
            "    0    0    0     0       0          0\n"
            "docker0:  234567     335    0    0    0     0          0         0    34567      49"
            "    0    0    0     0       0          0\n" << true
                                                            << "wlp2s0=1000000/200000 "
                                                               "docker0=234567/34567";
    QTest::newRow("loopback only") << header + loopback << true << "";
    // With no blank after the colon, eth0:12345678 is a single word, so splitting at white space
    // alone cannot part name and count.
    QTest::newRow("count touching the colon") << header +
            "    lo:3267 29 0 0 0 0 0 0 3267 29 0 0 0 0 0 0\n"
            "  eth0:12345678 95231 0 0 0 0 0 0 2345678 31085 0 0 0 0 0 0\n"
                                              << true << "eth0=12345678/2345678";
    // The interface is called eth0:1. A cut at the first colon would leave "1:" in place of the
    // received count.
    QTest::newRow("colon in the name")
        << net_line("eth0:1", "100", "200") << true << "eth0:1=100/200";
    QTest::newRow("names that only start like loopback")
        << net_line("  lo0", "5", "6") + net_line("local", "7", "8") << true << "lo0=5/6 local=7/8";
    // 5000000000 does not fit 32 bits, and the sent count is the last value that fits 64. One more
    // is refused among the broken lines below.
    QTest::newRow("largest 64-bit counts") << net_line("eth0", "5000000000", "18446744073709551615")
                                           << true << "eth0=5000000000/18446744073709551615";
    QTest::newRow("lines without a colon skipped")
        << header + "garbage\n\n" + net_line("eth0", "5000", "6000") << true << "eth0=5000/6000";
    QTest::newRow("no final newline")
        << header + net_line("eth0", "5000", "6000").chopped(1) << true << "eth0=5000/6000";

    // No whole /proc/net/dev: an interface left out would show as no traffic.
    QTest::newRow("empty") << QByteArray() << false << "";
    // Unlike a listing with loopback alone, which is valid and empty, a listing without a single
    // interface line is refused.
    QTest::newRow("header only") << header << false << "";
    QTest::newRow("garbage") << QByteArray("\x01\xff\x7f garbage\n\t\n") << false << "";
    // The bad line follows a good loopback and a good eth0, which shows that one faulty line
    // rejects the whole reading. Wrapped to 64 bits, the first count would become 0 and 10^20
    // would become 7766279631452241920, both of which look like real counts.
    const std::pair<const char*, QByteArray> broken[] = {
        {"count past 64 bits", net_line("eth1", "18446744073709551616", "7")},
        {"count of 10^20", net_line("eth1", "100000000000000000000", "7")},
        {"count with a sign", net_line("eth1", "+5", "7")},
        {"count of -0", net_line("eth1", "5", "-0")},
        {"letters for a count", net_line("eth1", "abc", "7")},
        {"line cut short", QByteArray(" wlan0: 12 34\n")},
        {"interface without a name", net_line("  ", "5", "6")},
    };
    for (const auto& [name, line] : broken)
        QTest::newRow(name) << header + loopback + net_line("eth0", "5000", "6000") + line << false
                            << "";
}

void TestProcfsParsers::net_counters()
{
    QFETCH(QByteArray, net_dev);
    QFETCH(bool, valid);
    QFETCH(QString, interfaces);

    NetCounters counters;
    QCOMPARE(procfs::parse_net_dev(view(net_dev), counters), valid);
    if (valid)
        QCOMPARE(listed(counters), interfaces);
}

// A reading over an earlier one replaces it whole: fewer interfaces, other
// names and counts.
void TestProcfsParsers::net_counters_reuse_their_room()
{
    NetCounters counters;
    QVERIFY(procfs::parse_net_dev(
        view(net_line("eth0", "1", "2") + net_line("wlan0", "3", "4") + net_line("usb0", "5", "6")),
        counters));
    QVERIFY(procfs::parse_net_dev(view(net_line("lo", "9", "9") + net_line("wlp2s0", "7", "8")),
                                  counters));
    QCOMPARE(listed(counters), QStringLiteral("wlp2s0=7/8"));
}

// A character of has_device answers for the interface at the same position, 1 meaning it has a
// device. A missing answer counts as 0 and a surplus one is ignored. If no interface has a 1, the
// whole list stays.
void TestProcfsParsers::device_interfaces_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("has_device");
    QTest::addColumn<QString>("kept");

    const QString mixed = QStringLiteral("eth0 wlan0 docker0 veth1a2b tun0 wg0 ifb0");
    QTest::newRow("devices only") << mixed << "1100000"
                                  << "eth0 wlan0";
    QTest::newRow("in their order") << mixed << "0010011"
                                    << "docker0 wg0 ifb0";
    QTest::newRow("none has one: all") << mixed << "0000000" << mixed;
    QTest::newRow("a container's veth alone") << "eth0"
                                              << "0"
                                              << "eth0";
    QTest::newRow("fewer answers than interfaces") << "eth0 usb0 wlan0"
                                                   << "01"
                                                   << "usb0";
    QTest::newRow("no answers") << "eth0 usb0"
                                << ""
                                << "eth0 usb0";
    QTest::newRow("more answers than interfaces") << "eth0 usb0"
                                                  << "0111"
                                                  << "usb0";
    QTest::newRow("no interfaces") << ""
                                   << ""
                                   << "";
}

void TestProcfsParsers::device_interfaces()
{
    QFETCH(QString, names);
    QFETCH(QString, has_device);
    QFETCH(QString, kept);

    NetCounters counters;
    const QStringList all = names.split(' ', Qt::SkipEmptyParts);
    // The counts come from the position, i received and ten times i sent, so a name parted from
    // its counts would show: wg0 at position 5 has to come out as wg0=5/50.
    for (int i = 0; i < all.size(); ++i)
        counters.interfaces.push_back(
            InterfaceBytes{all[i].toStdString(), std::uint64_t(i), std::uint64_t(i) * 10});
    std::vector<bool> answers;
    for (const QChar answer : has_device)
        answers.push_back(answer == '1');
    procfs::keep_device_interfaces(counters, answers);
    QStringList expected_entries;
    for (const QString& name : kept.split(' ', Qt::SkipEmptyParts)) {
        // The position is looked up in the full list, where the counts were assigned. Names within
        // a row must therefore be distinct, and kept may hold only names from that list.
        const int i = static_cast<int>(all.indexOf(name));
        expected_entries << QStringLiteral("%1=%2/%3").arg(name).arg(i).arg(i * 10);
    }
    QCOMPARE(listed(counters), expected_entries.join(' '));
}

void TestProcfsParsers::path_components_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("usable");
    QTest::newRow("interface") << QByteArray("enp0s31f6") << true;
    QTest::newRow("alias") << QByteArray("eth0:1") << true;
    QTest::newRow("dots in a name") << QByteArray("...") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("this directory") << QByteArray(".") << false;
    QTest::newRow("the parent") << QByteArray("..") << false;
    QTest::newRow("a path out") << QByteArray("../../../etc") << false;
    QTest::newRow("slash") << QByteArray("eth0/device") << false;
    // The length is passed because of the NUL inside the literal. Without it QByteArray would stop
    // at eth0, which is a usable name.
    QTest::newRow("NUL") << QByteArray("eth0\0x", 6) << false;
}

void TestProcfsParsers::path_components()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, usable);
    QCOMPARE(procfs::is_path_component(view(name)), usable);
}

// Used is total less free, and the share is used over used plus available, which leaves reserved
// blocks out. In the first row 19156852 of 100337188 gives about 19.1 %; measured against all
// blocks it would be about 7.3 %.
void TestProcfsParsers::disk_share_data()
{
    QTest::addColumn<qulonglong>("blocks");
    QTest::addColumn<qulonglong>("free_blocks");
    QTest::addColumn<qulonglong>("available_blocks");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("percent");

    // df shows this volume as 20 % used: it rounds up.
    QTest::newRow("reserved blocks left out") << 264212084ULL << 245055232ULL << 81180336ULL << true
                                              << 19156852.0 / (19156852.0 + 81180336.0) * 100;
    QTest::newRow("only reserved blocks free") << 100ULL << 5ULL << 0ULL << true << 100.0;
    QTest::newRow("empty volume") << 100ULL << 100ULL << 100ULL << true << 0.0;
    // In unsigned arithmetic 10 - 20 would wrap to a huge number; used counts as 0 instead.
    QTest::newRow("more free than total") << 10ULL << 20ULL << 20ULL << true << 0.0;
    QTest::newRow("no space at all") << 0ULL << 0ULL << 0ULL << false << 0.0;
}

void TestProcfsParsers::disk_share()
{
    QFETCH(qulonglong, blocks);
    QFETCH(qulonglong, free_blocks);
    QFETCH(qulonglong, available_blocks);
    QFETCH(bool, valid);
    QFETCH(double, percent);

    const auto share = procfs::disk_used_percent(blocks, free_blocks, available_blocks);
    QCOMPARE(share.has_value(), valid);
    if (share)
        QCOMPARE(*share, percent);
}

// When present is false, the three columns after it are fillers that are not compared. whole is
// true if the percentage was taken from capacity and false if it was worked out from energy or
// charge.
void TestProcfsParsers::power_supplies_data()
{
    QTest::addColumn<std::vector<PowerSupply>>("supplies");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("plugged");

    using Supplies = std::vector<PowerSupply>;
    QTest::newRow("capacity") << Supplies{battery().capacity(80).energy(1, 3)} << true << 80.0
                              << true << false;
    QTest::newRow("capacity above 100")
        << Supplies{battery().capacity(104)} << true << 100.0 << true << false;
    QTest::newRow("capacity below 0")
        << Supplies{battery().capacity(-3)} << true << 0.0 << true << false;
    QTest::newRow("energy without capacity")
        << Supplies{battery().energy(23000000, 40000000)} << true << 57.5 << false << false;
    // A full energy of 0 cannot be divided by, so charge takes over: 1500000 / 4000000 is 37.5 %.
    QTest::newRow("charge when energy is unusable")
        << Supplies{battery().energy(5, 0).charge(1500000, 4000000)} << true << 37.5 << false
        << false;
    QTest::newRow("real rounded to a tenth")
        << Supplies{battery().energy(2, 3)} << true << 66.7 << false << false;
    QTest::newRow("energy above full")
        << Supplies{battery().energy(110, 100)} << true << 100.0 << false << false;
    QTest::newRow("device battery ignored")
        << Supplies{battery().scope("Device").capacity(5), mains(1)} << false << 0.0 << true
        << false;
    QTest::newRow("battery without a charge")
        << Supplies{battery().status("Charging")} << false << 0.0 << true << false;
    QTest::newRow("no supplies") << Supplies{} << false << 0.0 << true << false;
    QTest::newRow("mains online") << Supplies{mains(1), battery().capacity(80)} << true << 80.0
                                  << true << true;
    // A source that reports its online value settles the matter; the status is not consulted,
    // although Charging alone would mean plugged in.
    QTest::newRow("mains offline outranks the status")
        << Supplies{mains(0), battery().capacity(80).status("Charging")} << true << 80.0 << true
        << false;
    // online is more than a yes or no: 2 has to count as plugged in too, so a comparison with 1
    // would fail here.
    QTest::newRow("USB-C supply of programmable voltage")
        << Supplies{Supply("USB").online(2), battery().capacity(80)} << true << 80.0 << true
        << true;
    QTest::newRow("any source online")
        << Supplies{Supply("USB").online(0), mains(1), battery().capacity(80)} << true << 80.0
        << true << true;
    // A source silences the battery's status even when it cannot tell whether it is online.
    QTest::newRow("source without online file")
        << Supplies{Supply("Mains"), battery().capacity(80).status("Charging")} << true << 80.0
        << true << false;
    QTest::newRow("no source, charging")
        << Supplies{battery().capacity(80).status("Charging")} << true << 80.0 << true << true;
    QTest::newRow("no source, full")
        << Supplies{battery().capacity(100).status("Full")} << true << 100.0 << true << true;
    // A battery held at its level is not being drained, so it counts as plugged in. Discharging,
    // or no status at all, does not.
    QTest::newRow("no source, held below full")
        << Supplies{battery().capacity(80).status("Not charging")} << true << 80.0 << true << true;
    QTest::newRow("no source, discharging")
        << Supplies{battery().capacity(80).status("Discharging")} << true << 80.0 << true << false;
    // One charging battery is enough for plugged in. With neither energy nor charge to weigh them
    // by, 80 and 20 are not averaged; the first battery's capacity stands.
    QTest::newRow("no source, second battery charging")
        << Supplies{battery().capacity(80).status("Discharging"),
                    battery().capacity(20).status("Charging")}
        << true << 80.0 << true << true;
    // The amounts are summed before dividing: 40000000 of 70000000 is 57.1 % after rounding. A
    // plain mean of the capacities would say 55 and ignore that the batteries differ in size.
    QTest::newRow("two batteries pooled by energy")
        << Supplies{battery().capacity(60).energy(30000000, 50000000),
                    battery().capacity(50).energy(10000000, 20000000)}
        << true << 57.1 << false << false;
    QTest::newRow("two batteries pooled by charge")
        << Supplies{battery().charge(3000, 4000), battery().energy(1, 0).charge(1000, 4000)} << true
        << 50.0 << false << false;
    // One battery has only capacity and the other only energy, so there is nothing to sum.
    QTest::newRow("no common measure: the first battery")
        << Supplies{battery().capacity(60), battery().energy(10, 20)} << true << 60.0 << true
        << false;
    QTest::newRow("empty bay left out")
        << Supplies{battery().status("Unknown"), battery().capacity(70)} << true << 70.0 << true
        << false;
}

void TestProcfsParsers::power_supplies()
{
    QFETCH(std::vector<PowerSupply>, supplies);
    QFETCH(bool, present);
    QFETCH(double, percent);
    QFETCH(bool, whole);
    QFETCH(bool, plugged);

    const auto reading = procfs::combine_power_supplies(supplies);
    QCOMPARE(reading.has_value(), present);
    if (!reading)
        return;
    QCOMPARE(reading->percent, percent);
    QCOMPARE(reading->percent_is_whole, whole);
    QCOMPARE(reading->power_plugged, plugged);
}

void TestProcfsParsers::sysfs_integer_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qlonglong>("value");

    QTest::newRow("with newline") << QByteArray("80\n") << true << 80LL;
    QTest::newRow("without newline") << QByteArray("64") << true << 64LL;
    QTest::newRow("negative") << QByteArray("-3\n") << true << -3LL;
    QTest::newRow("large") << QByteArray("57000000\n") << true << 57000000LL;
    QTest::newRow("empty") << QByteArray("\n") << false << 0LL;
    QTest::newRow("word") << QByteArray("unknown\n") << false << 0LL;
    // The whole text has to be the number. Reading just the leading digits would turn this into 80
    // and the next row into 8.
    QTest::newRow("trailing sign") << QByteArray("80%\n") << false << 0LL;
    QTest::newRow("two numbers") << QByteArray("8 0\n") << false << 0LL;
}

void TestProcfsParsers::sysfs_integer()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(qlonglong, value);

    const auto number = procfs::parse_sysfs_integer(view(text));
    QCOMPARE(number.has_value(), valid);
    if (number)
        QCOMPARE(static_cast<qlonglong>(*number), value);
}

// Supplies a main without an application object, which is enough as no slot needs an event loop.
// The moc output is included at the end because Q_OBJECT is used in a source file, and the
// generated code needs the complete class.
QTEST_APPLESS_MAIN(TestProcfsParsers)
#include "test_procfs_parsers.moc"
