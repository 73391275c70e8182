#include "panel/figures/card_colours.h"
#include "panel/figures/details_card.h"
#include "panel/window/card_place.h"
#include "panel/window/details_hover.h"
#include "stats/figure_history.h"
#include "stats/module_table.h"
#include "support/panel_fixture.h"
#include "support/settled_geometry.h"

#include <QAccessible>
#include <QCursor>
#include <QEnterEvent>
#include <QtTest>

namespace {

DetailsCard* shown_card()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* card = qobject_cast<DetailsCard*>(window); card && card->isVisible())
            return card;
    }
    return nullptr;
}

QTimer* hover_timer(const QWidget& panel, const char* name)
{
    return panel.findChild<QTimer*>(QString::fromLatin1(name));
}

// The pointer moves to `global`, as the window system reports it: Qt sends
// the enter and leave events itself.
void move_pointer(QPoint global)
{
    QCursor::setPos(global);
    QCoreApplication::processEvents();
}

void enter(QWidget& widget)
{
    move_pointer(widget.mapToGlobal(widget.rect().center()));
}

// Off the panel and the card, to the screen's lower right corner.
void leave()
{
    move_pointer(QGuiApplication::primaryScreen()->geometry().bottomRight());
}

QRect global_rect(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// The rows of the card's graph grid: inside the card's frame, the rows
// that are one colour, not the backdrop's, over the graph's left part, where
// a short history draws no line.
QList<int> grid_rows(const QImage& card, int ui_scale)
{
    const int left = 12 * ui_scale / 100;
    const int right = 60 * ui_scale / 100;
    const QRgb backdrop = card.pixel(1, 1);
    QList<int> rows;
    for (int y = 1; y + 1 < card.height(); ++y) {
        const QRgb first = card.pixel(left, y);
        bool even = first != backdrop;
        for (int x = left; even && x <= right; ++x)
            even = card.pixel(x, y) == first;
        if (even)
            rows << y;
    }
    return rows;
}

// How many pixels of each row are near `colour`: no channel further from
// it than a third of the backdrop's greatest distance from it.
QMap<int, int> rows_near(const QImage& card, const QColor& colour)
{
    const auto distance = [&colour](const QColor& other) {
        return std::max({std::abs(other.red() - colour.red()),
                         std::abs(other.green() - colour.green()),
                         std::abs(other.blue() - colour.blue())});
    };
    const int backdrop_distance = distance(card.pixelColor(1, 1));
    QMap<int, int> pixels_by_row;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            if (distance(card.pixelColor(x, y)) * 3 <= backdrop_distance)
                ++pixels_by_row[y];
        }
    }
    return pixels_by_row;
}

QRect rect_of(const QString& text)
{
    const QStringList n = text.split(' ');
    return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
}

} // namespace

class TestDetailsCard : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> fixture;

    QWidget& panel() { return fixture->panel(); }
    QWidget& block(const char* key) { return *module_block(panel(), key); }

    // The pointer rests on the block until the wait is over.
    DetailsCard* rest_on(const char* key)
    {
        enter(block(key));
        QTimer* rest = hover_timer(panel(), "DetailsRest");
        if (!rest->isActive())
            return shown_card();
        run_tick(*rest);
        rest->stop();
        return shown_card();
    }

    void start(const QByteArray& settings = QByteArray())
    {
        fixture = std::make_unique<PanelFixture>(settings);
        fixture->hold_ticks();
        settled_size(panel());
    }

private slots:
    void cleanup()
    {
        leave();
        fixture.reset();
    }

    void place_data()
    {
        QTest::addColumn<QString>("screens"); // "x y w h" each, ";" between
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QPoint>("card_at");
        const QString one = "0 0 1000 800";
        // The card is 290x130 and opens 6 pixels from the pill.
        QTest::newRow("below, under its block") << one << "300 40 400 60"
                                                << "320 48 90 44" << QPoint(320, 106);
        QTest::newRow("at the right edge") << one << "560 40 440 60"
                                           << "900 48 90 44" << QPoint(710, 106);
        QTest::newRow("pill partly off the left") << one << "-30 40 400 60"
                                                  << "-10 48 90 44" << QPoint(0, 106);
        QTest::newRow("at the bottom, above") << one << "300 734 400 60"
                                              << "320 742 90 44" << QPoint(320, 598);
        QTest::newRow("just room below") << one << "300 604 400 60"
                                         << "320 612 90 44" << QPoint(320, 670);
        QTest::newRow("second screen, its right edge") << one + ";1000 0 800 600"
                                                       << "1350 40 440 60"
                                                       << "1690 48 90 44" << QPoint(1510, 106);
        QTest::newRow("block's centre on the second screen") << one + ";1000 0 800 600"
                                                             << "960 40 400 60"
                                                             << "970 48 90 44" << QPoint(1000, 106);
        QTest::newRow("second screen shorter: above there")
            << one + ";1000 0 800 600"
            << "1100 520 400 60"
            << "1120 528 90 44" << QPoint(1120, 384);
        QTest::newRow("off every screen: the nearest") << one + ";1000 0 800 600"
                                                       << "2000 40 400 60"
                                                       << "2020 48 90 44" << QPoint(1510, 106);
        QTest::newRow("no room either side: the larger, kept on screen")
            << "0 0 1000 200"
            << "300 90 400 60"
            << "320 98 90 44" << QPoint(320, 0);
        QTest::newRow("no screen") << ""
                                   << "300 40 400 60"
                                   << "320 48 90 44" << QPoint(320, 106);
    }

    void place()
    {
        QFETCH(QString, screens);
        QFETCH(QString, pill);
        QFETCH(QString, block);
        QFETCH(QPoint, card_at);
        QList<QRect> rects;
        for (const QString& screen : screens.split(';', Qt::SkipEmptyParts))
            rects << rect_of(screen);
        QCOMPARE(card_position(rect_of(block), rect_of(pill), QSize(290, 130), rects, 6), card_at);
    }

    // Whatever backdrop a file holds and whatever text colour, the card's
    // text stands out by 4.5:1; a text colour that does keeps its colour.
    void text_stands_out_on_every_backdrop()
    {
        const QList<QColor> wanted{QColor("#ffffff"), QColor("#000000"), QColor("#808080"),
                                   QColor("#ffd166"), QColor()};
        for (int red = 0; red < 256; red += 15) {
            for (int green = 0; green < 256; green += 15) {
                for (int blue = 0; blue < 256; blue += 15) {
                    const QColor backdrop(red, green, blue);
                    for (const QColor& text : wanted) {
                        const QColor chosen = readable_on(backdrop, text);
                        QVERIFY2(contrast_ratio(backdrop, chosen) >= 4.5,
                                 qPrintable(backdrop.name() + " " + chosen.name()));
                        if (text.isValid() && contrast_ratio(backdrop, text) >= 4.5)
                            QCOMPARE(chosen, text);
                    }
                }
            }
        }
        QCOMPARE(contrast_ratio(Qt::black, Qt::white), 21.0);
    }

    // Rest, open below the block; on to the next block at once; the card
    // and the file leave the panel as it was; nothing is read while closed.
    void opens_on_rest_and_follows_the_pointer()
    {
        start(QByteArray("{\"show_disk\": true}"));
        const QByteArray file_before = fixture->settings_text();
        const QRect panel_before = panel().geometry();
        fixture->tick();
        QVERIFY(fixture->details().calls.empty());

        enter(block("cpu"));
        QVERIFY(!shown_card());
        QVERIFY(hover_timer(panel(), "DetailsRest")->isActive());
        QCOMPARE(hover_timer(panel(), "DetailsRest")->interval(), 500);
        DetailsCard* card = rest_on("cpu");
        QVERIFY(card);
        QCOMPARE(card->accessibleName(), QStringLiteral("CPU"));
        settled_size(*card);
        QCOMPARE(card->x(), global_rect(block("cpu")).x());
        QVERIFY(card->y() > panel().geometry().bottom());
        QVERIFY(!card->geometry().intersects(panel().geometry()));
        QVERIFY(!card->isActiveWindow());
        QVERIFY(!card->hasFocus());

        // A tick while open reads the details once; the history line shows.
        fixture->details().calls.clear();
        fixture->tick();
        QCOMPARE(fixture->details().calls, (std::vector<std::string>{"cores", "load"}));
        QVERIFY(card->described_text().contains(QStringLiteral("high")));

        enter(block("disk"));
        QCOMPARE(shown_card(), card);
        QCOMPARE(card->accessibleName(), QStringLiteral("SSD"));
        QCOMPARE(card->x(), global_rect(block("disk")).x());
        QVERIFY(!hover_timer(panel(), "DetailsGrace")->isActive());

        QCOMPARE(panel().geometry(), panel_before);
        QCOMPARE(fixture->settings_text(), file_before);
        fixture->details().calls.clear();
        leave();
        run_tick(*hover_timer(panel(), "DetailsGrace"));
        QVERIFY(!shown_card());
        fixture->tick();
        QVERIFY(fixture->details().calls.empty());
    }

    // Leaving the block starts a short grace, which the card stops: the
    // pointer crosses the gap; leaving the card closes it.
    void grace_for_crossing_to_the_card()
    {
        start();
        DetailsCard* card = rest_on("ram");
        QVERIFY(card);
        QTimer* grace = hover_timer(panel(), "DetailsGrace");
        // Into the gap between the block and the card.
        move_pointer(global_rect(block("ram")).bottomLeft() + QPoint(2, 3));
        QVERIFY(grace->isActive());
        enter(*card);
        QVERIFY(!grace->isActive());
        QVERIFY(shown_card());
        leave();
        QVERIFY(grace->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!shown_card(), 2000);
    }

    void closes_on_a_press_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("on the pill") << "pill";
        QTest::newRow("on the card") << "card";
        QTest::newRow("on the button") << "button";
    }

    void closes_on_a_press()
    {
        QFETCH(QString, where);
        start();
        DetailsCard* card = rest_on("cpu");
        QVERIFY(card);
        // The pointer goes where it presses; a press on the block is one on
        // the pill.
        QWidget* target = where == "pill" ? &block("cpu")
            : where == "card"             ? static_cast<QWidget*>(card)
                                          : settings_button(panel());
        enter(*target);
        const QPoint at = target->rect().center();
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QVERIFY(!shown_card());
        // The button is released off itself, and so opens no menu.
        if (where == "button")
            QTest::mouseRelease(&panel(), Qt::LeftButton, {}, QPoint(3, 3));
        else
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        // The pointer stays where it was: nothing opens again until it
        // comes anew to a block.
        QTest::qWait(700);
        QVERIFY(!shown_card());
        leave();
        QVERIFY(rest_on("cpu"));
    }

    // A press on a block starts a drag: the wait under way ends, and no card
    // opens however long the button stays down.
    void no_card_during_a_drag()
    {
        start();
        enter(block("cpu"));
        QVERIFY(hover_timer(panel(), "DetailsRest")->isActive());
        QTest::mousePress(&block("cpu"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!hover_timer(panel(), "DetailsRest")->isActive());
        QTest::mouseMove(&block("cpu"), QPoint(30, 10));
        enter(block("ram"));
        QVERIFY(!hover_timer(panel(), "DetailsRest")->isActive());
        QTest::qWait(700);
        QVERIFY(!shown_card());
        QTest::mouseRelease(&block("ram"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!shown_card());
    }

    // An enter event for a block the pointer is not over (Wine sends one
    // when a click activates the window) starts no wait.
    void enter_without_the_pointer_opens_nothing()
    {
        start();
        leave();
        QWidget& battery = block("bat");
        const QPointF inside(5, 5);
        QEnterEvent event(inside, inside, battery.mapToGlobal(inside));
        QApplication::sendEvent(&battery, &event);
        QVERIFY(!hover_timer(panel(), "DetailsRest")->isActive());
        QVERIFY(!shown_card());
    }

    // The switch is read when a card is about to open; off, none opens.
    void switched_off_opens_none()
    {
        const QByteArray off("{\"show_details\": false}");
        start(off);
        QVERIFY(!rest_on("cpu"));
        QCOMPARE(fixture->settings_text(), off);
        fixture->store().set(SettingKey::SHOW_DETAILS, true);
        leave();
        QVERIFY(rest_on("cpu"));
    }

    // A pill at the screen's bottom opens its card above it.
    void above_a_pill_at_the_bottom()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        start(
            QStringLiteral("{\"pos_x\": 100, \"pos_y\": %1}").arg(screen.bottom() - 70).toLatin1());
        DetailsCard* card = rest_on("cpu");
        QVERIFY(card);
        QVERIFY(card->geometry().bottom() < panel().geometry().top());
        QVERIFY(screen.contains(card->geometry()));
    }

    // A history that stays at the bottom or at the top lies whole on the
    // grid's bottom or top line, in its colour: a busy machine's CPU at
    // 100 % once drew half a line, blurred, above the graph.
    void flat_history_lies_on_the_grid_data()
    {
        QTest::addColumn<int>("ui_scale");
        QTest::addColumn<int>("line_width");
        QTest::newRow("100 %") << 100 << 1;
        QTest::newRow("200 %") << 200 << 2;
    }

    void flat_history_lies_on_the_grid()
    {
        QFETCH(int, ui_scale);
        QFETCH(int, line_width);
        const QColor line(0, 255, 0);
        for (const double load : {0.0, 100.0}) {
            fixture = std::make_unique<PanelFixture>(
                QStringLiteral("{\"ui_scale\": %1, \"cpu_color\": \"%2\"}")
                    .arg(ui_scale)
                    .arg(line.name())
                    .toLatin1());
            fixture->stats().cpu = load;
            fixture->details().cores_fail = true; // no core bars in the line's colour
            fixture->hold_ticks();
            settled_size(panel());
            for (int i = 0; i < 12; ++i) {
                fixture->clock().time += 1.0;
                fixture->tick();
            }
            DetailsCard* card = rest_on("cpu");
            QVERIFY(card);
            const QImage image = card->grab().toImage();
            const QList<int> grid = grid_rows(image, ui_scale);
            QVERIFY2(grid.size() == 5, qPrintable(QString::number(grid.size())));
            const QMap<int, int> line_rows = rows_near(image, line);
            QCOMPARE(line_rows.size(), line_width);
            QCOMPARE(line_rows.lastKey() - line_rows.firstKey() + 1, line_width);
            for (const int pixels : line_rows)
                QVERIFY2(pixels >= 15 * ui_scale / 100, qPrintable(QString::number(pixels)));
            if (load == 0.0)
                QCOMPARE(line_rows.lastKey(), grid.last());
            else
                QCOMPARE(line_rows.firstKey(), grid.first());
            leave();
            fixture.reset();
        }
    }

    // The card grows with the scale; screen readers meet it as a tooltip
    // named after its module and described by its lines.
    void follows_the_scale_and_speaks()
    {
        start();
        const QSize at_100 = rest_on("cpu")->size();
        fixture.reset();
        start("{\"ui_scale\": 160}");
        DetailsCard* card = rest_on("cpu");
        QVERIFY(card->width() > at_100.width() * 3 / 2);
        QVERIFY(card->height() > at_100.height() * 3 / 2);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(card);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::ToolTip);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("CPU"));
        QVERIFY(spoken->text(QAccessible::Description).contains(QStringLiteral("logical cores")));
    }

    // The programs' list under its heading, each name with its figure; a
    // name written right to left, digits and all, leaves its figure's
    // pixels as they are.
    void lists_programs_beside_their_figures()
    {
        start();
        const ModuleDescriptor& cpu = *find_module("cpu");
        FigureHistory history;
        const auto figure_pixels = [&](const QString& name) {
            ModuleDetails details;
            details.programs = {
                {QStringLiteral("a-rather-long-program-name ×14"), QStringLiteral("1.0%")},
                {name, QStringLiteral("12.3%")}};
            DetailsCard card(fixture->store());
            card.show_module(cpu, history, details);
            const QStringList described = card.described_text().split('\n');
            // The right quarter of the last row, above the 10 pixels' margin.
            const QImage image = card.grab().toImage();
            return std::make_pair(
                described.mid(described.indexOf("Top programs")),
                image.copy(image.width() * 3 / 4, image.height() - 22, image.width() / 4 - 10, 12));
        };
        const auto drawn = [](const QImage& part) {
            int pixels = 0;
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    pixels += part.pixel(x, y) != part.pixel(0, 0) ? 1 : 0;
            return pixels;
        };
        const auto [latin_text, latin_pixels] = figure_pixels(QStringLiteral("bash"));
        QCOMPARE(
            latin_text,
            QStringList({"Top programs", "a-rather-long-program-name ×14  1.0%", "bash  12.3%"}));
        const auto [hebrew_text, hebrew_pixels] =
            figure_pixels(QString::fromUtf8("\u05d0\u05d1\u05d2 42"));
        QCOMPARE(hebrew_text.last(), QString::fromUtf8("\u05d0\u05d1\u05d2 42  12.3%"));
        QVERIFY(drawn(latin_pixels) > 10);
        QCOMPARE(hebrew_pixels, latin_pixels);
    }

    // The last alerts under their heading, below everything else: a screen
    // reader hears each in full, and a long one is cut at the card's widest
    // rather than widening the card past it.
    void lists_recent_alerts_under_the_rest()
    {
        start();
        const ModuleDescriptor& cpu = *find_module("cpu");
        FigureHistory history;
        ModuleDetails details;
        details.programs = {{QStringLiteral("bash"), QStringLiteral("12.3%")}};
        DetailsCard card(fixture->store());
        card.show_module(cpu, history, details);
        const QSize without = card.size();

        const QString long_alert =
            QStringLiteral("14:02:11 · 97 % for 12 s · ") + QString(200, QLatin1Char('x'));
        details.alerts = {QStringLiteral("14:09:40 · 91 % for 3 s so far"), long_alert};
        card.show_module(cpu, history, details);
        QVERIFY(card.height() > without.height());
        // The long row asks for more than the widest a row may make the
        // card: 340 pixels and the margins.
        QCOMPARE(card.width(), std::max(without.width(), 360));
        const QStringList described = card.described_text().split('\n');
        QCOMPARE(described.mid(described.indexOf("Top programs")),
                 QStringList({"Top programs", "bash  12.3%", "Recent alerts",
                              "14:09:40 · 91 % for 3 s so far", long_alert}));
        // The last row is drawn, within the card's margins.
        const QImage image = card.grab().toImage();
        const QImage last_row = image.copy(10, image.height() - 24, image.width() - 20, 12);
        int drawn = 0;
        for (int x = 0; x < last_row.width(); ++x)
            drawn += last_row.pixel(x, 6) != last_row.pixel(0, 0) ? 1 : 0;
        QVERIFY(drawn > 20);
    }
};

QTEST_MAIN(TestDetailsCard)
#include "test_details_card.moc"
