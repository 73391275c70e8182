#include "platform/windows/autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

namespace {

// Where the tests keep Task Manager's switches: a key of their own.
const char* const TEST_KEY = "Software\\KorvelTests\\StartupApproved";

std::string native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

// Task Manager's value for the shortcut: 02 on, 03 off, then a time.
void set_approval(BYTE first)
{
    const BYTE data[12] = {first};
    QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\KorvelTests\\StartupApproved",
                             L"Korvel.lnk", REG_BINARY, data, sizeof data),
             LSTATUS(ERROR_SUCCESS));
}

// Qt takes a .lnk file for a link to its target, which does not exist here:
// the file itself is looked at.
bool file_present(const QString& path)
{
    const std::wstring native_path = QDir::toNativeSeparators(path).toStdWString();
    return GetFileAttributesW(native_path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool approval_present()
{
    return RegGetValueW(HKEY_CURRENT_USER, L"Software\\KorvelTests\\StartupApproved", L"Korvel.lnk",
                        RRF_RT_REG_BINARY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    QString shortcut() const { return dir->filePath("Startup/Korvel.lnk"); }
    StartupShortcut autostart(const QString& program) const
    {
        return StartupShortcut(native(dir->filePath("Startup")), TEST_KEY, native(program),
                               native(dir->filePath("panel dir")));
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(dir->path()).mkpath("Startup"));
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\KorvelTests\\StartupApproved");
    }

    void on_and_off_again()
    {
        StartupShortcut ours = autostart(dir->filePath("korvel.exe"));
        QCOMPARE(ours.state(), AutostartState::OFF);
        QCOMPARE(ours.turn_on(), std::nullopt);
        QVERIFY(file_present(shortcut()));
        QCOMPARE(ours.state(), AutostartState::ON);
        QCOMPARE(ours.turn_off(), std::nullopt);
        QVERIFY(!file_present(shortcut()));
        QCOMPARE(ours.state(), AutostartState::OFF);
        QCOMPARE(ours.turn_off(), std::nullopt);
    }

    // The target decides whose shortcut it is, in any letter case: a
    // portable copy leaves an installed copy's shortcut alone.
    void whose_shortcut()
    {
        StartupShortcut installed = autostart(dir->filePath("Programs/Korvel/korvel.exe"));
        QCOMPARE(installed.turn_on(), std::nullopt);
        StartupShortcut same = autostart(dir->filePath("PROGRAMS/korvel/KORVEL.EXE"));
        QCOMPARE(same.state(), AutostartState::ON);
        StartupShortcut portable = autostart(dir->filePath("portable/korvel.exe"));
        QCOMPARE(portable.state(), AutostartState::SOMEONE_ELSES);
        QVERIFY(portable.turn_on().has_value());
        QCOMPARE(portable.turn_off(), std::nullopt);
        QCOMPARE(installed.state(), AutostartState::ON);
    }

    // Switched off in Task Manager: off; ticking switches it on again.
    void switched_off_in_task_manager()
    {
        StartupShortcut ours = autostart(dir->filePath("korvel.exe"));
        QCOMPARE(ours.turn_on(), std::nullopt);
        set_approval(0x03);
        QCOMPARE(ours.state(), AutostartState::OFF);
        set_approval(0x02);
        QCOMPARE(ours.state(), AutostartState::ON);
        set_approval(0x03);
        QCOMPARE(ours.turn_on(), std::nullopt);
        QVERIFY(!approval_present());
        QCOMPARE(ours.state(), AutostartState::ON);
    }

    void unwritable_folder()
    {
        StartupShortcut nowhere(native(dir->filePath("missing/Startup")), TEST_KEY,
                                native(dir->filePath("korvel.exe")), "C:\\");
        const std::optional<UserMessage> failed = nowhere.turn_on();
        QVERIFY(failed && english_text(*failed).find("cannot write") != std::string::npos);
        QCOMPARE(nowhere.state(), AutostartState::OFF);
        StartupShortcut no_folder(std::string(), TEST_KEY, "C:\\korvel.exe", "C:\\");
        QVERIFY(no_folder.turn_on().has_value());
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
