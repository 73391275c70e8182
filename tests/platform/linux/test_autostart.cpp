#include "platform/linux/autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("absent");
}

void write_all(const QString& path, const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

const char* const PROGRAM = "/usr/bin/korvel";

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    QString entry_path() const { return dir->filePath("config/autostart/korvel.desktop"); }
    XdgAutostart autostart(const char* program = PROGRAM) const
    {
        return XdgAutostart(dir->filePath("config").toStdString(), program, "/home/ann/panel");
    }

private slots:
    void init() { dir = std::make_unique<QTemporaryDir>(); }

    // What an entry starts and whether it is on, read as desktops read it.
    void reading_entries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("off");
        QTest::newRow("plain") << QByteArray("[Desktop Entry]\nExec=/usr/bin/korvel\n")
                               << "/usr/bin/korvel" << false;
        QTest::newRow("arguments and blanks")
            << QByteArray("[Desktop Entry]\n  Exec = /opt/k/korvel --x %U \r\n") << "/opt/k/korvel"
            << false;
        QTest::newRow("quoted with escapes")
            << QByteArray("[Desktop Entry]\nExec=\"/home/a b/\\\\$k\\\\\\\\\" -v\n")
            << "/home/a b/$k\\" << false;
        QTest::newRow("no closing quote")
            << QByteArray("[Desktop Entry]\nExec=\"/usr/bin/korvel\n") << "" << false;
        QTest::newRow("another group's Exec")
            << QByteArray("[Desktop Action x]\nExec=/usr/bin/korvel\n[Desktop Entry]\nExec=sh\n")
            << "sh" << false;
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nName=Korvel\n") << "" << false;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=korvel\nHidden=true\n")
                                << "korvel" << true;
        QTest::newRow("GNOME switch off")
            << QByteArray("[Desktop Entry]\nExec=korvel\nX-GNOME-Autostart-enabled=false\n")
            << "korvel" << true;
        QTest::newRow("GNOME switch on")
            << QByteArray("[Desktop Entry]\nExec=korvel\nX-GNOME-Autostart-enabled=true\n")
            << "korvel" << false;
        QTest::newRow("empty") << QByteArray() << "" << false;
    }
    void reading_entries()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, program);
        QFETCH(bool, off);
        const std::string text = entry.toStdString();
        QCOMPARE(QString::fromStdString(xdg_autostart::started_program(text)), program);
        QCOMPARE(xdg_autostart::switched_off(text), off);
    }

    // A written entry starts exactly this program, whatever its path holds.
    void written_entry_reads_back_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << "/usr/bin/korvel";
        QTest::newRow("blank") << "/home/ann/my apps/korvel";
        QTest::newRow("quotes and dollars") << "/tmp/\"q\"/$HOME/`x`/korvel";
        QTest::newRow("backslashes") << "/tmp/a\\b\\\\c/korvel";
        QTest::newRow("line break") << "/tmp/a\nb/korvel";
    }
    void written_entry_reads_back()
    {
        QFETCH(QString, program);
        const std::string text = xdg_autostart::entry_text(program.toStdString(), "/w d");
        QCOMPARE(QString::fromStdString(xdg_autostart::started_program(text)), program);
        QVERIFY(!xdg_autostart::switched_off(text));
        QVERIFY(QByteArray::fromStdString(text).contains("\nPath=/w d\n"));
        QCOMPARE(QByteArray::fromStdString(text).count('\n'), 9);
    }

    void config_home_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("config");
        QTest::newRow("XDG_CONFIG_HOME")
            << QByteArray("/x/conf") << QByteArray("/home/a") << "/x/conf";
        QTest::newRow("relative one is ignored")
            << QByteArray("conf") << QByteArray("/home/a") << "/home/a/.config";
        QTest::newRow("empty one is ignored")
            << QByteArray("") << QByteArray("/home/a") << "/home/a/.config";
        QTest::newRow("unset") << QByteArray() << QByteArray("/home/a") << "/home/a/.config";
        QTest::newRow("no home either") << QByteArray() << QByteArray() << "";
    }
    void config_home()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QString, config);
        const char* xdg_value = xdg.isNull() ? nullptr : xdg.constData();
        const char* home_value = home.isNull() ? nullptr : home.constData();
        QCOMPARE(QString::fromStdString(xdg_autostart::config_home(xdg_value, home_value)), config);
    }

    void on_and_off_again()
    {
        XdgAutostart ours = autostart();
        QCOMPARE(ours.state(), AutostartState::OFF);
        QCOMPARE(ours.turn_on(), std::nullopt);
        QCOMPARE(ours.state(), AutostartState::ON);
        QCOMPARE(read_all(entry_path()),
                 QByteArray::fromStdString(xdg_autostart::entry_text(PROGRAM, "/home/ann/panel")));
        QCOMPARE(QFileInfo(entry_path()).permissions() & QFile::WriteOther, 0);
        write_all(dir->filePath("config/autostart/other.desktop"), "[Desktop Entry]\nExec=x\n");
        QCOMPARE(ours.turn_off(), std::nullopt);
        QCOMPARE(ours.state(), AutostartState::OFF);
        QVERIFY(!QFile::exists(entry_path()));
        QVERIFY(QFile::exists(dir->filePath("config/autostart/other.desktop")));
        QCOMPARE(ours.turn_off(), std::nullopt); // nothing left to remove
        QCOMPARE(QDir(dir->filePath("config/autostart")).entryList(QDir::Files),
                 QStringList{"other.desktop"});
    }

    // Switched off by the desktop's own settings: off, and ticking puts it
    // back on.
    void entry_switched_off_elsewhere()
    {
        write_all(entry_path(), "[Desktop Entry]\nExec=/usr/bin/korvel\nHidden=true\n");
        XdgAutostart ours = autostart();
        QCOMPARE(ours.state(), AutostartState::OFF);
        QCOMPARE(ours.turn_on(), std::nullopt);
        QCOMPARE(ours.state(), AutostartState::ON);
    }

    // Another program's entry, or another copy's, is never overwritten nor
    // removed.
    void someone_elses_entry()
    {
        const QByteArray theirs = "[Desktop Entry]\nExec=/opt/other/korvel\n";
        write_all(entry_path(), theirs);
        XdgAutostart ours = autostart();
        QCOMPARE(ours.state(), AutostartState::SOMEONE_ELSES);
        const std::optional<UserMessage> refused = ours.turn_on();
        QVERIFY(refused && english_text(*refused).find("another program") != std::string::npos);
        QCOMPARE(ours.turn_off(), std::nullopt);
        QCOMPARE(read_all(entry_path()), theirs);
    }

    // Where the entry cannot be written, the reason, and nothing changed.
    void unwritable_place()
    {
        write_all(dir->filePath("config"), "a file, not a directory");
        XdgAutostart ours = autostart();
        const std::optional<UserMessage> failed = ours.turn_on();
        QVERIFY(failed && english_text(*failed).find("Not a directory") != std::string::npos);
        QCOMPARE(ours.state(), AutostartState::OFF);
        QCOMPARE(read_all(dir->filePath("config")), QByteArray("a file, not a directory"));

        XdgAutostart homeless(std::string(), PROGRAM, "/w");
        QVERIFY(homeless.turn_on().has_value());
        QCOMPARE(homeless.state(), AutostartState::OFF);
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
