#pragma once
// A panel over a settings file in a temporary directory of its own.

#include "panel/system_korvel.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

struct PanelFixture {
    QTemporaryDir dir;
    QString settings_path = dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
    std::unique_ptr<SystemKorvel> panel;

    // Writes the settings file first when content is given.
    explicit PanelFixture(const QByteArray& content = QByteArray(), bool write_file = false)
    {
        if (write_file) {
            QFile file(settings_path);
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        }
        PanelServices services;
        services.config_path = settings_path.toStdString();
        panel = std::make_unique<SystemKorvel>(std::move(services));
    }

    bool settings_exist() const { return QFile::exists(settings_path); }

    QByteArray settings_text() const
    {
        QFile file(settings_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
