#pragma once

// Trees of /sys files for the Linux sensor tests: the fixtures kept under
// tests/fixtures/linux, and trees written into a temporary directory.

#include "support/fixture_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <string>

inline QString sys_fixture(const char* name)
{
    return fixture_path(QStringLiteral("linux/") + name);
}

inline std::string local_path(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Writes `text` to the file `relative` under `root`, making its directories.
inline void write_tree_file(const QString& root, const QString& relative, const QByteArray& text)
{
    const QString path = root + '/' + relative;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// Puts a directory where the file `relative` was: any reading of it fails.
inline void make_unreadable(const QString& root, const QString& relative)
{
    const QString path = root + '/' + relative;
    QVERIFY(!QFileInfo::exists(path) || QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
}
