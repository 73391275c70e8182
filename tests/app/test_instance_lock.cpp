#include "settings/config_manager.h"
#include "app/instance_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

void write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString settings() const
    {
        return dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
    }
    QString lock_file() const { return InstanceLock::lock_path(settings()); }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        QFile::remove(lock_file());
    }

    void second_lock_is_refused_until_the_first_ends()
    {
        auto first = std::make_unique<InstanceLock>(settings());
        QCOMPARE(first->state(), InstanceLock::State::Held);
        QVERIFY(QFileInfo::exists(lock_file()));
        QCOMPARE(first->holder(), 0);

        const InstanceLock second(settings());
        QCOMPARE(second.state(), InstanceLock::State::HeldElsewhere);
        QCOMPARE(second.holder(), QCoreApplication::applicationPid());

        first.reset();
        QVERIFY(!QFileInfo::exists(lock_file()));
        const InstanceLock third(settings());
        QCOMPARE(third.state(), InstanceLock::State::Held);
    }

    // A panel runs for days: its lock does not go stale with age.
    void old_lock_of_a_running_panel_holds()
    {
        const InstanceLock running(settings());
        QCOMPARE(running.state(), InstanceLock::State::Held);
        QFile file(lock_file());
        if (!file.open(QIODevice::ReadWrite))
            QSKIP("the held lock file cannot be opened to age it");
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
        file.close();

        const InstanceLock second(settings());
        QCOMPARE(second.state(), InstanceLock::State::HeldElsewhere);
    }

    void other_settings_files_have_their_own_locks()
    {
        const InstanceLock here(settings());
        QTemporaryDir elsewhere;
        const InstanceLock there(
            elsewhere.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME)));
        QCOMPARE(here.state(), InstanceLock::State::Held);
        QCOMPARE(there.state(), InstanceLock::State::Held);
    }

    // A panel that was killed left its lock behind: the next one takes it.
    void lock_of_a_gone_process_is_taken_over_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("age_ms");
        // No process has this number: beyond Linux's pid_max, odd on Windows.
        QTest::newRow("process gone") << QByteArray("999999999\nkorvel\n\n") << qint64(0);
        QTest::newRow("process gone, an hour ago")
            << QByteArray("999999999\nkorvel\n\n") << qint64(3'600'000);
        QTest::newRow("left empty long ago") << QByteArray() << qint64(60'000);
        QTest::newRow("garbage long ago") << QByteArray("x\n") << qint64(60'000);
    }

    void lock_of_a_gone_process_is_taken_over()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, age_ms);
        write_all(lock_file(), content);
        QFile file(lock_file());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addMSecs(-age_ms),
                                 QFileDevice::FileModificationTime));
        file.close();

        const InstanceLock lock(settings());
        QCOMPARE(lock.state(), InstanceLock::State::Held);
    }

    // A lock file still being filled by a panel that is starting is not taken.
    void fresh_unreadable_lock_is_respected()
    {
        write_all(lock_file(), QByteArray());
        const InstanceLock lock(settings());
        QCOMPARE(lock.state(), InstanceLock::State::HeldElsewhere);
        QCOMPARE(lock.holder(), 0);
    }

    // The panel starts all the same; only the lock is missing.
    void no_lock_where_none_can_be_made()
    {
        const InstanceLock lock(dir.filePath(QStringLiteral("gone/") +
                                             QString::fromLatin1(ConfigManager::DEFAULT_FILENAME)));
        QCOMPARE(lock.state(), InstanceLock::State::Unavailable);
        QCOMPARE(lock.holder(), 0);
    }

    void read_only_directory_data()
    {
        QTest::addColumn<QByteArray>("left_behind");
        QTest::newRow("no lock") << QByteArray();
        QTest::newRow("lock of a killed panel") << QByteArray("999999999\nkorvel\n\n");
    }

    void read_only_directory()
    {
        QFETCH(QByteArray, left_behind);
        QTemporaryDir locked;
        const QString settings =
            locked.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
        if (!left_behind.isEmpty())
            write_all(InstanceLock::lock_path(settings), left_behind);
        QVERIFY(
            QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Root, and Windows for a read-only directory, may create files all the same.
        QFile probe(locked.filePath(QStringLiteral("probe")));
        const bool refuses_files = !probe.open(QIODevice::WriteOnly);
        const InstanceLock lock(settings);
        const InstanceLock::State state = lock.state();
        QFile::setPermissions(locked.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        if (!refuses_files)
            QSKIP("this directory takes new files despite its permissions");
        QCOMPARE(state, InstanceLock::State::Unavailable);
    }
};

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "test_instance_lock.moc"
