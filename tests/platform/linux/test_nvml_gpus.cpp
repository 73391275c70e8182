#include "platform/linux/gpu_load.h"
#include "platform/linux/root_readers.h"

#include "platform/linux/nvml_stand_in.h"
#include "platform/linux/nvml_stand_in_path.h"
#include "platform/linux/sys_tree.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

namespace {

const QString DRIVER_DIR = QStringLiteral("sys/bus/pci/drivers/nvidia/");
const QString FIRST_GPU = QStringLiteral("0000:01:00.0");
const QString SECOND_GPU = QStringLiteral("0000:02:00.0");

// The stand-in's record, through the same library the readers load.
NvmlStandIn& stand_in()
{
    static NvmlStandIn* const state = [] {
        void* const library = dlopen(nvml_stand_in_path(), RTLD_NOW | RTLD_LOCAL);
        const auto state_of = library
            ? reinterpret_cast<NvmlStandIn* (*)()>(dlsym(library, "nvml_stand_in_state"))
            : nullptr;
        return state_of ? state_of() : nullptr;
    }();
    if (!state)
        qFatal("the NVML stand-in %s does not load", nvml_stand_in_path());
    return *state;
}

// A PCI device bound to the nvidia driver, with its runtime power files
// (no control file when `control` is empty), beside the driver's own files.
void write_nvidia_gpu(const QString& root, const QString& address, const QByteArray& status,
                      const QByteArray& control)
{
    write_tree_file(root, DRIVER_DIR + "new_id", "");
    write_tree_file(root, DRIVER_DIR + "bind", "");
    write_tree_file(root, DRIVER_DIR + address + "/power/runtime_status", status);
    if (!control.isEmpty())
        write_tree_file(root, DRIVER_DIR + address + "/power/control", control);
}

void set_gpus(std::initializer_list<unsigned> loads)
{
    stand_in().device_count = static_cast<unsigned>(loads.size());
    unsigned index = 0;
    for (const unsigned load : loads)
        stand_in().loads[index++] = load;
}

// The reader of a tree under `root`, loading the stand-in.
class Reader {
public:
    explicit Reader(const QString& root, const char* library = nvml_stand_in_path())
        : gpus_(local_path(root + "/sys"), library)
    {
    }
    QString told()
    {
        const SourcedFigure& figure = gpus_.read();
        if (!figure.value)
            return "-- " + QString::fromStdString(figure.missing);
        return QString::number(*figure.value) + ' ' + QString::fromStdString(figure.source);
    }

private:
    LinuxGpuLoad gpus_;
};

} // namespace

class TestNvmlGpus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void session_per_reading_where_the_gpu_may_sleep_data();
    void session_per_reading_where_the_gpu_may_sleep();
    void sleeping_gpu_is_not_woken();
    void busiest_gpu_data();
    void busiest_gpu();
    void failures_data();
    void failures();
    void failed_reading_looks_again();
    void not_loaded_from_the_working_directory();
};

void TestNvmlGpus::init()
{
    stand_in() = NvmlStandIn{};
    stand_in().names[0] = "NVIDIA GeForce RTX 3060";
    stand_in().names[1] = "NVIDIA RTX A2000";
}

// Whatever a test did, NVML was asked nothing outside a session, and no
// session outlives its reader.
void TestNvmlGpus::cleanup()
{
    QCOMPARE(stand_in().calls_while_closed, 0);
    QVERIFY(!stand_in().open);
}

void TestNvmlGpus::session_per_reading_where_the_gpu_may_sleep_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<int>("sessions");
    QTest::addColumn<bool>("open_between");

    QTest::newRow("runtime power management on") << QByteArray("auto\n") << 3 << false;
    QTest::newRow("kept on") << QByteArray("on\n") << 1 << true;
    QTest::newRow("no runtime power management") << QByteArray() << 1 << true;
}

void TestNvmlGpus::session_per_reading_where_the_gpu_may_sleep()
{
    QFETCH(QByteArray, control);
    QFETCH(int, sessions);
    QFETCH(bool, open_between);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_nvidia_gpu(root.path(), FIRST_GPU, "active\n", control);
    set_gpus({55});
    Reader reader(root.path());
    for (int reading = 0; reading < 3; ++reading) {
        QCOMPARE(reader.told(), "55 NVIDIA GeForce RTX 3060");
        QCOMPARE(stand_in().open, open_between);
    }
    QCOMPARE(stand_in().init_calls, sessions);
}

void TestNvmlGpus::sleeping_gpu_is_not_woken()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_nvidia_gpu(root.path(), FIRST_GPU, "suspended\n", "auto\n");
    set_gpus({55});
    Reader reader(root.path());

    QCOMPARE(reader.told(), "0 0000:01:00.0 nvidia");
    QCOMPARE(reader.told(), "0 0000:01:00.0 nvidia");
    QCOMPARE(stand_in().init_calls, 0);
    write_nvidia_gpu(root.path(), FIRST_GPU, "active\n", "auto\n");
    QCOMPARE(reader.told(), "55 NVIDIA GeForce RTX 3060");
    write_nvidia_gpu(root.path(), FIRST_GPU, "suspending\n", "auto\n");
    QCOMPARE(reader.told(), "0 0000:01:00.0 nvidia");
    QCOMPARE(stand_in().init_calls, 1);
}

void TestNvmlGpus::busiest_gpu_data()
{
    QTest::addColumn<QByteArray>("second_status");
    QTest::addColumn<QByteArray>("amdgpu_busy");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("sessions");

    QTest::newRow("the busier NVIDIA GPU")
        << QByteArray("active\n") << QByteArray() << "70 NVIDIA RTX A2000" << 1;
    QTest::newRow("an AMD GPU busier still")
        << QByteArray("active\n") << QByteArray("90\n") << "90 card0 amdgpu" << 1;
    QTest::newRow("an AMD GPU less busy")
        << QByteArray("active\n") << QByteArray("30\n") << "70 NVIDIA RTX A2000" << 1;
    // Opening NVML would wake the second: the first goes unread.
    QTest::newRow("one NVIDIA GPU asleep")
        << QByteArray("suspended\n") << QByteArray() << "0 0000:02:00.0 nvidia" << 0;
    QTest::newRow("one asleep beside an AMD GPU")
        << QByteArray("suspended\n") << QByteArray("30\n") << "30 card0 amdgpu" << 0;
}

void TestNvmlGpus::busiest_gpu()
{
    QFETCH(QByteArray, second_status);
    QFETCH(QByteArray, amdgpu_busy);
    QFETCH(QString, figure);
    QFETCH(int, sessions);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_nvidia_gpu(root.path(), FIRST_GPU, "active\n", "auto\n");
    write_nvidia_gpu(root.path(), SECOND_GPU, second_status, "auto\n");
    if (!amdgpu_busy.isEmpty()) {
        write_tree_file(root.path(), "sys/class/drm/card0/device/uevent", "DRIVER=amdgpu\n");
        write_tree_file(root.path(), "sys/class/drm/card0/device/gpu_busy_percent", amdgpu_busy);
    }
    set_gpus({20, 70});
    Reader reader(root.path());
    QCOMPARE(reader.told(), figure);
    QCOMPARE(stand_in().init_calls, sessions);
}

void TestNvmlGpus::failures_data()
{
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<bool>("init_fails");
    QTest::addColumn<unsigned>("count");
    QTest::addColumn<unsigned>("load");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("figure");

    const QByteArray stand_in_library(nvml_stand_in_path());
    QTest::newRow("no library") << QByteArray("/nonexistent/libnvidia-ml.so.1") << false << 1U
                                << 40U << true << "-- NVIDIA GPU load needs NVML";
    QTest::newRow("a library without NVML's functions")
        << QByteArray("libm.so.6") << false << 1U << 40U << true << "-- NVIDIA GPU load needs NVML";
    QTest::newRow("NVML does not start")
        << stand_in_library << true << 1U << 40U << true << "-- GPU load unreadable";
    QTest::newRow("NVML sees no device")
        << stand_in_library << false << 0U << 40U << true << "-- GPU load unreadable";
    QTest::newRow("a load past 100")
        << stand_in_library << false << 1U << 150U << true << "-- GPU load unreadable";
    QTest::newRow("no name") << stand_in_library << false << 1U << 40U << false << "40 nvidia0";
}

void TestNvmlGpus::failures()
{
    QFETCH(QByteArray, library);
    QFETCH(bool, init_fails);
    QFETCH(unsigned, count);
    QFETCH(unsigned, load);
    QFETCH(bool, named);
    QFETCH(QString, figure);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_nvidia_gpu(root.path(), FIRST_GPU, "active\n", "auto\n");
    stand_in().init_fails = init_fails;
    stand_in().device_count = count;
    stand_in().loads[0] = load;
    if (!named)
        stand_in().names[0] = nullptr;
    Reader reader(root.path(), library.constData());
    QCOMPARE(reader.told(), figure);
    QCOMPARE(reader.told(), figure);
}

// A GPU that NVML cannot read does not count, and the session it failed
// in is closed; once it reads, it counts again.
void TestNvmlGpus::failed_reading_looks_again()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    write_nvidia_gpu(root.path(), FIRST_GPU, "active\n", "on\n");
    write_nvidia_gpu(root.path(), SECOND_GPU, "active\n", "on\n");
    set_gpus({20, 70});
    Reader reader(root.path());

    QCOMPARE(reader.told(), "70 NVIDIA RTX A2000");
    QVERIFY(stand_in().open);
    stand_in().utilization_fails[1] = true;
    QCOMPARE(reader.told(), "20 NVIDIA GeForce RTX 3060");
    QVERIFY(!stand_in().open);
    QCOMPARE(reader.told(), "20 NVIDIA GeForce RTX 3060");
    stand_in().utilization_fails[1] = false;
    QCOMPARE(reader.told(), "70 NVIDIA RTX A2000");
}

// The working directory is where the settings file lives: a library
// dropped there is never loaded in NVML's stead.
void TestNvmlGpus::not_loaded_from_the_working_directory()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString dropped = directory.path() + "/" + NvmlLibrary::SONAME;
    QVERIFY(QFile::copy(QFile::decodeName(nvml_stand_in_path()), dropped));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(directory.path()));

    NvmlLibrary library;
    const bool loaded = library.load();
    QVERIFY(QDir::setCurrent(previous));
    // This machine may have NVIDIA's own library; never the dropped one.
    QVERIFY(!dlopen(local_path(dropped).c_str(), RTLD_NOW | RTLD_NOLOAD));
    if (loaded)
        qInfo("NVIDIA's own library was loaded");
}

QTEST_APPLESS_MAIN(TestNvmlGpus)
#include "test_nvml_gpus.moc"
