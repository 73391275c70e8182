// The desktop's notification service as the panel's notices reach it, on a
// private session bus with a service of the test's own: what a notice
// carries, how the next one of a figure replaces it, how program names
// reach a service that reads markup, and that a missing, hung or late
// service never holds the panel nor logs a line.

#include "panel/notices/desktop_notices.h"
#include "support/notification_standin.h"

#include <QDBusConnectionInterface>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString MARKUP = QStringLiteral("body-markup");

DesktopNotice notice(const QString& figure, const QString& summary, const QString& body = {})
{
    return DesktopNotice{figure, summary, body};
}

std::unique_ptr<DesktopNotices> switched_on()
{
    auto notices = make_desktop_notices([](QPoint) {});
    notices->set_enabled(true);
    return notices;
}

// The names on the bus: each connection to it holds one of its own.
int bus_names(const QDBusConnection& bus)
{
    return bus.interface()->registeredServiceNames().value().size();
}

} // namespace

class TestDesktopNotices : public QObject {
    Q_OBJECT

    std::unique_ptr<NotificationStandIn> standin;

    // Tells the notice again and again until the service has shown one:
    // the answer that no service was there comes at a time of its own.
    bool tell_until_shown(DesktopNotices& notices, const DesktopNotice& told)
    {
        return QTest::qWaitFor([&] {
            notices.tell(told);
            return !standin->notifies().isEmpty();
        });
    }

private slots:
    void init()
    {
        // Not a line in the log, whatever the bus does.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        standin = std::make_unique<NotificationStandIn>(QStringLiteral("standin"));
    }
    void cleanup() { standin.reset(); }

    // Runs first, before anything of the program has reached the bus.
    void notices_off_touch_no_bus()
    {
        if (!standin->connected())
            QSKIP("needs the private session bus");
        QVERIFY(standin->serve({}));
        const int names_before = bus_names(standin->connection());
        auto notices = make_desktop_notices([](QPoint) {});
        notices->tell(notice("cpu", "CPU 97 % for 12 s"));
        notices->set_enabled(true);
        notices->set_enabled(false);
        notices->tell(notice("cpu", "CPU 98 % for 12 s"));
        QTest::qWait(100);
        QCOMPARE(bus_names(standin->connection()), names_before);
        QCOMPARE(standin->calls_of("GetCapabilities"), 0);

        notices->set_enabled(true);
        notices->tell(notice("cpu", "CPU 99 % for 12 s"));
        QTRY_COMPARE(standin->notifies().size(), 1);
        QCOMPARE(standin->notifies().first().summary, QStringLiteral("CPU 99 % for 12 s"));
        QCOMPARE(bus_names(standin->connection()), names_before + 1);
    }

    void notify_carries_the_notice()
    {
        QVERIFY(standin->serve({QStringLiteral("body")}));
        auto notices = switched_on();
        notices->tell(notice("cpu", "CPU 97 % for 12 s", "firefox-esr 61 %, cc1plus 30 %"));
        QTRY_COMPARE(standin->notifies().size(), 1);
        const ReceivedNotify sent = standin->notifies().first();
        QCOMPARE(sent.app_name, QStringLiteral("Korvel"));
        QCOMPARE(sent.replaces_id, 0u);
        QCOMPARE(sent.app_icon, QStringLiteral("korvel"));
        QCOMPARE(sent.summary, QStringLiteral("CPU 97 % for 12 s"));
        QCOMPARE(sent.body, QStringLiteral("firefox-esr 61 %, cc1plus 30 %"));
        QVERIFY(sent.actions.isEmpty());
        QCOMPARE(sent.expire_timeout, -1);
        QCOMPARE(sent.hints.size(), 2);
        QCOMPARE(sent.hints.value("desktop-entry"), QVariant(QStringLiteral("korvel")));
        QCOMPARE(sent.hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
        QCOMPARE(sent.hints.value("urgency").value<uchar>(), uchar(1));

        // The service's capabilities are asked once, not at each notice.
        notices->tell(notice("ssd", "SSD 95 % for 10 s"));
        QTRY_COMPARE(standin->notifies().size(), 2);
        QCOMPARE(standin->notifies().last().body, QString());
        QCOMPARE(standin->calls_of("GetCapabilities"), 1);
    }

    void next_notice_of_a_figure_replaces_its_last()
    {
        QVERIFY(standin->serve({}));
        auto notices = switched_on();
        notices->tell(notice("ram", "RAM 91 % for 10 s"));
        QTRY_COMPARE(standin->notifies().size(), 1);
        notices->tell(notice("cpu", "CPU 97 % for 12 s"));
        QTRY_COMPARE(standin->notifies().size(), 2);
        notices->tell(notice("cpu", "CPU 99 % for 30 s"));
        QTRY_COMPARE(standin->notifies().size(), 3);
        notices->tell(notice("ram", "RAM 95 % for 10 s"));
        QTRY_COMPARE(standin->notifies().size(), 4);

        const QList<ReceivedNotify> sent = standin->notifies();
        QCOMPARE(sent[0].replaces_id, 0u);
        QCOMPARE(sent[1].replaces_id, 0u);
        QCOMPARE(sent[2].replaces_id, 2u); // the service's id of the first CPU notice
        QCOMPARE(sent[3].replaces_id, 1u);
    }

    void program_names_reach_markup_as_text_data()
    {
        QTest::addColumn<bool>("reads_markup");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("received");
        const QString plain = QStringLiteral("firefox-esr 61 %, cc1plus 30 %");
        QTest::newRow("plain names, markup") << true << plain << plain;
        QTest::newRow("plain names, no markup") << false << plain << plain;
        const QString bold = QStringLiteral("<b>boss</b> 61 %");
        QTest::newRow("bold, markup")
            << true << bold << QStringLiteral("&lt;b&gt;boss&lt;/b&gt; 61 %");
        QTest::newRow("bold, no markup") << false << bold << bold;
        const QString amp = QStringLiteral("a&amp;b 9 %, AT&T 8 %");
        QTest::newRow("ampersands, markup")
            << true << amp << QStringLiteral("a&amp;amp;b 9 %, AT&amp;T 8 %");
        QTest::newRow("ampersands, no markup") << false << amp << amp;
        const QString link = QStringLiteral("<a href=\"https://x.invalid/\">update</a> 50 %");
        QTest::newRow("link, markup")
            << true << link
            << QStringLiteral("&lt;a href=&quot;https://x.invalid/&quot;&gt;update&lt;/a&gt; 50 %");
        QTest::newRow("link, no markup") << false << link << link;
        const QString image = QStringLiteral("<img src='file:///etc/passwd'/> 40 %");
        QTest::newRow("image, markup")
            << true << image << QStringLiteral("&lt;img src='file:///etc/passwd'/&gt; 40 %");
        QTest::newRow("image, no markup") << false << image << image;
    }
    void program_names_reach_markup_as_text()
    {
        QFETCH(bool, reads_markup);
        QFETCH(QString, body);
        QFETCH(QString, received);
        QVERIFY(standin->serve(reads_markup ? QStringList{QStringLiteral("body"), MARKUP}
                                            : QStringList{QStringLiteral("body")}));
        auto notices = switched_on();
        // The summary is plain text to every service, never escaped.
        const QString summary = QStringLiteral("CPU > 90 % & <rising>");
        notices->tell(notice("cpu", summary, body));
        QTRY_COMPARE(standin->notifies().size(), 1);
        QCOMPARE(standin->notifies().first().body, received);
        QCOMPARE(standin->notifies().first().summary, summary);
    }

    void hung_service_holds_nothing()
    {
        QVERIFY(standin->serve({}));
        standin->hold();
        auto notices = switched_on();
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticking.start(10);
        notices->tell(notice("cpu", "CPU 90 % for 3 s"));
        QTRY_COMPARE(standin->calls_of("GetCapabilities"), 1);
        // What is told while the question is open waits, the newest of each
        // figure, and the panel's own events go on meanwhile.
        notices->tell(notice("ram", "RAM 92 % for 3 s"));
        notices->tell(notice("cpu", "CPU 95 % for 5 s"));
        QTRY_VERIFY(ticks >= 20);
        QCOMPARE(standin->calls_of("GetCapabilities"), 1);
        QCOMPARE(standin->notifies().size(), 0);

        standin->release();
        QTRY_COMPARE(standin->notifies().size(), 2);
        QStringList summaries;
        for (const ReceivedNotify& sent : standin->notifies())
            summaries << sent.summary;
        summaries.sort();
        QCOMPARE(summaries, QStringList({"CPU 95 % for 5 s", "RAM 92 % for 3 s"}));

        // Going while its calls are in flight, it is answered into nothing.
        standin->hold();
        notices->tell(notice("cpu", "CPU 99 % for 60 s"));
        QTRY_COMPARE(standin->notifies().size(), 3);
        notices.reset();
        standin->release();
        QTest::qWait(100);
    }

    void answers_after_switching_off_change_nothing()
    {
        QVERIFY(standin->serve({}));
        standin->hold();
        auto notices = switched_on();
        notices->tell(notice("cpu", "CPU 90 % for 3 s"));
        QTRY_COMPARE(standin->calls_of("GetCapabilities"), 1);
        notices->set_enabled(false);
        standin->release();
        QTest::qWait(100);
        QCOMPARE(standin->notifies().size(), 0);

        // A notice shown before switching off is not replaced by the next
        // one after switching on again: its answer came too late to count.
        notices->set_enabled(true);
        standin->hold();
        notices->tell(notice("cpu", "CPU 91 % for 3 s"));
        QTRY_COMPARE(standin->notifies().size(), 1);
        notices->set_enabled(false);
        standin->release();
        QTest::qWait(100);
        notices->set_enabled(true);
        notices->tell(notice("cpu", "CPU 92 % for 3 s"));
        QTRY_COMPARE(standin->notifies().size(), 2);
        QCOMPARE(standin->notifies().last().replaces_id, 0u);
    }

    // No service: nothing breaks, and one that starts later is found at a
    // later notice.
    void service_that_starts_later()
    {
        auto notices = switched_on();
        notices->tell(notice("cpu", "CPU 90 % for 3 s"));
        QTest::qWait(100);
        notices->tell(notice("cpu", "CPU 91 % for 3 s"));
        QTest::qWait(100);

        QVERIFY(standin->serve({MARKUP}));
        QVERIFY(tell_until_shown(*notices, notice("cpu", "CPU 92 % for 3 s", "<b>x</b>")));
        QCOMPARE(standin->notifies().first().summary, QStringLiteral("CPU 92 % for 3 s"));
        QCOMPARE(standin->notifies().first().body, QStringLiteral("&lt;b&gt;x&lt;/b&gt;"));
    }

    // A service that went, and another in its place: the next notice asks
    // the new one what it reads.
    void service_replaced_by_another()
    {
        QVERIFY(standin->serve({}));
        auto notices = switched_on();
        notices->tell(notice("cpu", "CPU 90 % for 3 s", "<i>x</i>"));
        QTRY_COMPARE(standin->notifies().size(), 1);
        QCOMPARE(standin->notifies().first().body, QStringLiteral("<i>x</i>"));
        standin.reset();

        standin = std::make_unique<NotificationStandIn>(QStringLiteral("second standin"));
        notices->tell(notice("cpu", "CPU 91 % for 3 s", "<i>x</i>"));
        QTest::qWait(100);
        QVERIFY(standin->serve({MARKUP}));
        QVERIFY(tell_until_shown(*notices, notice("cpu", "CPU 92 % for 3 s", "<i>x</i>")));
        QCOMPARE(standin->notifies().first().body, QStringLiteral("&lt;i&gt;x&lt;/i&gt;"));
        QCOMPARE(standin->notifies().first().replaces_id, 0u);
    }

    // A service that answers nonsense is one that did not answer.
    void service_answering_wrong_types()
    {
        QVERIFY(standin->serve({}));
        standin->answer_wrong_types();
        auto notices = switched_on();
        notices->tell(notice("cpu", "CPU 90 % for 3 s"));
        QTRY_COMPARE(standin->calls_of("GetCapabilities"), 1);
        QTest::qWait(100);
        QCOMPARE(standin->notifies().size(), 0);
        notices->tell(notice("cpu", "CPU 91 % for 3 s"));
        QTRY_COMPARE(standin->calls_of("GetCapabilities"), 2);
    }

    // Run apart, with the bus address naming no bus.
    void without_session_bus()
    {
        if (standin->connected())
            QSKIP("runs where the session bus cannot be reached");
        auto notices = switched_on();
        int ticks = 0;
        QTimer ticking;
        connect(&ticking, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticking.start(10);
        notices->tell(notice("cpu", "CPU 90 % for 3 s", "x"));
        notices->tell(notice("ram", "RAM 90 % for 3 s"));
        QTRY_VERIFY(ticks >= 10);
        notices->set_enabled(false);
        notices->set_enabled(true);
        notices->tell(notice("cpu", "CPU 91 % for 3 s", "x"));
        QTest::qWait(50);
    }
};

QTEST_GUILESS_MAIN(TestDesktopNotices)
#include "test_desktop_notices.moc"
