// The programs behind the CPU and RAM figures: shares of the whole machine
// between two readings of a scripted process list, grouping, the top five,
// and the names as a card shows them.

#include "stats/module_details.h"
#include "stats/module_table.h"
#include "stats/program_lines.h"
#include "stats/top_programs.h"
#include "support/scripted_readers.h"

#include <QtTest>

namespace {

// The list the scripted reader gives at its next reading.
ProcessList scripted;

class ScriptedProcesses final : public ProcessListReader {
public:
    const ProcessList& read() override { return scripted; }
};

std::unique_ptr<ProcessListReader> scripted_reader()
{
    return std::make_unique<ScriptedProcesses>();
}

// How many process list readers the figures have made.
int readers_made = 0;

std::unique_ptr<ProcessListReader> counted_reader()
{
    ++readers_made;
    return scripted_process_list();
}

// "pid:start:cpu:bytes:name ..." and the machine's time into `scripted`.
void script(const QString& processes, qulonglong machine_time)
{
    scripted.processes.clear();
    for (const QString& each : processes.split(' ', Qt::SkipEmptyParts)) {
        const QStringList part = each.split(':');
        scripted.processes.push_back({part[0].toULongLong(), part[1].toULongLong(),
                                      part[2].toULongLong(), part[3].toULongLong(),
                                      part[4].toStdString()});
    }
    scripted.count = scripted.processes.size();
    scripted.machine_time = machine_time;
}

// "firefox-esr×3 30.0; bash 5.0"
QString shares_of(const std::vector<ProgramFigures>& programs)
{
    QStringList shown;
    for (const ProgramFigures& each : programs)
        shown << QStringLiteral("%1%2 %3").arg(
            QString::fromStdString(each.name),
            each.processes > 1 ? QStringLiteral("×%1").arg(each.processes) : QString(),
            QString::number(each.cpu_percent, 'f', 1));
    return shown.join(QStringLiteral("; "));
}

} // namespace

class TestTopPrograms : public QObject {
    Q_OBJECT

private slots:
    void busiest_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<qulonglong>("machine");
        QTest::addColumn<double>("ceiling");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shares of the whole machine")
            << "1:1:0:0:a 2:1:0:0:b"
            << "1:1:100:0:a 2:1:50:0:b" << 400ULL << 100.0 << "a 25.0; b 12.5";
        QTest::newRow("grouped under one name")
            << "1:1:0:0:firefox-esr 2:1:0:0:firefox-esr 3:1:0:0:bash 4:1:0:0:firefox-esr"
            << "1:1:40:0:firefox-esr 2:1:40:0:firefox-esr 3:1:20:0:bash 4:1:40:0:firefox-esr"
            << 400ULL << 100.0 << "firefox-esr×3 30.0; bash 5.0";
        QTest::newRow("the top five of seven")
            << "1:1:0:0:p1 2:1:0:0:p2 3:1:0:0:p3 4:1:0:0:p4 5:1:0:0:p5 6:1:0:0:p6 7:1:0:0:p7"
            << "1:1:10:0:p1 2:1:20:0:p2 3:1:30:0:p3 4:1:40:0:p4 5:1:50:0:p5 6:1:60:0:p6 "
               "7:1:70:0:p7"
            << 1000ULL << 100.0 << "p7 7.0; p6 6.0; p5 5.0; p4 4.0; p3 3.0";
        QTest::newRow("a reused pid counts from its next reading")
            << "7:1:10:0:old"
            << "7:2:5000:0:new" << 1000ULL << 100.0 << "new 0.0";
        QTest::newRow("a new process counts from its next reading")
            << "1:1:0:0:a"
            << "1:1:10:0:a 9:5:900:0:new" << 1000ULL << 100.0 << "a 1.0; new 0.0";
        QTest::newRow("a process gone is dropped") << "1:1:0:0:a 2:1:0:0:gone"
                                                   << "1:1:10:0:a" << 1000ULL << 100.0 << "a 1.0";
        QTest::newRow("a time that went back is no time")
            << "1:1:100:0:a"
            << "1:1:50:0:a" << 1000ULL << 100.0 << "a 0.0";
        QTest::newRow("within the machine's figure")
            << "1:1:0:0:a 2:1:0:0:b"
            << "1:1:300:0:a 2:1:100:0:b" << 400ULL << 50.0 << "a 37.5; b 12.5";
        QTest::newRow("never over 100%")
            << "1:1:0:0:a 2:1:0:0:b"
            << "1:1:300:0:a 2:1:200:0:b" << 400ULL << 150.0 << "a 60.0; b 40.0";
        QTest::newRow("no time passed") << "1:1:0:0:a"
                                        << "1:1:10:0:a" << 0ULL << 100.0 << "a 0.0";
    }

    void busiest()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(qulonglong, machine);
        QFETCH(double, ceiling);
        QFETCH(QString, expected);
        TopPrograms top(&scripted_reader);
        script(before, 1000);
        top.busiest(100.0);
        script(after, 1000 + machine);
        QCOMPARE(shares_of(top.busiest(ceiling)), expected);
        QCOMPARE(top.measured(), machine > 0);
    }

    // The first reading, and the first after a card opens again, only
    // set the baseline.
    void a_restart_measures_from_the_next_reading()
    {
        TopPrograms top(&scripted_reader);
        script("1:1:0:0:a", 0);
        top.busiest(100.0);
        QVERIFY(!top.measured());
        script("1:1:50:0:a", 100);
        QCOMPARE(shares_of(top.busiest(100.0)), QStringLiteral("a 50.0"));
        top.restart();
        script("1:1:5000:0:a", 200);
        QCOMPARE(shares_of(top.busiest(100.0)), QStringLiteral("a 0.0"));
        QVERIFY(!top.measured());
    }

    void largest_by_memory()
    {
        TopPrograms top(&scripted_reader);
        script("1:1:0:300:a 2:1:0:100:b 3:1:0:250:b 4:1:0:5:c 5:1:0:6:d 6:1:0:7:e 7:1:0:1:f", 0);
        QStringList shown;
        for (const ProgramFigures& each : top.largest())
            shown << QStringLiteral("%1 %2 %3")
                         .arg(QString::fromStdString(each.name))
                         .arg(each.processes)
                         .arg(each.resident_bytes);
        QCOMPARE(shown, QStringList({"b 2 350", "a 1 300", "e 1 7", "d 1 6", "c 1 5"}));
    }

    // Ticks read no process; the CPU's and the RAM's cards each read the
    // list while they are open, the CPU's from its second reading on
    // with shares.
    void read_only_while_a_card_is_open()
    {
        readers_made = 0;
        ScriptedStats stats;
        stats.cpu = 50.0;
        ScriptedDetails details;
        ScriptedClock clock;
        FigureSet figures(scripted_readers(stats, details), clock, &counted_reader);
        for (int tick = 0; tick < 3; ++tick) {
            for (const ModuleDescriptor& module : module_table())
                figures.of(module).read();
        }
        QCOMPARE(readers_made, 0);
        DetailsReader reader(figures);
        reader.start();
        ModuleDetails shown;
        reader.read(*find_module("cpu"), shown);
        QCOMPARE(readers_made, 1);
        QCOMPARE(shown.programs.front().figure, QStringLiteral("--"));
        figures.of(*find_module("cpu")).read();
        reader.read(*find_module("cpu"), shown);
        QCOMPARE(shown.programs.size(), TopPrograms::SHOWN);
        QCOMPARE(shown.programs.front().name, QStringLiteral("firefox-esr ×14"));
        QCOMPARE(shown.programs.front().figure, QStringLiteral("10.5%"));
        // A CPU figure below the processes' own sum holds them down.
        stats.cpu = 5.0;
        figures.of(*find_module("cpu")).read();
        reader.read(*find_module("cpu"), shown);
        double listed = 0.0;
        for (const ProgramLine& line : shown.programs)
            listed += line.figure.chopped(1).toDouble();
        QVERIFY2(listed > 4.5 && listed <= 5.05, qPrintable(QString::number(listed)));
        reader.read(*find_module("ram"), shown);
        QCOMPARE(readers_made, 2);
        QCOMPARE(shown.programs.front().name, QStringLiteral("firefox-esr ×14"));
    }

    void shown_name_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("processes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("bash") << 1 << QStringLiteral("bash");
        QTest::newRow("grouped") << QByteArray("firefox-esr") << 14
                                 << QStringLiteral("firefox-esr ×14");
        QTest::newRow("newline and tab")
            << QByteArray("a\nb\tc") << 1 << QStringLiteral("a\uFFFDb\uFFFDc");
        QTest::newRow("direction override")
            << QByteArray("txt\u202Eexe.sh") << 2 << QStringLiteral("txt\uFFFDexe.sh ×2");
        QTest::newRow("isolate and line separator")
            << QByteArray("a\u2067b\u2028c") << 1 << QStringLiteral("a\uFFFDb\uFFFDc");
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("a\xff\xfe") << 1 << QStringLiteral("a\uFFFD\uFFFD");
        QTest::newRow("a pile of combining marks")
            << QByteArray("e\u0301\u0301\u0301\u0301x") << 1 << QStringLiteral("e\u0301\u0301x");
        QTest::newRow("long") << QByteArray(60, 'w') << 1
                              << QString(LONGEST_SHOWN_NAME - 1, 'w') + QChar(0x2026);
        const auto faces = [](int count) {
            return QString::fromUcs4(std::u32string(std::size_t(count), U'\U0001F600').data(),
                                     count);
        };
        QTest::newRow("long of characters beyond the basic plane")
            << faces(50).toUtf8() << 1 << faces(LONGEST_SHOWN_NAME - 1) + QChar(0x2026);
    }

    void shown_name()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, processes);
        QFETCH(QString, shown);
        QCOMPARE(shown_program_name(name.toStdString(), processes), shown);
    }

    void lines_of_the_cards()
    {
        ModuleDetails details;
        list_busiest({{"bash", 1, 12.34, 0}}, true, details);
        list_busiest({{"bash", 1, 0.0, 0}}, false, details);
        list_largest({{"a", 2, 0.0, 300u << 20}, {"b", 1, 0.0, 3u << 30}}, details);
        QStringList lines;
        for (const ProgramLine& line : details.programs)
            lines << line.name + '|' + line.figure;
        QCOMPARE(lines, QStringList({"bash|12.3%", "bash|--", "a ×2|300 MiB", "b|3.0 GiB"}));
    }
};

QTEST_GUILESS_MAIN(TestTopPrograms)
#include "test_top_programs.moc"
