// The painted backdrop, judged by the pixels a person would see.
#include "panel/backdrop/glass_container.h"
#include "settings/config_manager.h"
#include "support/setting_value_text.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

Q_DECLARE_METATYPE(SettingValue)

namespace {

constexpr int WIDTH = 402;
constexpr int HEIGHT = 60;
constexpr int MID_X = WIDTH / 2;

SettingValue json(const char* text)
{
    return SettingValue::parse(text);
}

bool within_tolerance(int actual, int expected, int tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

QImage paint(GlassContainer& frame)
{
    QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    frame.render(&image);
    return image;
}

QString describe(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

} // namespace

class TestGlassContainer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    // A store of its own for each call, so that tests never share settings.
    QImage render(std::initializer_list<std::pair<const char*, SettingValue>> settings)
    {
        static int counter = 0;
        ConfigManager cfg(dir.filePath(QStringLiteral("cfg%1.json").arg(++counter)).toStdString());
        for (const auto& [key, value] : settings)
            cfg.set(*setting_key_named(key), value);
        GlassContainer frame(cfg);
        frame.resize(WIDTH, HEIGHT);
        return paint(frame);
    }

    static void verify_colour(const QImage& image, int x, int y, const QColor& expected,
                              int tolerance)
    {
        const QColor actual = image.pixelColor(x, y);
        const bool close = within_tolerance(actual.red(), expected.red(), tolerance) &&
            within_tolerance(actual.green(), expected.green(), tolerance) &&
            within_tolerance(actual.blue(), expected.blue(), tolerance) &&
            within_tolerance(actual.alpha(), expected.alpha(), tolerance);
        QVERIFY2(close,
                 qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected about %4")
                                .arg(x)
                                .arg(y)
                                .arg(describe(actual), describe(expected))));
    }

    // The gradient's colour at pixel row y: it runs from y = 0.5 to 59.5.
    static QColor gradient_at(const QColor& base, int y)
    {
        const QColor top = base.lighter(125);
        const QColor bottom = base.darker(135);
        const double t = y / double(HEIGHT - 1);
        auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
        return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                      mix(top.blue(), bottom.blue()), base.alpha());
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void hex_to_qcolor_reads_six_digits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QColor>("expected");
        const QColor fallback(10, 10, 10, 200);
        // How a colour text reads is the settings' own table; here, that
        // the backdrop takes that reading and bounds the alpha.
        QTest::newRow("plain") << "#ff8000" << 200 << QColor(255, 128, 0, 200);
        QTest::newRow("blanks around") << " \t#ff8000\n " << 200 << QColor(255, 128, 0, 200);
        QTest::newRow("alpha above 255") << "#ff8000" << 300 << QColor(255, 128, 0, 255);
        QTest::newRow("alpha below 0") << "#ff8000" << -5 << QColor(255, 128, 0, 0);
        QTest::newRow("short form") << "#f80" << 200 << fallback;
        QTest::newRow("fallback alpha bounded") << "nope" << 999 << QColor(10, 10, 10, 255);
    }

    void hex_to_qcolor_reads_six_digits()
    {
        QFETCH(QString, text);
        QFETCH(int, alpha);
        QFETCH(QColor, expected);
        QCOMPARE(hex_to_qcolor(text.toStdString(), alpha), expected);
    }

    void hex_to_qcolor_alpha_defaults_to_opaque()
    {
        QCOMPARE(hex_to_qcolor("#123456"), QColor(0x12, 0x34, 0x56, 255));
    }

    void default_look_is_a_rounded_tinted_pill()
    {
        const QImage image = render({});
        for (const QPoint corner : {QPoint(0, 0), QPoint(WIDTH - 1, 0), QPoint(0, HEIGHT - 1),
                                    QPoint(WIDTH - 1, HEIGHT - 1), QPoint(2, 2)})
            QCOMPARE(image.pixelColor(corner).alpha(), 0);
        verify_colour(image, MID_X, 40, gradient_at(QColor(10, 10, 10, 150), 40), 2);
    }

    void glass_runs_light_to_dark_with_a_highlight_above()
    {
        const QColor base(0x40, 0x60, 0x80, 150);
        const QImage image = render({{"bg_color", "#406080"}});
        // Below the highlight band: the bare gradient.
        for (int y : {29, 40, 57})
            verify_colour(image, MID_X, y, gradient_at(base, y), 3);
        QVERIFY(image.pixelColor(MID_X, 29).blue() > image.pixelColor(MID_X, 57).blue() + 20);
        // The band (rows 2 to 26) adds white at alpha 22 over the tint.
        for (int y : {2, 14, 26}) {
            const QColor pixel = image.pixelColor(MID_X, y);
            QVERIFY2(within_tolerance(pixel.alpha(), 150 + 22 * 105 / 255, 2),
                     qPrintable(describe(pixel)));
            QVERIFY(pixel.blue() > gradient_at(base, y).blue() + 5);
        }
    }

    void flat_look_has_one_colour_and_no_highlight()
    {
        const QImage image = render({{"bg_color", "#406080"}, {"fake_glass", false}});
        for (int y : {2, 14, 29, 57})
            verify_colour(image, MID_X, y, QColor(0x40, 0x60, 0x80, 150), 2);
    }

    void border_is_a_faint_white_hairline_data()
    {
        QTest::addColumn<bool>("glass");
        QTest::addColumn<int>("border_alpha");
        QTest::addColumn<int>("band_alpha");
        QTest::newRow("glass") << true << 18 << 22;
        QTest::newRow("flat") << false << 14 << 0;
    }

    // With an invisible tint only the border and the highlight remain.
    void border_is_a_faint_white_hairline()
    {
        QFETCH(bool, glass);
        QFETCH(int, border_alpha);
        QFETCH(int, band_alpha);
        const QImage image = render({{"bg_opacity", 0}, {"fake_glass", glass}});
        for (const QPoint edge :
             {QPoint(MID_X, 0), QPoint(MID_X, HEIGHT - 1), QPoint(0, 30), QPoint(WIDTH - 1, 30)})
            verify_colour(image, edge.x(), edge.y(), QColor(255, 255, 255, border_alpha), 1);
        QCOMPARE(image.pixelColor(MID_X, 14).alpha(), band_alpha);
        QCOMPARE(image.pixelColor(MID_X, 40).alpha(), 0);
    }

    void corner_radius_data()
    {
        QTest::addColumn<SettingValue>("radius");
        QTest::addColumn<bool>("corner_painted");
        QTest::newRow("default 18") << json("18") << false;
        QTest::newRow("zero") << json("0") << true;
        QTest::newRow("negative") << json("-5") << true;
        QTest::newRow("real -0.5") << json("-0.5") << true;
        QTest::newRow("text 0") << json("\" 0 \"") << true;
        QTest::newRow("no number gives default") << json("\"round\"") << false;
    }

    void corner_radius()
    {
        QFETCH(SettingValue, radius);
        QFETCH(bool, corner_painted);
        const QImage image = render({{"border_radius", radius}});
        QCOMPARE(image.pixelColor(0, 0).alpha() > 0, corner_painted);
        QCOMPARE(image.pixelColor(WIDTH - 1, HEIGHT - 1).alpha() > 0, corner_painted);
    }

    // Each stored value paints exactly like the value it stands for.
    void stored_values_paint_as_their_reading_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<SettingValue>("stored");
        QTest::addColumn<SettingValue>("equivalent");
        // One stored value per setting whose reading differs from its text:
        // the readings themselves are the settings' own table.
        QTest::newRow("opacity 300") << "bg_opacity" << json("300") << json("255");
        QTest::newRow("opacity null") << "bg_opacity" << json("null") << json("150");
        QTest::newRow("radius 18.9") << "border_radius" << json("18.9") << json("18");
        // Corners are limited to half the width and half the height on
        // their own, so any radius past half the width paints alike.
        QTest::newRow("radius beyond int") << "border_radius" << json("4294967296") << json("1000");
        QTest::newRow("glass text") << "fake_glass" << json("\"false\"") << json("true");
    }

    void stored_values_paint_as_their_reading()
    {
        QFETCH(QString, key);
        QFETCH(SettingValue, stored);
        QFETCH(SettingValue, equivalent);
        const std::string name = key.toStdString();
        QCOMPARE(render({{name.c_str(), stored}}), render({{name.c_str(), equivalent}}));
    }

    void tint_texts_data()
    {
        QTest::addColumn<SettingValue>("tint");
        QTest::addColumn<SettingValue>("same_as");
        const SettingValue plain = "#40a0c0";
        const SettingValue fallback = "#0a0a0a";
        QTest::newRow("blanks around") << SettingValue(" \t#40a0c0 ") << plain;
        QTest::newRow("short form") << SettingValue("#4ac") << fallback;
        QTest::newRow("null") << json("null") << fallback;
    }

    void tint_texts()
    {
        QFETCH(SettingValue, tint);
        QFETCH(SettingValue, same_as);
        QCOMPARE(render({{"bg_color", tint}}), render({{"bg_color", same_as}}));
    }

    void tint_shows_in_the_fill()
    {
        // Guards the table above: a real tint must not paint like the fallback.
        QVERIFY(render({{"bg_color", "#40a0c0"}}) != render({{"bg_color", "#0a0a0a"}}));
    }

    void settings_are_read_at_every_paint()
    {
        ConfigManager cfg(dir.filePath(QStringLiteral("live.json")).toStdString());
        GlassContainer frame(cfg);
        frame.resize(WIDTH, HEIGHT);
        QCOMPARE(paint(frame).pixelColor(0, 0).alpha(), 0);
        cfg.set(SettingKey::BORDER_RADIUS, 0);
        cfg.set(SettingKey::BG_OPACITY, 255);
        const QImage image = paint(frame);
        QVERIFY(image.pixelColor(0, 0).alpha() > 0);
        QCOMPARE(image.pixelColor(MID_X, 40).alpha(), 255);
    }

    // The frame keeps its last painting; every change of a setting or of the
    // size must still paint anew, and a partial repaint must match.
    void kept_painting_follows_every_change()
    {
        ConfigManager cfg(dir.filePath(QStringLiteral("kept.json")).toStdString());
        GlassContainer frame(cfg);
        frame.resize(WIDTH, HEIGHT);
        const std::pair<const char*, SettingValue> changes[] = {{"bg_color", "#406080"},
                                                                {"bg_opacity", 40},
                                                                {"border_radius", 3},
                                                                {"fake_glass", false}};
        for (const auto& [key, value] : changes) {
            const QImage before = paint(frame);
            cfg.set(*setting_key_named(key), value);
            QVERIFY2(paint(frame) != before, key);
        }
        frame.resize(WIDTH + 10, HEIGHT);
        QCOMPARE(paint(frame).size(), QSize(WIDTH + 10, HEIGHT));
        QCOMPARE(paint(frame).pixelColor(WIDTH + 5, 30).alpha(), 40);

        // Painting directly gives the same pixels as the kept image.
        QImage direct(frame.size(), QImage::Format_ARGB32_Premultiplied);
        direct.fill(Qt::transparent);
        QPainter painter(&direct);
        paint_backdrop(painter, frame.size(), BackdropLook{3, hex_to_qcolor("#406080", 40), false});
        painter.end();
        QCOMPARE(paint(frame), direct);

        // A repaint of a strip paints only the strip, with the same pixels
        // (render() puts the strip's corner at the target's origin).
        const QRect strip(100, 0, 50, HEIGHT);
        QImage partial(frame.size(), QImage::Format_ARGB32_Premultiplied);
        partial.fill(Qt::transparent);
        frame.render(&partial, QPoint(), QRegion(strip));
        QCOMPARE(partial.copy(QRect(QPoint(0, 0), strip.size())), direct.copy(strip));
        QCOMPARE(partial.pixelColor(strip.width() + 10, 30).alpha(), 0);
    }

    // At any device pixel ratio, a repaint shows exactly the pixels of a
    // direct paint, whole and in part, also after the kept painting was made
    // at another ratio. (The suite also runs with QT_SCALE_FACTOR 1.5, so
    // that the frame's own screen has a fractional ratio.)
    void repaints_equal_a_direct_paint_at_every_ratio_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
            QTest::addRow("%g", ratio) << ratio;
    }
    void repaints_equal_a_direct_paint_at_every_ratio()
    {
        QFETCH(qreal, ratio);
        ConfigManager cfg(dir.filePath(QStringLiteral("ratio.json")).toStdString());
        GlassContainer frame(cfg);
        frame.resize(WIDTH, HEIGHT);
        auto canvas = [&] {
            QImage image((QSizeF(frame.size()) * ratio).toSize(),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            return image;
        };
        QImage direct = canvas();
        QPainter painter(&direct);
        paint_backdrop(painter, frame.size(),
                       BackdropLook{18, hex_to_qcolor("#0a0a0a", 150), true});
        painter.end();

        for (int paint = 0; paint < 2; ++paint) { // made afresh, then kept
            QImage whole = canvas();
            frame.render(&whole);
            QVERIFY(whole == direct);
        }
        // A strip whose edges fall on whole device pixels at every ratio here.
        const QRect strip(100, 0, 48, HEIGHT);
        const QRect device_strip(QPointF(strip.topLeft() * ratio).toPoint(),
                                 (QSizeF(strip.size()) * ratio).toSize());
        QImage partial = canvas();
        frame.render(&partial, QPoint(), QRegion(strip));
        QVERIFY(partial.copy(QRect(QPoint(0, 0), device_strip.size())) ==
                direct.copy(device_strip));
    }
};

QTEST_MAIN(TestGlassContainer)
#include "test_glass_container.moc"
