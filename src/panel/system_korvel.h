#pragma once

#include "panel/stat_block.h"
#include "platform/system_stats.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"
#include "stats/sampler.h"

#include <QPoint>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class GlassContainer;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QTimer;

// What the panel reads and measures with; tests hand in their own.
struct PanelServices {
    std::string config_path = ConfigManager::DEFAULT_FILENAME;
    std::unique_ptr<SystemStats> stats; // the platform's own when null
    std::unique_ptr<WallClock> clock; // the system clock when null
};

// The panel: a frameless, translucent pill with a row of stat blocks and a
// settings button at its right end.
class SystemKorvel : public QWidget {
    Q_OBJECT

public:
    SystemKorvel();
    explicit SystemKorvel(PanelServices services);
    ~SystemKorvel() override;

    int scale(double value) const;

    void init_ui();
    void apply_window_flags();

    StatBlock create_stat_block(const QString& title, int width);
    void clear_layout(QLayout* layout);
    void refresh_layout();
    void apply_styles();

    void init_logic();
    void update_stats();

    void show_menu();
    void open_settings_dialog();

    void on_layout_changed();

    void load_position();
    void center_top();

    ConfigManager cfg;
    std::optional<QPoint> old_pos;

    static constexpr int BASE_MODULE_STD = 90;
    static constexpr int BASE_MODULE_NET = 140;
    static constexpr int BASE_PADDING = 30;
    static constexpr int BASE_HEIGHT = 60;

    StatBlockMap modules;
    QHBoxLayout* main_layout = nullptr;
    GlassContainer* container = nullptr;
    QHBoxLayout* inner_layout = nullptr;
    QPushButton* settings_btn = nullptr;
    QTimer* timer = nullptr;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Stores the position when a drag is under way and unlocked; ends it.
    void end_drag();
    void apply_settings_button_style();
    void apply_window_level();

    std::unique_ptr<SystemStats> stats;
    std::unique_ptr<WallClock> clock;

public:
    // The network baseline (`last_net_io`, `last_time`) lives in the sampler.
    Sampler sampler;
};
