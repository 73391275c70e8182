#pragma once
// A panel with everything it is handed, over a settings file in a temporary
// directory of its own.

#include "panel/window/system_korvel.h"
#include "platform/system_stats.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

// The store, statistics and clock that the program's main() would build,
// and the panel over them. Members in the order they must outlive each
// other.
struct PanelRig {
    ConfigManager store;
    std::unique_ptr<SystemStats> stats;
    std::unique_ptr<WallClock> clock;
    SystemKorvel panel;

    // The platform's own statistics and the system clock unless given.
    explicit PanelRig(const std::string& settings_path,
                      std::unique_ptr<SystemStats> given_stats = nullptr,
                      std::unique_ptr<WallClock> given_clock = nullptr)
        : store(settings_path)
        , stats(given_stats ? std::move(given_stats) : make_system_stats())
        , clock(given_clock ? std::move(given_clock) : std::make_unique<SystemWallClock>())
        , panel(store, *stats, *clock)
    {
    }
};

struct PanelFixture {
    QTemporaryDir dir;
    QString settings_path = dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
    std::unique_ptr<PanelRig> rig;
    SystemKorvel* panel = nullptr;

    // Writes the settings file first when content is given.
    explicit PanelFixture(const QByteArray& content = QByteArray(), bool write_file = false)
    {
        if (write_file) {
            QFile file(settings_path);
            if (file.open(QIODevice::WriteOnly))
                file.write(content);
        }
        rig = std::make_unique<PanelRig>(settings_path.toStdString());
        panel = &rig->panel;
    }

    ConfigManager& store() { return rig->store; }

    bool settings_exist() const { return QFile::exists(settings_path); }

    QByteArray settings_text() const
    {
        QFile file(settings_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
