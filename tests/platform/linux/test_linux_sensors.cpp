#include "platform/search_pacing.h"
#include "platform/linux/root_readers.h"

#include "platform/linux/sys_tree.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString CORETEMP = QStringLiteral("sys/class/hwmon/hwmon0/");
const QString ACPITZ = QStringLiteral("sys/class/thermal/thermal_zone0/");

void write_coretemp(const QString& root, const QByteArray& millidegrees)
{
    write_tree_file(root, CORETEMP + "name", "coretemp\n");
    write_tree_file(root, CORETEMP + "temp1_label", "Package id 0\n");
    write_tree_file(root, CORETEMP + "temp1_input", millidegrees);
}

void write_acpitz(const QString& root, const QByteArray& millidegrees)
{
    write_tree_file(root, ACPITZ + "type", "acpitz\n");
    write_tree_file(root, ACPITZ + "temp", millidegrees);
}

QString card_dir(int card)
{
    return QStringLiteral("sys/class/drm/card%1/device/").arg(card);
}

void write_amdgpu(const QString& root, int card, const QByteArray& status, const QByteArray& busy)
{
    write_tree_file(root, card_dir(card) + "uevent", "DRIVER=amdgpu\nPCI_CLASS=30000\n");
    write_tree_file(root, card_dir(card) + "power/runtime_status", status);
    write_tree_file(root, card_dir(card) + "gpu_busy_percent", busy);
}

// The figure as the panel would tell it: "45 coretemp Package id 0", or
// "-- no temperature sensor found".
QString told(const SourcedFigure& figure)
{
    if (!figure.value)
        return "-- " + QString::fromStdString(figure.missing);
    // A reading with a value has no reason for missing one.
    if (!figure.missing.empty())
        return "stray reason " + QString::fromStdString(figure.missing);
    return QString::number(*figure.value) + ' ' + QString::fromStdString(figure.source);
}

} // namespace

class TestLinuxSensors : public QObject {
    Q_OBJECT

private slots:
    void temperature_of_fixture_data();
    void temperature_of_fixture();
    void gpu_load_of_fixture_data();
    void gpu_load_of_fixture();
    void temperature_follows_its_sensor();
    void temperature_sensor_found_later();
    void gpu_left_alone_while_it_sleeps();
    void gpu_files_vanish();
};

void TestLinuxSensors::temperature_of_fixture_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("figure");

    QTest::newRow("coretemp package, not the core in its place")
        << sys_fixture("sensors_coretemp") << "45 coretemp Package id 0";
    QTest::newRow("k10temp with Tdie and Tctl")
        << sys_fixture("sensors_k10temp_tdie") << "51.25 k10temp Tdie";
    QTest::newRow("k10temp with Tctl only, under device/")
        << sys_fixture("sensors_k10temp_tctl") << "52.5 k10temp Tctl";
    QTest::newRow("zenpower") << sys_fixture("sensors_zenpower") << "47.125 zenpower Tdie";
    QTest::newRow("ARM SoC chip") << sys_fixture("sensors_arm_hwmon") << "48.312 cpu_thermal";
    QTest::newRow("ARM thermal zone")
        << sys_fixture("sensors_arm_zone") << "51 thermal_zone0 cpu-thermal";
    QTest::newRow("package zone before ACPI's")
        << sys_fixture("sensors_zones") << "44 thermal_zone2 x86_pkg_temp";
    QTest::newRow("label files missing")
        << sys_fixture("sensors_no_labels") << "27.8 thermal_zone0 acpitz";
    QTest::newRow("no CPU sensor")
        << sys_fixture("sensors_none") << "-- no temperature sensor found";
    QTest::newRow("no /sys at all")
        << sys_fixture("laptop_mains") << "-- no temperature sensor found";
    QTest::newRow("garbage, empty, 0 K and huge values")
        << sys_fixture("sensors_garbage") << "-- temperature sensor unreadable";
}

void TestLinuxSensors::temperature_of_fixture()
{
    QFETCH(QString, root);
    QFETCH(QString, figure);

    QVERIFY(QFileInfo(root).isDir());
    LinuxRootStats stats(local_path(root));
    QCOMPARE(told(stats.cpu_temperature()), figure);
    // The chosen sensor, read again.
    QCOMPARE(told(stats.cpu_temperature()), figure);
}

void TestLinuxSensors::gpu_load_of_fixture_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("figure");

    QTest::newRow("amdgpu busy") << sys_fixture("gpu_amdgpu") << "37 card0 amdgpu";
    // Its busy file is a directory: had it been read, the load would be missing.
    QTest::newRow("amdgpu suspended") << sys_fixture("gpu_amdgpu_suspended") << "0 card0 amdgpu";
    QTest::newRow("two cards beside an Intel GPU")
        << sys_fixture("gpu_two_cards") << "64 card2 amdgpu";
    QTest::newRow("Intel GPU only")
        << sys_fixture("gpu_intel") << "-- Intel GPU load needs perf counters";
    QTest::newRow("out of range, garbage, no device")
        << sys_fixture("gpu_garbage") << "-- GPU load unreadable";
    QTest::newRow("no GPU") << sys_fixture("laptop_mains") << "-- no GPU found";
}

void TestLinuxSensors::gpu_load_of_fixture()
{
    QFETCH(QString, root);
    QFETCH(QString, figure);

    QVERIFY(QFileInfo(root).isDir());
    QVERIFY(!QFileInfo(sys_fixture("gpu_amdgpu_suspended") +
                       "/sys/class/drm/card0/device/"
                       "gpu_busy_percent")
                 .isFile());
    LinuxRootStats stats(local_path(root));
    QCOMPARE(told(stats.gpu_load()), figure);
    QCOMPARE(told(stats.gpu_load()), figure);
}

// Each reading is the sensor's figure of the moment or none; a sensor that
// fails is replaced by the best one that reads, and kept while it reads.
void TestLinuxSensors::temperature_follows_its_sensor()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_coretemp(root.path(), "45000\n");
    write_acpitz(root.path(), "27800\n");
    LinuxRootStats stats(local_path(root.path()));

    QCOMPARE(told(stats.cpu_temperature()), "45 coretemp Package id 0");
    write_tree_file(root.path(), CORETEMP + "temp1_input", "47500\n");
    QCOMPARE(told(stats.cpu_temperature()), "47.5 coretemp Package id 0");
    write_tree_file(root.path(), CORETEMP + "temp1_input", "garbage\n");
    QCOMPARE(told(stats.cpu_temperature()), "-- temperature sensor unreadable");
    QCOMPARE(told(stats.cpu_temperature()), "27.8 thermal_zone0 acpitz");
    write_tree_file(root.path(), CORETEMP + "temp1_input", "46000\n");
    QCOMPARE(told(stats.cpu_temperature()), "27.8 thermal_zone0 acpitz");
    QVERIFY(QFile::remove(root.path() + '/' + ACPITZ + "temp"));
    QCOMPARE(told(stats.cpu_temperature()), "-- temperature sensor unreadable");
    QCOMPARE(told(stats.cpu_temperature()), "46 coretemp Package id 0");
}

// A machine without a sensor is searched again only now and then, so
// that a driver loaded later is found without a search at every tick.
void TestLinuxSensors::temperature_sensor_found_later()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    LinuxRootStats stats(local_path(root.path()));
    QCOMPARE(told(stats.cpu_temperature()), "-- no temperature sensor found");

    write_coretemp(root.path(), "45000\n");
    for (unsigned call = 0; call < SearchPacing::CALLS_BETWEEN_EMPTY_SEARCHES; ++call)
        QCOMPARE(told(stats.cpu_temperature()), "-- no temperature sensor found");
    QCOMPARE(told(stats.cpu_temperature()), "45 coretemp Package id 0");
}

void TestLinuxSensors::gpu_left_alone_while_it_sleeps()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_amdgpu(root.path(), 0, "active\n", "37\n");
    LinuxRootStats stats(local_path(root.path()));

    QCOMPARE(told(stats.gpu_load()), "37 card0 amdgpu");
    write_tree_file(root.path(), card_dir(0) + "gpu_busy_percent", "80\n");
    QCOMPARE(told(stats.gpu_load()), "80 card0 amdgpu");
    write_tree_file(root.path(), card_dir(0) + "power/runtime_status", "suspended\n");
    make_unreadable(root.path(), card_dir(0) + "gpu_busy_percent");
    QCOMPARE(told(stats.gpu_load()), "0 card0 amdgpu");
    QCOMPARE(told(stats.gpu_load()), "0 card0 amdgpu");
    QVERIFY(QDir(root.path() + '/' + card_dir(0)).rmdir("gpu_busy_percent"));
    write_amdgpu(root.path(), 0, "active\n", "15\n");
    QCOMPARE(told(stats.gpu_load()), "15 card0 amdgpu");
}

// A GPU whose file fails does not count; the busiest of the others does,
// and the GPU counts again once its file reads.
void TestLinuxSensors::gpu_files_vanish()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_amdgpu(root.path(), 0, "active\n", "20\n");
    write_amdgpu(root.path(), 1, "active\n", "70\n");
    LinuxRootStats stats(local_path(root.path()));

    QCOMPARE(told(stats.gpu_load()), "70 card1 amdgpu");
    QVERIFY(QFile::remove(root.path() + '/' + card_dir(1) + "gpu_busy_percent"));
    QCOMPARE(told(stats.gpu_load()), "20 card0 amdgpu");
    QCOMPARE(told(stats.gpu_load()), "20 card0 amdgpu");
    write_tree_file(root.path(), card_dir(1) + "gpu_busy_percent", "90\n");
    QCOMPARE(told(stats.gpu_load()), "90 card1 amdgpu");
    QVERIFY(QFile::remove(root.path() + '/' + card_dir(0) + "gpu_busy_percent"));
    QVERIFY(QFile::remove(root.path() + '/' + card_dir(1) + "gpu_busy_percent"));
    QCOMPARE(told(stats.gpu_load()), "-- GPU load unreadable");
    QVERIFY(QDir(root.path() + "/sys/class/drm").removeRecursively());
    QCOMPARE(told(stats.gpu_load()), "-- no GPU found");
}

QTEST_APPLESS_MAIN(TestLinuxSensors)
#include "test_linux_sensors.moc"
