// The notification-area notices as the Windows shell sees them: the icon
// is registered with the shell while notices are on, gone when off, and its
// clicks open the panel menu. On a Qt platform without a tray (offscreen),
// nothing is made and nothing fails.

#include "panel/notices/desktop_notices.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <QApplication>
#include <QCursor>
#include <QSystemTrayIcon>
#include <QtTest>

#include <vector>

namespace {

// What Qt's Windows tray icon is made of: a hidden window of the process,
// by this name, whose icon id is 0 and whose callback message is this one.
const wchar_t* const TRAY_WINDOW_NAME = L"QTrayIconMessageWindow";
constexpr UINT TRAY_ICON_ID = 0;
constexpr UINT TRAY_CALLBACK = WM_APP + 101;

BOOL CALLBACK collect_tray_window(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    GetWindowTextW(window, name, 64);
    if (process == GetCurrentProcessId() && wcscmp(name, TRAY_WINDOW_NAME) == 0)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

std::vector<HWND> tray_windows()
{
    std::vector<HWND> found;
    EnumWindows(collect_tray_window, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether the shell holds an icon of this window: a change that changes
// nothing succeeds only for an icon it has.
bool shell_has_icon(HWND window)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = window;
    data.uID = TRAY_ICON_ID;
    return Shell_NotifyIconW(NIM_MODIFY, &data) == TRUE;
}

bool shell_has_any_icon()
{
    for (HWND window : tray_windows()) {
        if (shell_has_icon(window))
            return true;
    }
    return false;
}

// A click on the icon as the shell reports it (NOTIFYICON_VERSION_4: the
// event in the low word, the icon's id in the high word, the cursor in
// wParam).
void shell_reports(HWND window, UINT event)
{
    const QPoint at = QCursor::pos();
    SendMessageW(window, TRAY_CALLBACK, MAKEWPARAM(at.x(), at.y()),
                 MAKELPARAM(event, TRAY_ICON_ID));
}

bool on_windows_platform()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

// The taskbar, which holds the notification area: Wine's explorer makes
// one on its X11 driver, none on its null driver.
bool shell_has_taskbar()
{
    return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
}

struct Opened {
    std::vector<QPoint> at;
    PanelMenuOpener opener()
    {
        return [this](QPoint where) { at.push_back(where); };
    }
};

} // namespace

class TestTrayNotices : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (on_windows_platform() && !shell_has_taskbar())
            QSKIP("the shell has no taskbar (Wine's null graphics driver): run it on an X display");
    }

    void the_icon_is_in_the_notification_area_while_notices_are_on()
    {
        if (!on_windows_platform())
            QSKIP("the offscreen platform has no notification area");
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        Opened opened;
        auto notices = make_desktop_notices(opened.opener());
        QVERIFY2(!shell_has_any_icon(), "an icon before notices were switched on");
        notices->set_enabled(true);
        QTRY_VERIFY(shell_has_any_icon());
        QCOMPARE(tray_windows().size(), size_t(1));
        notices->tell({"cpu", "CPU 97 % for 12 s", "firefox-esr 61 %, cc1plus 30 %"});
        notices->tell({"cpu", "CPU 98 % for 12 s", ""});
        notices->set_enabled(false);
        QTRY_VERIFY(!shell_has_any_icon());
        notices->tell({"ram", "RAM 91 % for 30 s", "java 4.1 GiB"});
        QVERIFY2(!shell_has_any_icon(), "a notice while off brought the icon back");
        notices->set_enabled(true);
        QTRY_VERIFY(shell_has_any_icon());
        QCOMPARE(tray_windows().size(), size_t(1));
        notices.reset();
        QTRY_VERIFY(!shell_has_any_icon());
        QVERIFY(opened.at.empty());
    }

    void a_click_on_the_icon_opens_the_panel_menu_data()
    {
        QTest::addColumn<QList<uint>>("events");
        QTest::addColumn<int>("menus");
        QTest::newRow("left click") << QList<uint>{NIN_SELECT} << 1;
        QTest::newRow("keyboard") << QList<uint>{NIN_KEYSELECT} << 1;
        QTest::newRow("right click") << QList<uint>{WM_CONTEXTMENU} << 1;
        QTest::newRow("middle click") << QList<uint>{WM_MBUTTONUP} << 0;
        // The double click's second release is not a click of its own.
        QTest::newRow("double click") << QList<uint>{NIN_SELECT, WM_LBUTTONDBLCLK, NIN_SELECT} << 1;
        QTest::newRow("hover") << QList<uint>{WM_MOUSEMOVE} << 0;
    }

    void a_click_on_the_icon_opens_the_panel_menu()
    {
        if (!on_windows_platform())
            QSKIP("the offscreen platform has no notification area");
        QFETCH(QList<uint>, events);
        QFETCH(int, menus);
        QCursor::setPos(120, 90);
        Opened opened;
        auto notices = make_desktop_notices(opened.opener());
        notices->set_enabled(true);
        QTRY_COMPARE(tray_windows().size(), size_t(1));
        for (uint event : events)
            shell_reports(tray_windows().front(), event);
        QCOMPARE(int(opened.at.size()), menus);
        for (QPoint at : opened.at)
            QCOMPARE(at, QCursor::pos());
    }

    // The menu's entry that switches notices off runs inside the click.
    void a_click_that_switches_notices_off_removes_the_icon()
    {
        if (!on_windows_platform())
            QSKIP("the offscreen platform has no notification area");
        std::unique_ptr<DesktopNotices> notices;
        int menus = 0;
        notices = make_desktop_notices([&](QPoint) {
            ++menus;
            notices->set_enabled(false);
        });
        notices->set_enabled(true);
        QTRY_COMPARE(tray_windows().size(), size_t(1));
        shell_reports(tray_windows().front(), WM_CONTEXTMENU);
        QCOMPARE(menus, 1);
        QTRY_VERIFY(!shell_has_any_icon());
        notices->set_enabled(true);
        QTRY_VERIFY(shell_has_any_icon());
        shell_reports(tray_windows().front(), NIN_SELECT);
        QCOMPARE(menus, 2);
        QTRY_VERIFY(!shell_has_any_icon());
    }

    void without_a_notification_area_nothing_is_made()
    {
        if (on_windows_platform())
            QSKIP("the Windows platform has a notification area");
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        Opened opened;
        auto notices = make_desktop_notices(opened.opener());
        notices->set_enabled(true);
        notices->tell({"cpu", "CPU 97 % for 12 s", "firefox-esr 61 %"});
        notices->set_enabled(false);
        notices->set_enabled(true);
        QCoreApplication::processEvents();
        QVERIFY(tray_windows().empty());
        QVERIFY(opened.at.empty());
    }

    void an_empty_opener_is_never_called()
    {
        if (!on_windows_platform())
            QSKIP("the offscreen platform has no notification area");
        auto notices = make_desktop_notices(PanelMenuOpener());
        notices->set_enabled(true);
        QTRY_COMPARE(tray_windows().size(), size_t(1));
        shell_reports(tray_windows().front(), WM_CONTEXTMENU);
        QVERIFY(shell_has_icon(tray_windows().front()));
    }
};

QTEST_MAIN(TestTrayNotices)
#include "test_tray_notices.moc"
