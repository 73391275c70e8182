#include "app/platform_guard.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

Q_LOGGING_CATEGORY(qpa_test, "qt.qpa.test")

QStringList seen;

void record(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    seen.append(QString::fromLatin1(context.category) + u':' + text);
}

} // namespace

// The way out when the display cannot be opened is proved on the binary
// (tests/e2e/test_instance.sh); here, what a start that succeeds logs.
class TestPlatformGuard : public QObject {
    Q_OBJECT

private slots:
    void messages_are_held_and_passed_on_in_order()
    {
        seen.clear();
        const QtMessageHandler before = qInstallMessageHandler(record);
        bool failed = false;
        {
            PlatformStartGuard guard([&failed] { failed = true; });
            qWarning("first");
            qCWarning(qpa_test, "second");
            QCOMPARE(seen, QStringList());
            guard.finish();
            QCOMPARE(seen, (QStringList{"default:first", "qt.qpa.test:second"}));
            qWarning("after");
        }
        qInstallMessageHandler(before);
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.last(), QStringLiteral("default:after"));
        QVERIFY(!failed);
    }
};

QTEST_APPLESS_MAIN(TestPlatformGuard)
#include "test_platform_guard.moc"
