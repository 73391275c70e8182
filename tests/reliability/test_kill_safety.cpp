// The settings file after the writer was killed at a random moment: always
// the whole old or the whole new file, never empty or torn, and the next
// start reads exactly that.

#include "settings/config_manager.h"

#include "support/fixture_path.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

namespace {

// The map kill_writer writes in turn: the text colour a short or a long text.
SettingValue with_text_colour(const std::string& text)
{
    SettingValue map = DEFAULT_CONFIG();
    // Only this entry differs from the defaults, so the two maps built below differ in nothing but
    // the text colour.
    map[setting_row(SettingKey::TEXT_COLOR).name] = text;
    return map;
}

QByteArray read_all(const QString& path)
{
    // A file that cannot be opened yields a marker text that matches neither expected content, so
    // the round fails and reports 12 bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

int rounds()
{
    // An unset variable, a text that is not a number, zero and negative values all give 1000
    // rounds.
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("KORVEL_KILL_ROUNDS", &ok);
    return ok && wanted > 0 ? wanted : 1000;
}

} // namespace

// Each round starts a writer, waits for its first write, kills it after a random delay and
// compares what is left with the two possible files, byte for byte. The directory is kept between
// rounds, so each writer starts on what the previous kill left.
class TestKillSafety : public QObject {
    Q_OBJECT

private slots:
    void killed_writer_leaves_old_or_new_file()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
        const SettingValue short_map = with_text_colour("x");
        const SettingValue long_map = with_text_colour(std::string(4096, 'y'));
        const QByteArray short_file =
            QByteArray::fromStdString(ConfigManager::serialize(short_map));
        const QByteArray long_file = QByteArray::fromStdString(ConfigManager::serialize(long_map));
        {
            // The inner scope closes the file, which flushes it to disk before the first writer
            // starts.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(short_file), qint64(short_file.size()));
        }

        // The seed is logged so that the same delays can be used again, though where a kill lands
        // still depends on scheduling.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("seed %u", seed);
        const int total = rounds();
        int saw_long = 0;
        for (int round = 0; round < total; ++round) {
            QProcess writer;
            writer.setWorkingDirectory(dir.path());
            writer.start(QFile::decodeName(built_beside_test(KILL_WRITER_NAME)), QStringList());
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            // The writer reports after its first write. Killing it earlier could test nothing but
            // the file from the previous round.
            QVERIFY2(writer.waitForReadyRead(30000), "the writer never finished its first write");
            ::usleep(random.bounded(3000u));
            // SIGKILL cannot be caught, so the writer gets no chance to finish or tidy up.
            // CrashExit below then confirms that the signal ended it, not a return of its own.
            QCOMPARE(::kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
            QVERIFY(writer.waitForFinished(30000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            const QByteArray left = read_all(path);
            QVERIFY2(left == short_file || left == long_file,
                     qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(left.size())));
            // What the next start reads is that file, whatever temporary
            // files the kill left beside it.
            const ConfigManager next_start(path.toStdString());
            const SettingValue& expected = left == long_file ? long_map : short_map;
            QVERIFY(next_start.get(SettingKey::TEXT_COLOR) == expected.at("text_color"));
            saw_long += left == long_file ? 1 : 0;
        }
        // One is taken off for the settings file itself. This count and the split between long and
        // short are only reported, not checked.
        const int strays = QDir(dir.path()).entryList(QDir::Files).size() - 1;
        qInfo(
            "%d kills: %d left the long file, %d the short one; %d temporary files left beside it",
            total, saw_long, total - saw_long, strays);
    }
};

QTEST_GUILESS_MAIN(TestKillSafety)
#include "test_kill_safety.moc"
