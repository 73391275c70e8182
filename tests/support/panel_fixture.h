#pragma once
// The panel as every test that needs one builds it: over a settings file in
// a temporary directory of its own, with scripted statistics and clock.

#include "panel/window/system_korvel.h"
#include "settings/config_manager.h"
#include "support/panel_parts.h"
#include "support/scripted_readers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

class PanelFixture {
public:
    // `settings` is the settings file's text; a null one writes no file.
    // `full_screen` tells the panel of full-screen windows.
    explicit PanelFixture(const QByteArray& settings = QByteArray(),
                          std::unique_ptr<FullscreenWatch> full_screen = make_fullscreen_watch())
    {
        if (!settings.isNull()) {
            QFile file(settings_path());
            if (file.open(QIODevice::WriteOnly))
                file.write(settings);
        }
        cfg = std::make_unique<ConfigManager>(settings_path().toStdString());
        figures = std::make_unique<FigureSet>(scripted_readers(scripted_stats, scripted_details),
                                              scripted_clock, &scripted_process_list);
        system_korvel = std::make_unique<SystemKorvel>(*cfg, *figures, std::move(full_screen));
    }
    ~PanelFixture() { system_korvel.reset(); }
    PanelFixture(const PanelFixture&) = delete;
    PanelFixture& operator=(const PanelFixture&) = delete;

    SystemKorvel& panel() { return *system_korvel; }
    ConfigManager& store() { return *cfg; }
    ScriptedStats& stats() { return scripted_stats; }
    ScriptedDetails& details() { return scripted_details; }
    ScriptedClock& clock() { return scripted_clock; }

    QString settings_path() const
    {
        return dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME));
    }
    bool settings_exist() const { return QFile::exists(settings_path()); }
    QByteArray settings_text() const
    {
        QFile file(settings_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lets the panel's first tick run, 100 ms after start, then stops its
    // timer, so that only the test's ticks run from here on.
    void hold_ticks()
    {
        QTest::qWait(150);
        tick_timer(panel())->stop();
    }

    // One tick now, as the panel's timer runs it.
    void tick() { run_tick(*tick_timer(panel())); }

private:
    QTemporaryDir dir;
    ScriptedStats scripted_stats;
    ScriptedDetails scripted_details;
    ScriptedClock scripted_clock;
    std::unique_ptr<ConfigManager> cfg;
    std::unique_ptr<FigureSet> figures;
    std::unique_ptr<SystemKorvel> system_korvel;
};
