#include "platform/fullscreen_watch.h"

#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(DesktopArea)
Q_DECLARE_METATYPE(std::optional<ActiveWindow>)

namespace {

// Two 1920x1080 screens side by side; the pill near the first one's
// bottom-right corner.
constexpr DesktopArea LEFT_SCREEN{0, 0, 1920, 1080};
constexpr DesktopArea RIGHT_SCREEN{1920, 0, 1920, 1080};
constexpr DesktopArea PILL{1600, 1000, 300, 60};

std::optional<ActiveWindow> active(bool fullscreen, DesktopArea area)
{
    return ActiveWindow{fullscreen, area};
}

} // namespace

class TestFullscreenDecision : public QObject {
    Q_OBJECT

private slots:
    void stands_aside_data()
    {
        QTest::addColumn<std::optional<ActiveWindow>>("active_window");
        QTest::addColumn<DesktopArea>("pill");
        QTest::addColumn<bool>("aside");
        QTest::newRow("full-screen on the pill's screen")
            << active(true, LEFT_SCREEN) << PILL << true;
        QTest::newRow("full-screen on the other screen")
            << active(true, RIGHT_SCREEN) << PILL << false;
        QTest::newRow("full-screen over both screens")
            << active(true, DesktopArea{0, 0, 3840, 1080}) << PILL << true;
        QTest::newRow("active but not full-screen") << active(false, LEFT_SCREEN) << PILL << false;
        // The full-screen window has lost the focus: only the active one
        // is asked about, and no window is active.
        QTest::newRow("no active window (none, or no window manager)")
            << std::optional<ActiveWindow>() << PILL << false;
        // A pill dragged across the screens' seam belongs where its centre is.
        QTest::newRow("pill mostly on the full-screen side")
            << active(true, LEFT_SCREEN) << DesktopArea{1700, 500, 300, 60} << true;
        QTest::newRow("pill mostly on the other side")
            << active(true, LEFT_SCREEN) << DesktopArea{1800, 500, 300, 60} << false;
        QTest::newRow("a window that claims full-screen but has no size")
            << active(true, DesktopArea{0, 0, 0, 0}) << DesktopArea{0, 0, 0, 0} << false;
        QTest::newRow("far-off coordinates do not overflow")
            << active(true, DesktopArea{2147483000, 0, 600, 1080})
            << DesktopArea{2147483100, 0, 400, 60} << true;
    }
    void stands_aside()
    {
        QFETCH(std::optional<ActiveWindow>, active_window);
        QFETCH(DesktopArea, pill);
        QFETCH(bool, aside);
        QCOMPARE(stands_aside_for(active_window, pill), aside);
    }
};

QTEST_GUILESS_MAIN(TestFullscreenDecision)
#include "test_fullscreen_decision.moc"
