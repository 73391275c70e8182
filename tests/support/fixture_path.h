#pragma once

// Paths the tests find from the test executable's directory: the fixture
// trees under tests/fixtures, and helpers built beside the test. Nothing
// compiled in names the checkout, so a test compiled in one checkout is the
// same object in every other (and the compiler cache finds it there).

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

inline QString fixture_path(const QString& relative)
{
    const QDir binary_dir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(
        binary_dir.filePath(QStringLiteral(KORVEL_FIXTURES_FROM_BINARY "/") + relative));
}

// The local path of `name`, built into the test executable's directory.
inline QByteArray built_beside_test(const char* name)
{
    return QFile::encodeName(
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(name)));
}
