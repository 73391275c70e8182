// Where a panel is shown among the screens there are: at its place while it
// overlaps one, else fully inside the nearest.
#include "panel/window/screen_fit.h"

#include <QWidget>
#include <QtTest>

namespace {

// The two screens meet without a gap: LEFT covers columns 0 to 799 and RIGHT starts at 800.
const QRect LEFT(0, 0, 800, 600);
const QRect RIGHT(800, 0, 800, 600);
const QSize PANEL(402, 60);

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void shown_position_data()
    {
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("expected");

        const QList<QRect> both{LEFT, RIGHT};
        const QList<QRect> left{LEFT};
        QTest::newRow("on the right monitor")
            << QRect(QPoint(1000, 100), PANEL) << both << QPoint(1000, 100);
        // The nearest place fully inside ends at the right edge, so x is 800 - 402 = 398; y
        // already fits and is kept.
        QTest::newRow("right monitor gone")
            << QRect(QPoint(1000, 100), PANEL) << left << QPoint(398, 100);
        QTest::newRow("one pixel on the screen stays")
            << QRect(QPoint(799, 100), PANEL) << left << QPoint(799, 100);
        // Column 799 is the last one on the screen, so x 800 overlaps nothing, while the row
        // before still shares one column.
        QTest::newRow("touching the edge is off it")
            << QRect(QPoint(800, 100), PANEL) << left << QPoint(398, 100);
        // Columns -51 to 849 overlap the screen, so even a window wider than it is left alone.
        QTest::newRow("901 wide at -51 stays")
            << QRect(-51, 40, 901, 60) << left << QPoint(-51, 40);
        QTest::newRow("above and left of it")
            << QRect(QPoint(-5000, -3000), PANEL) << left << QPoint(0, 0);
        QTest::newRow("below it") << QRect(QPoint(300, 900), PANEL) << left << QPoint(300, 540);
        // Aligning the right edges would give 800 - 901 = -101; the left edge takes precedence,
        // hence x 0.
        QTest::newRow("wider than the nearest screen")
            << QRect(2000, 100, 901, 60) << left << QPoint(0, 100);
        // The panel shares columns with the second screen but lies above it, so x becomes 1000 +
        // 800 - 402 = 1398 and y 0.
        QTest::newRow("nearest of two")
            << QRect(QPoint(1700, -400), PANEL)
            << QList<QRect>{QRect(0, 0, 800, 600), QRect(1000, 0, 800, 600)} << QPoint(1398, 0);
        // The gap is 99 on both sides: 1000 - 901 to the first screen, 899 - 800 to the second.
        // List order decides.
        QTest::newRow("tie goes to the first (primary)")
            << QRect(QPoint(899, 700), QSize(2, 2))
            << QList<QRect>{QRect(1000, 0, 800, 600), QRect(0, 0, 800, 600)} << QPoint(1000, 598);
        QTest::newRow("screen away from the origin")
            << QRect(QPoint(0, 0), PANEL) << QList<QRect>{QRect(1000, 200, 800, 600)}
            << QPoint(1000, 200);
        // The first two rectangles lie at or within the panel's own place and would win if they
        // counted as screens.
        QTest::newRow("zero-size screens are none")
            << QRect(QPoint(1000, 100), PANEL)
            << QList<QRect>{QRect(1000, 100, 0, 0), QRect(1200, 0, 0, 600), LEFT}
            << QPoint(398, 100);
        QTest::newRow("no screen at all")
            << QRect(QPoint(1000, 100), PANEL) << QList<QRect>{} << QPoint(1000, 100);
        QTest::newRow("only zero-size screens")
            << QRect(QPoint(1000, 100), PANEL) << QList<QRect>{QRect(0, 0, 0, 0)}
            << QPoint(1000, 100);
        QTest::newRow("far beyond any screen")
            << QRect(QPoint(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX), PANEL) << both << QPoint(1198, 0);
        // An empty size is held inside as if it were one pixel: 800 - 1 and 600 - 1.
        QTest::newRow("not yet sized")
            << QRect(QPoint(5000, 5000), QSize(0, 0)) << left << QPoint(799, 599);
    }

    void shown_position()
    {
        QFETCH(QRect, placed);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, expected);
        // The leading :: reaches the free function, which the slot of the same name hides inside
        // the class.
        QCOMPARE(::shown_position(placed, screens), expected);
    }
};

QTEST_GUILESS_MAIN(TestScreenFit)
#include "test_screen_fit.moc"
