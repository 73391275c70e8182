/*
 * Checks the functions of namespace sensors, which interpret sysfs file contents and entry names
 * about temperatures, PCI devices, drivers, runtime power and load, on fixed texts rather than
 * real hardware. The slots work in pairs: the one ending in _data fills a table, and its partner
 * runs once for each row, converts the bytes to std::string and compares the answer. Several
 * tables write a missing answer as -1, which the helpers ahead of the class produce from an empty
 * optional or a null rule. Temperatures can be negative, so theirs has a separate column for
 * validity.
 */
#include "platform/linux/sensor_parsers.h"

#include <QtTest>

#include <optional>
#include <string>

namespace {

// Copies by size rather than up to a terminator, so a NUL inside a row reaches the parser. The
// result is a temporary at its call sites and lives until the end of the full expression.
std::string text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// -1 stands for "no value" in the tables: no reading here is negative.
double or_none(std::optional<double> value)
{
    return value.value_or(-1.0);
}

// A null rule means that nothing matched. The ranks expected in the tables start at 0, so -1
// cannot be mistaken for one of them.
int rank_or_none(const sensors::CpuSensorRule* rule)
{
    return rule ? rule->rank : -1;
}

} // namespace

class TestSensorParsers : public QObject {
    Q_OBJECT

private slots:
    void millidegrees_data();
    void millidegrees();
    void hwmon_rules_data();
    void hwmon_rules();
    void thermal_zone_rules_data();
    void thermal_zone_rules();
    void entry_numbers_data();
    void entry_numbers();
    void pci_addresses_data();
    void pci_addresses();
    void uevent_values_data();
    void uevent_values();
    void runtime_power_data();
    void runtime_power();
    void busy_percent_data();
    void busy_percent();
};

// The files hold thousandths of a degree: 48312 becomes 48.312. In rows marked invalid the degrees
// column is a filler and is not compared.
void TestSensorParsers::millidegrees_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("degrees");

    QTest::newRow("as the kernel writes it") << QByteArray("45000\n") << true << 45.0;
    QTest::newRow("fraction") << QByteArray("48312") << true << 48.312;
    QTest::newRow("blanks around") << QByteArray(" 52500 \n") << true << 52.5;
    QTest::newRow("below freezing") << QByteArray("-5000\n") << true << -5.0;
    // Both limits belong to the accepted range. -40000 and 150000 pass, while one thousandth
    // further out, in the rows below, yields no value.
    QTest::newRow("coldest kept") << QByteArray("-40000\n") << true << -40.0;
    QTest::newRow("hottest kept") << QByteArray("150000\n") << true << 150.0;
    QTest::newRow("colder than a chip runs") << QByteArray("-40001\n") << false << 0.0;
    QTest::newRow("hotter than a chip runs") << QByteArray("150001\n") << false << 0.0;
    QTest::newRow("0 K from the firmware") << QByteArray("-273200\n") << false << 0.0;
    // This number still fits a signed 64-bit integer, so it is the range check that has to refuse
    // it. The next row is too long even for that and has to fail while being read.
    QTest::newRow("largest 64-bit") << QByteArray("9223372036854775807\n") << false << 0.0;
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999\n") << false << 0.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
    QTest::newRow("garbage") << QByteArray("4x000\n") << false << 0.0;
    QTest::newRow("two numbers") << QByteArray("45000 46000\n") << false << 0.0;
    QTest::newRow("plus sign") << QByteArray("+45000\n") << false << 0.0;
    // The literal is split because an octal escape takes up to three digits: written in one piece,
    // the three zeros after the backslash would form the NUL and leave a single 0 behind. The
    // length of 6 covers the bytes after the NUL, which a parser stopping there would miss and
    // read as 45.
    QTest::newRow("NUL inside") << QByteArray("45\0"
                                              "000",
                                              6)
                                << false << 0.0;
}

void TestSensorParsers::millidegrees()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    QFETCH(double, degrees);

    const auto parsed = sensors::parse_millidegrees(text(file));
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, degrees);
}

// A rule is chosen by chip name and label together, and the rank tells which rule it was. For
// coretemp only the label Package id 0 matches, so single cores and a second socket give none. The
// first row carries the newlines that sysfs files end with, and they must not spoil the match.
void TestSensorParsers::hwmon_rules_data()
{
    QTest::addColumn<QByteArray>("chip");
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<int>("rank");

    QTest::newRow("coretemp package")
        << QByteArray("coretemp\n") << QByteArray("Package id 0\n") << 0;
    QTest::newRow("coretemp core") << QByteArray("coretemp") << QByteArray("Core 0") << -1;
    QTest::newRow("second socket") << QByteArray("coretemp") << QByteArray("Package id 1") << -1;
    QTest::newRow("coretemp unlabelled") << QByteArray("coretemp") << QByteArray() << -1;
    QTest::newRow("k10temp Tdie") << QByteArray("k10temp") << QByteArray("Tdie") << 1;
    QTest::newRow("k10temp Tctl") << QByteArray("k10temp") << QByteArray("Tctl") << 2;
    QTest::newRow("k10temp CCD") << QByteArray("k10temp") << QByteArray("Tccd1") << -1;
    QTest::newRow("k10temp unlabelled") << QByteArray("k10temp") << QByteArray() << -1;
    QTest::newRow("zenpower Tdie") << QByteArray("zenpower") << QByteArray("Tdie") << 3;
    QTest::newRow("zenpower Tctl") << QByteArray("zenpower") << QByteArray("Tctl") << -1;
    QTest::newRow("ARM cpu") << QByteArray("cpu_thermal") << QByteArray() << 4;
    QTest::newRow("ARM soc") << QByteArray("soc_thermal") << QByteArray() << 5;
    QTest::newRow("disk") << QByteArray("nvme") << QByteArray("Composite") << -1;
    // Letter case counts, and the row below shows that chip and label are not interchangeable.
    QTest::newRow("other case") << QByteArray("CORETEMP") << QByteArray("Package id 0") << -1;
    QTest::newRow("label as chip") << QByteArray("Package id 0") << QByteArray("coretemp") << -1;
}

void TestSensorParsers::hwmon_rules()
{
    QFETCH(QByteArray, chip);
    QFETCH(QByteArray, label);
    QFETCH(int, rank);

    QCOMPARE(rank_or_none(sensors::hwmon_rule(text(chip), text(label))), rank);
}

// Zones are matched by type alone. Their ranks, 10 to 13, stay apart from the 0 to 5 of the hwmon
// table, so a rank identifies one rule across both.
void TestSensorParsers::thermal_zone_rules_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("rank");

    QTest::newRow("Intel package") << QByteArray("x86_pkg_temp\n") << 10;
    // Written with a hyphen here and with an underscore in the next row: both spellings occur for
    // thermal types, and both rows expect a rule.
    QTest::newRow("ARM cpu") << QByteArray("cpu-thermal\n") << 11;
    QTest::newRow("ARM soc, hwmon spelling") << QByteArray("soc_thermal") << 12;
    QTest::newRow("ACPI") << QByteArray("acpitz") << 13;
    QTest::newRow("wireless card") << QByteArray("iwlwifi_1") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestSensorParsers::thermal_zone_rules()
{
    QFETCH(QByteArray, type);
    QFETCH(int, rank);

    QCOMPARE(rank_or_none(sensors::thermal_zone_rule(text(type))), rank);
}

// A name matches if it is the prefix, then decimal digits only, then the suffix up to its end.
// temp2_input with temp and _input gives 2; a sign, a missing number or a different ending gives
// -1.
void TestSensorParsers::entry_numbers_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("suffix");
    QTest::addColumn<int>("number");

    QTest::newRow("hwmon") << QByteArray("hwmon3") << QByteArray("hwmon") << QByteArray() << 3;
    QTest::newRow("two digits") << QByteArray("hwmon12") << QByteArray("hwmon") << QByteArray()
                                << 12;
    QTest::newRow("input") << QByteArray("temp2_input") << QByteArray("temp")
                           << QByteArray("_input") << 2;
    QTest::newRow("label") << QByteArray("temp2_label") << QByteArray("temp")
                           << QByteArray("_input") << -1;
    QTest::newRow("no number") << QByteArray("temp_input") << QByteArray("temp")
                               << QByteArray("_input") << -1;
    QTest::newRow("signed") << QByteArray("temp+1_input") << QByteArray("temp")
                            << QByteArray("_input") << -1;
    // With an empty suffix nothing may follow the digits. Otherwise this connector would pass as
    // card 0.
    QTest::newRow("connector") << QByteArray("card0-DP-1") << QByteArray("card") << QByteArray()
                               << -1;
    QTest::newRow("render node") << QByteArray("renderD128") << QByteArray("card") << QByteArray()
                                 << -1;
    QTest::newRow("prefix alone") << QByteArray("card") << QByteArray("card") << QByteArray() << -1;
    // 99999999999 is above 4294967295, the largest unsigned 32-bit value, and must not wrap into
    // the number of some other card.
    QTest::newRow("beyond 32 bits")
        << QByteArray("card99999999999") << QByteArray("card") << QByteArray() << -1;
}

void TestSensorParsers::entry_numbers()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, suffix);
    QFETCH(int, number);

    const auto parsed = sensors::entry_number(text(name), text(prefix), text(suffix));
    QCOMPARE(parsed ? static_cast<int>(*parsed) : -1, number);
}

// The accepted form is fixed: four, two and two hexadecimal digits parted by colons, then a dot
// and one digit, twelve characters in all. Capital digits such as 1F pass. A driver's directory
// also holds files like new_id, which have to be told apart from its devices.
void TestSensorParsers::pci_addresses_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("address");

    QTest::newRow("device") << QByteArray("0000:01:00.0") << true;
    QTest::newRow("hex digits") << QByteArray("0000:0a:1F.7") << true;
    QTest::newRow("driver file") << QByteArray("new_id") << false;
    QTest::newRow("no function") << QByteArray("0000:01:00") << false;
    QTest::newRow("longer") << QByteArray("0000:01:00.00") << false;
    QTest::newRow("not hex") << QByteArray("000g:01:00.0") << false;
    QTest::newRow("dots for colons") << QByteArray("0000.01.00.0") << false;
}

void TestSensorParsers::pci_addresses()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, address);

    QCOMPARE(sensors::is_pci_address(text(name)), address);
}

void TestSensorParsers::uevent_values_data()
{
    QTest::addColumn<QByteArray>("uevent");
    QTest::addColumn<QByteArray>("driver");

    QTest::newRow("PCI device") << QByteArray("DRIVER=amdgpu\nPCI_CLASS=30000\nPCI_SLOT_NAME=0000:"
                                              "03:00.0\n")
                                << QByteArray("amdgpu");
    // The key has to match whole, up to the equals sign: DRIVERS=x comes first but must not be
    // taken for DRIVER.
    QTest::newRow("later line, no newline")
        << QByteArray("MAJOR=226\nDRIVERS=x\nDRIVER=i915") << QByteArray("i915");
    QTest::newRow("no driver bound") << QByteArray("PCI_CLASS=30000\n") << QByteArray();
    // A key counts only at the start of a line, so text that looks like one inside the value of
    // MODALIAS is ignored.
    QTest::newRow("inside a value") << QByteArray("MODALIAS=DRIVER=evil\n") << QByteArray();
    QTest::newRow("empty value") << QByteArray("DRIVER=\n") << QByteArray();
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void TestSensorParsers::uevent_values()
{
    QFETCH(QByteArray, uevent);
    QFETCH(QByteArray, driver);

    // The result is copied into a std::string within the same expression, while the temporary made
    // by text still exists. A missing key and an empty value both compare equal to an empty
    // QByteArray.
    QCOMPARE(QByteArray::fromStdString(std::string(sensors::uevent_value(text(uevent), "DRIVER"))),
             driver);
}

// Two independent checks share a row: whether the device sleeps now, and whether it is allowed to.
// suspending already counts as asleep, while resuming counts as awake. Words must match whole
// apart from a final newline, so suspendedX and autox give false.
void TestSensorParsers::runtime_power_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("sleeps");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<bool>("may_sleep");

    QTest::newRow("asleep, managed")
        << QByteArray("suspended\n") << true << QByteArray("auto\n") << true;
    QTest::newRow("going to sleep")
        << QByteArray("suspending") << true << QByteArray("auto") << true;
    QTest::newRow("awake, kept on")
        << QByteArray("active\n") << false << QByteArray("on\n") << false;
    QTest::newRow("waking") << QByteArray("resuming") << false << QByteArray("on") << false;
    QTest::newRow("no management") << QByteArray("unsupported") << false << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray("suspendedX") << false << QByteArray("autox") << false;
}

void TestSensorParsers::runtime_power()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, sleeps);
    QFETCH(QByteArray, control);
    QFETCH(bool, may_sleep);

    QCOMPARE(sensors::runtime_status_sleeps(text(status)), sleeps);
    QCOMPARE(sensors::runtime_control_auto(text(control)), may_sleep);
}

// Only whole numbers from 0 to 100 are a load. Larger ones are refused rather than cut to 100, so
// 101 and 255 give no value, and an idle 0 stays distinct from the -1 that or_none returns for
// none.
void TestSensorParsers::busy_percent_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("percent");

    QTest::newRow("busy") << QByteArray("37\n") << 37.0;
    QTest::newRow("idle") << QByteArray("0\n") << 0.0;
    QTest::newRow("full") << QByteArray("100\n") << 100.0;
    QTest::newRow("over full") << QByteArray("101\n") << -1.0;
    QTest::newRow("negative") << QByteArray("-1\n") << -1.0;
    QTest::newRow("byte's largest") << QByteArray("255\n") << -1.0;
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999") << -1.0;
    QTest::newRow("empty") << QByteArray() << -1.0;
    QTest::newRow("word") << QByteArray("busy\n") << -1.0;
    QTest::newRow("fraction") << QByteArray("37.5\n") << -1.0;
}

void TestSensorParsers::busy_percent()
{
    QFETCH(QByteArray, file);
    QFETCH(double, percent);

    QCOMPARE(or_none(sensors::parse_busy_percent(text(file))), percent);
}

// No slot needs an event loop, so main is generated without an application object. The moc include
// has to follow the class, whose complete definition the generated code uses.
QTEST_APPLESS_MAIN(TestSensorParsers)
#include "test_sensor_parsers.moc"
