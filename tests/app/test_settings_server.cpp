/*
 * Runs a real SettingsServer in the test's thread and questions it through ask_for_settings in a
 * second thread, over local sockets. All tests share one socket name, so each server must be gone
 * before the next test starts; being local variables, they are destroyed when the test function
 * ends. A QSignalSpy counts how often the server asks for the settings dialog, which shows that
 * broken or silent clients trigger nothing.
 */
#include "app/settings_client.h"
#include "app/settings_request.h"
#include "app/settings_server.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// ask_for_settings blocks, as a second start does: it runs in a thread of
// its own while this one serves.
class Asker {
public:
    // The thread's function writes to this object, so it is started in the body, once both members
    // exist. It holds its own copy of the name and the timeout.
    Asker(const QString& name, int timeout_ms)
        : thread(QThread::create(
              [this, name, timeout_ms] { answered = ask_for_settings(name, timeout_ms); }))
    {
        thread->start();
    }
    // Destroying a QThread that still runs is fatal, and the function still writes to answered, so
    // the thread has to end before the members go.
    ~Asker() { thread->wait(); }
    bool done() const { return thread->isFinished(); }
    // Written by the asking thread and read by the test's thread, hence atomic.
    std::atomic<bool> answered{false};

private:
    std::unique_ptr<QThread> thread;
};

// qWaitFor keeps this thread's event loop turning, which the server needs to accept and reply;
// simply joining the thread would starve it until the client gave up. With a timeout of 300 ms the
// wait ends after 5300 ms at the latest. The result is read only once the thread is done.
bool answered_within(const QString& name, int timeout_ms)
{
    Asker asker(name, timeout_ms);
    // Serves until the client gives up or is answered; it never waits past
    // its own time.
    return QTest::qWaitFor([&asker] { return asker.done(); }, timeout_ms + 5000) && asker.answered;
}

} // namespace

class TestSettingsServer : public QObject {
    Q_OBJECT

    QTemporaryDir runtime;
    QTemporaryDir work;
    QString name;

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid() && work.isValid());
        // The user's runtime directory, where the sockets go, is the test's own.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // Derived after the environment is set; a name made earlier could lead to the user's own
        // runtime directory.
        name = settings_socket_name(work.filePath(QStringLiteral("korvel_v12_config.json")));
    }

    // The same path has to give the same name, or a second start would miss the panel; the same
    // file name in another directory must give a different one.
    void one_name_per_settings_file()
    {
        QVERIFY(!name.isEmpty());
        QCOMPARE(settings_socket_name(work.filePath(QStringLiteral("korvel_v12_config.json"))),
                 name);
        QVERIFY(settings_socket_name(runtime.filePath(QStringLiteral("korvel_v12_config.json"))) !=
                name);
        // Nothing of the directory shows in the name.
        QVERIFY(!name.contains(QFileInfo(work.path()).fileName()));
    }

    void listens_until_closed()
    {
        SettingsServer server;
        QVERIFY(!server.listening());
        // An empty name is refused and leaves the server able to listen later.
        QVERIFY(!server.listen(QString()));
        QVERIFY(!server.listening());
        QVERIFY(server.listen(name));
        QVERIFY(server.listening());
        server.close();
        QVERIFY(!server.listening());
        QVERIFY(!answered_within(name, 300));
    }

    void a_second_start_is_answered()
    {
        SettingsServer server;
        QVERIFY(server.listen(name));
        // The spy has to be connected before the first question, or that signal would go
        // uncounted.
        QSignalSpy requested(&server, &SettingsServer::settings_requested);
        QVERIFY(answered_within(name, SETTINGS_ANSWER_TIMEOUT_MS));
        QCOMPARE(requested.count(), 1);
        // Asking again shows that one answer does not use up the server.
        QVERIFY(answered_within(name, SETTINGS_ANSWER_TIMEOUT_MS));
        QCOMPARE(requested.count(), 2);
    }

    void no_panel_no_answer()
    {
        QVERIFY(!answered_within(name, 300));
        QVERIFY(!answered_within(QString(), 300));
    }

    // An older or hung panel: it holds the socket but never answers.
    void a_silent_panel_is_no_answer()
    {
        // A bare QLocalServer takes the connection but sends nothing, so connecting alone must not
        // count as an answer.
        QLocalServer silent;
        QVERIFY(silent.listen(name));
        QVERIFY(!answered_within(name, 500));
    }

    void a_socket_left_by_a_killed_panel_is_taken_over()
    {
        if (!QDir::isAbsolutePath(name))
            QSKIP("a named pipe goes with its process and leaves nothing behind");
        // A plain file at the socket's path plays the leftover. The server has to replace it to
        // listen, and closing must leave no file behind.
        QFile left(name);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        SettingsServer server;
        QVERIFY(server.listen(name));
        QVERIFY(answered_within(name, SETTINGS_ANSWER_TIMEOUT_MS));
        server.close();
        QVERIFY(!QFile::exists(name));
    }

    void broken_clients_are_dropped_unanswered_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("hang_up");
        // Built with KORVEL_VERSION so that the rows differ from a valid request only in the way
        // each one names.
        const QByteArray request = QByteArray::fromStdString(settings_request(KORVEL_VERSION));
        QTest::newRow("nothing, connection kept") << QByteArray() << false;
        QTest::newRow("truncated, connection kept") << request.chopped(1) << false;
        QTest::newRow("truncated, then hung up") << request.chopped(1) << true;
        QTest::newRow("another version")
            << QByteArray::fromStdString(settings_request("0.0.1")) << false;
        // The explicit length keeps the final zero byte, which would otherwise end the text after
        // four.
        QTest::newRow("garbage") << QByteArray("\x16\x03\x01\x02\x00", 5) << false;
        QTest::newRow("oversized") << QByteArray(4096, 'k') << false;
        QTest::newRow("the request with more after it") << request + "more" << false;
    }

    void broken_clients_are_dropped_unanswered()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, hang_up);
        SettingsServer server;
        QVERIFY(server.listen(name));
        QSignalSpy requested(&server, &SettingsServer::settings_requested);
        QLocalSocket client;
        client.connectToServer(name);
        QVERIFY(client.waitForConnected(2000));
        client.write(sent);
        // Pushes the buffered bytes out now, before a possible hang-up and before the second
        // client asks.
        client.flush();
        if (hang_up)
            client.disconnectFromServer();
        // Meanwhile the panel answers others: the broken one blocks nothing.
        QVERIFY(answered_within(name, SETTINGS_ANSWER_TIMEOUT_MS));
        // The one signal belongs to the well-formed client. The count is checked again after the
        // drop, in case the broken one is served late.
        QCOMPARE(requested.count(), 1);
        // Dropped by the panel, at the latest once its time is up.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState,
                                  SettingsServer::REQUEST_TIMEOUT_MS + 5000);
        QCOMPARE(client.readAll(), QByteArray());
        QCOMPARE(requested.count(), 1);
    }

    void clients_beyond_the_limit_are_dropped()
    {
        SettingsServer server;
        QVERIFY(server.listen(name));
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        // The <= opens one connection more than MAX_CLIENTS, so the last one is over the limit.
        for (int i = 0; i <= SettingsServer::MAX_CLIENTS; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(name);
            QVERIFY(silent.back()->waitForConnected(2000));
        }
        QTRY_COMPARE(silent.back()->state(), QLocalSocket::UnconnectedState);
        // The newcomer is dropped, not the oldest. This holds only while the first client's own
        // time has not run out, so it is checked before the long wait.
        QCOMPARE(silent.front()->state(), QLocalSocket::ConnectedState);
        // Once their time is up, a second start gets through again.
        QTRY_COMPARE_WITH_TIMEOUT(silent.front()->state(), QLocalSocket::UnconnectedState,
                                  SettingsServer::REQUEST_TIMEOUT_MS + 5000);
        QVERIFY(answered_within(name, SETTINGS_ANSWER_TIMEOUT_MS));
    }
};

// The sockets and timers need an event loop, so a QCoreApplication is created, but no display is
// required.
QTEST_GUILESS_MAIN(TestSettingsServer)
#include "test_settings_server.moc"
