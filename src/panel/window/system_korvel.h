#pragma once

#include "stats/figure_alerts.h"
#include "platform/fullscreen_watch.h"
#include "stats/sampler.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AlertNotices;
class ConfigManager;
class DetailsHover;
class GlassContainer;
class ModuleRow;
class Placement;
class QPushButton;
class FigureSet;
class FullscreenFilter;
class SettingsDialog;
class WallClock;
class PointerPassage;
class WindowStacking;

// The panel: a frameless, translucent pill with a row of stat blocks and a
// settings button at its right end. Its parts carry object names: the
// backdrop "MainWidget", the button "SettingsButton", each module's block
// its module key, the tick timer "TickTimer", the drag "PanelDrag", the
// wait for the screens to settle "ScreenSettle", the details card's hover
// "DetailsHover".
class SystemKorvel : public QWidget {
    Q_OBJECT

public:
    static constexpr int BASE_HEIGHT = 60;

    // The store and the figures belong to the
    // caller and outlive the panel. The panel shows itself. `full_screen`
    // tells it when to step aside for a full-screen window.
    SystemKorvel(ConfigManager& cfg, FigureSet& figures,
                 std::unique_ptr<FullscreenWatch> full_screen = make_fullscreen_watch());
    ~SystemKorvel() override;

    // A base size at 100 % in pixels under the current `ui_scale`.
    int scale(double value) const;

    // What the settings dialog's three signals run: the style pass; the
    // settings button resized and the row rebuilt; the window flags and
    // level applied afresh.
    void apply_styles();
    void on_layout_changed();
    void apply_window_flags();
    // Rebuilds the row from the settings and sizes the panel to it.
    void refresh_layout();
    // The alerts' levels, times and colour read afresh: the next tick
    // measures by them.
    void apply_alert_settings();
    // Whether starting the program again reaches this panel: until it does,
    // clicks never pass through the pill, since nothing could reach it then.
    void set_second_start_heard(bool heard);
    // The settings dialog, raised and focused: the one already open, or a
    // new one (closing the panel's menu, if open). Returns at once when a
    // dialog is open, else when the new one is closed.
    void open_settings();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A new language: the gear's accessible name and the blocks' tooltips
    // follow at once.
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void init_ui();
    void init_logic();
    void update_stats();
    void show_menu();
    void show_menu_at(QPoint position);
    void open_settings_dialog();
    void apply_settings_button_style();
    void apply_window_level();
    void watch_blocks();
    // Sets the window flags (and on X11 the window type) of the stored
    // level, keeping the geometry; true when the window type changed.
    bool set_level_flags();
    bool clicks_pass_through() const;
    // Hides the pill while a full-screen window is active on its screen and
    // brings it back, at its place and level, once there is none.
    void follow_fullscreen();
    // Shows the pill; where clicks pass through it, once the window manager
    // has framed it, through the frame as well.
    void show_shaped();

    ConfigManager& cfg;
    std::unique_ptr<Placement> placement;
    // Reads the figures at every tick and keeps the network's baseline.
    Sampler sampler;
    FigureAlerts alerts;
    std::unique_ptr<AlertNotices> notices;
    std::unique_ptr<WindowStacking> stacking;
    std::unique_ptr<PointerPassage> pointer_passage;
    GlassContainer* container = nullptr;
    QPushButton* settings_btn = nullptr;
    std::unique_ptr<ModuleRow> row;
    DetailsHover* details_hover = nullptr;
    std::unique_ptr<FullscreenFilter> fullscreen;
    QPointer<SettingsDialog> open_dialog;
    bool second_start_heard = false;
    // Hidden for a full-screen window: nothing else shows the pill then.
    bool stood_aside = false;
    // The window manager's frame lets the pointer through as well.
    bool frames_opened = false;
};
