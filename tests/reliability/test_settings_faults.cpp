// The settings store when the disk says no: a read-only working directory,
// a full disk, and a settings file that vanishes or is replaced while the
// program runs. The program goes on, the new value stays in force, and the
// file is either the old one whole or the new one whole.

#include "settings/config_manager.h"
#include "settings/readings.h"
#include "support/setting_value_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size();
}

QByteArray file_of(const SettingValue& map)
{
    return QByteArray::fromStdString(ConfigManager::serialize(map));
}

SettingValue defaults_with(std::initializer_list<std::pair<SettingKey, SettingValue>> changes)
{
    SettingValue map = DEFAULT_CONFIG();
    for (const auto& [key, value] : changes)
        map[setting_row(key).name] = value;
    return map;
}

// A small tmpfs mounted over `path` for as long as it lives; only root may
// mount one, so `mounted` says whether this one is there.
struct SmallTmpfs {
    QByteArray path;
    bool mounted = false;

    explicit SmallTmpfs(const QString& where)
        : path(QFile::encodeName(where))
    {
        mounted =
            ::getuid() == 0 && ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted)
            static_cast<void>(::umount2(path.constData(), MNT_DETACH));
    }
    bool make_read_only()
    {
        return ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }
};

// Files may grow to no more than `limit` bytes while it lives; past that a
// write fails with EFBIG, as on a full disk, instead of killing the process.
struct FileSizeLimit {
    rlimit before{};
    bool applied = false;
    void (*old_handler)(int) = SIG_DFL;

    explicit FileSizeLimit(rlim_t limit)
    {
        if (::getrlimit(RLIMIT_FSIZE, &before) != 0)
            return;
        old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = before;
        lowered.rlim_cur = limit;
        applied = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        if (applied)
            static_cast<void>(::setrlimit(RLIMIT_FSIZE, &before));
        std::signal(SIGXFSZ, old_handler);
    }
};

// Fills the file system of `dir` until it takes no more.
bool fill_up(const QString& dir)
{
    QFile filler(dir + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) { }
    return true;
}

QStringList entries_of(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestSettingsFaults : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString path() const
    {
        return dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
    }
    std::string spath() const { return QFile::encodeName(path()).toStdString(); }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        QFile::remove(path());
        QDir(path()).removeRecursively();
    }

    // The settings file is named relative to the working directory, as the
    // panel names it.
    void read_only_working_directory()
    {
        const QString work = dir.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work));
        SmallTmpfs tmpfs(work);
        const QString start = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work));
        ConfigManager cfg;
        cfg.set(SettingKey::UI_SCALE, 110);
        const QByteArray before = read_all(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));

        bool read_only = false;
        if (tmpfs.mounted)
            read_only = tmpfs.make_read_only();
        else
            read_only =
                QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::ExeOwner) &&
                ::access(QFile::encodeName(work).constData(), W_OK) != 0;
        if (read_only) {
            cfg.set(SettingKey::UI_SCALE, 140);
            cfg.set(SettingKey::POS_X, 300);
        }
        QFile::setPermissions(
            work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray after = read_all(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
        const QStringList left = entries_of(work);
        QVERIFY(QDir::setCurrent(start));
        if (!read_only)
            QSKIP("no way to make a directory read-only for this user");

        QCOMPARE(cfg.get(SettingKey::UI_SCALE), SettingValue(140));
        QCOMPARE(cfg.get(SettingKey::POS_X), SettingValue(300));
        QCOMPARE(after, before);
        QCOMPARE(left, QStringList{QString::fromLatin1(ConfigManager::DEFAULT_FILENAME)});
    }

    void full_disk_data()
    {
        QTest::addColumn<bool>("real_file_system");
        QTest::newRow("file size limit") << false;
        QTest::newRow("full tmpfs") << true;
    }
    void full_disk()
    {
        QFETCH(bool, real_file_system);
        const QString volume = dir.filePath(QStringLiteral("volume"));
        QVERIFY(QDir().mkpath(volume));
        const QString settings =
            volume + u'/' + QString::fromLatin1(ConfigManager::DEFAULT_FILENAME);
        SmallTmpfs tmpfs(volume);
        if (real_file_system && !tmpfs.mounted)
            QSKIP("mounting a tmpfs needs root");

        ConfigManager cfg(QFile::encodeName(settings).toStdString());
        cfg.set(SettingKey::UI_SCALE, 110);
        const QByteArray before = read_all(settings);
        // Any text may stand in a colour setting; this one outgrows the room.
        const std::string long_text(8192, 'n');
        {
            std::optional<FileSizeLimit> limit;
            if (real_file_system) {
                QVERIFY(fill_up(volume));
            } else {
                limit.emplace(4096);
                QVERIFY(limit->applied);
            }
            cfg.set(SettingKey::TEXT_COLOR, long_text);
        }
        QCOMPARE(cfg.get(SettingKey::TEXT_COLOR), SettingValue(long_text));
        QCOMPARE(read_all(settings), before);
        QStringList left = entries_of(volume);
        left.removeAll(QStringLiteral("filler"));
        QCOMPARE(left, QStringList{QString::fromLatin1(ConfigManager::DEFAULT_FILENAME)});

        // Once there is room again, the next change writes everything,
        // the value that did not fit included.
        QFile::remove(volume + QStringLiteral("/filler"));
        cfg.set(SettingKey::POS_X, 300);
        QCOMPARE(read_all(settings),
                 file_of(defaults_with({{SettingKey::UI_SCALE, 110},
                                        {SettingKey::POS_X, 300},
                                        {SettingKey::TEXT_COLOR, long_text}})));
    }

    void file_changed_while_running_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("rewritten by another program") << "rewritten";
        QTest::newRow("emptied") << "emptied";
        QTest::newRow("turned into a directory") << "directory";
    }
    void file_changed_while_running()
    {
        QFETCH(QString, change);
        ConfigManager cfg(spath());
        cfg.set(SettingKey::UI_SCALE, 110);
        if (change == "deleted")
            QVERIFY(QFile::remove(path()));
        else if (change == "rewritten")
            QVERIFY(write_all(path(), "{\"ui_scale\": 155, \"theirs\": 1}"));
        else if (change == "emptied")
            QVERIFY(write_all(path(), QByteArray()));
        else
            QVERIFY(QFile::remove(path()) && QDir().mkpath(path()));

        cfg.set(SettingKey::POS_X, 300);
        QCOMPARE(cfg.get(SettingKey::UI_SCALE), SettingValue(110));
        QCOMPARE(cfg.get(SettingKey::POS_X), SettingValue(300));
        QVERIFY(!read_all(path()).contains("theirs"));
        if (change == "directory") {
            QVERIFY(QFileInfo(path()).isDir());
            QVERIFY(QDir(path()).removeRecursively());
            cfg.set(SettingKey::POS_Y, 20);
            QCOMPARE(read_all(path()),
                     file_of(defaults_with({{SettingKey::UI_SCALE, 110},
                                            {SettingKey::POS_X, 300},
                                            {SettingKey::POS_Y, 20}})));
            return;
        }
        // The store is the file's only writer: the next change writes its
        // own map whole, over whatever another program left there.
        QCOMPARE(read_all(path()),
                 file_of(defaults_with({{SettingKey::UI_SCALE, 110}, {SettingKey::POS_X, 300}})));
    }

    // A hand-edited file may nest arrays, but a runaway nesting must not
    // bring the program down when it writes the settings back.
    void deeply_nested_file_data()
    {
        QTest::addColumn<int>("arrays");
        QTest::addColumn<bool>("readable");
        QTest::newRow("99 arrays inside the object") << 99 << true;
        QTest::newRow("100 arrays") << 100 << false;
        QTest::newRow("a million arrays") << 1000000 << false;
    }
    void deeply_nested_file()
    {
        QFETCH(int, arrays);
        QFETCH(bool, readable);
        const QByteArray content = "{\"ui_scale\": 120, \"deep\": " + QByteArray(arrays, '[') +
            QByteArray(arrays, ']') + "}";
        QVERIFY(write_all(path(), content));
        ConfigManager cfg(spath());
        QCOMPARE(integer_setting(cfg, SettingKey::UI_SCALE), std::int64_t(readable ? 120 : 100));
        QCOMPARE(read_all(path()), content);

        // What the store read is written back whole, with the change.
        cfg.set(SettingKey::POS_X, 300);
        const SettingValue written = ConfigManager::parse_config(read_all(path()).toStdString());
        SettingValue expected = ConfigManager::parse_config(content.toStdString());
        expected["pos_x"] = 300;
        QCOMPARE(written, expected);
        QCOMPARE(written.contains("deep"), readable);
    }

    void working_directory_removed_while_running()
    {
        const QString work = dir.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(work));
        ConfigManager cfg(
            QFile::encodeName(work + u'/' + QString::fromLatin1(ConfigManager::DEFAULT_FILENAME))
                .toStdString());
        cfg.set(SettingKey::UI_SCALE, 110);
        QVERIFY(QDir(work).removeRecursively());
        cfg.set(SettingKey::UI_SCALE, 120);
        QCOMPARE(cfg.get(SettingKey::UI_SCALE), SettingValue(120));
        QVERIFY(!QFileInfo::exists(work));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFaults)
#include "test_settings_faults.moc"
