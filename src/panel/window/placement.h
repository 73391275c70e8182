#pragma once

#include <QPoint>

#include <optional>

class ConfigManager;
class QMouseEvent;
class QWidget;
class ScreenWatch;
class WindowDrag;

// Where the panel stands: its stored place or the centre near the top of
// the primary screen, moved by dragging and kept on a screen when screens
// come and go. Its drag ("PanelDrag") and screen watch are child objects of
// the window.
class Placement {
public:
    // The window and the store outlive the placement.
    Placement(QWidget& window, ConfigManager& cfg);
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    // Moves the window to its stored place, or centres it where none is.
    void load_position();
    // Near the top of the primary screen, centred across it.
    void center_top();

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    // Stores the position when a drag is under way and unlocked; ends it.
    void end_drag();

private:
    // Shows a window that lies off every screen on the nearest one, and one
    // that was moved so back where it was placed once a screen holds that
    // place again. It never stores a position.
    void keep_on_screen();

    QWidget& window;
    ConfigManager& cfg;
    WindowDrag* drag;
    ScreenWatch* screens;
    // Where the stored place, the centring or the user's last drag put the
    // window; absent until it is placed.
    std::optional<QPoint> placed_at;
};
