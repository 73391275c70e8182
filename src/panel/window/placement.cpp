#include "panel/window/placement.h"

#include "panel/window/screen_fit.h"
#include "panel/window/screen_watch.h"
#include "panel/ui_scale.h"
#include "panel/window/window_drag.h"
#include "settings/config_manager.h"
#include "settings/readings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A stored position far beyond any screen still has to leave room for
// x + width in an int; Qt's own limit for widget extents does that.
int to_coordinate(std::int64_t stored)
{
    return static_cast<int>(std::clamp<std::int64_t>(stored, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

int floor_half(int value)
{
    return static_cast<int>(std::floor(value / 2.0));
}

} // namespace

Placement::Placement(QWidget& window, ConfigManager& cfg)
    : window(window)
    , cfg(cfg)
    , drag(new WindowDrag(&window))
    , screens(new ScreenWatch(&window))
{
    QObject::connect(screens, &ScreenWatch::settled, &window, [this] { keep_on_screen(); });
}

void Placement::load_position()
{
    // A hand-edited position that is no number counts as none stored.
    if (const std::optional<StoredPosition> stored = stored_position(cfg))
        window.move(to_coordinate(stored->x), to_coordinate(stored->y));
    else
        center_top();
    placed_at = window.pos();
    keep_on_screen();
}

void Placement::keep_on_screen()
{
    if (!placed_at)
        return;
    // Only what is shown changes: the stored place stays as it is, for the
    // day its screen comes back.
    const QPoint shown =
        shown_position(QRect(*placed_at, window.size()), ScreenWatch::screen_rects());
    if (shown != window.pos())
        window.move(shown);
}

void Placement::center_top()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The primary screen need not sit at the global origin (it does on
    // Windows); measuring from its corner keeps the panel on it everywhere.
    const QRect screen_geometry = screen->geometry();
    const int x = floor_half(screen_geometry.width() - window.width());
    window.move(screen_geometry.x() + x, screen_geometry.y() + scale_pixels(cfg, 40));
}

void Placement::press(const QMouseEvent& event)
{
    drag->press(event.button(), event.globalPosition().toPoint());
}

void Placement::move(const QMouseEvent& event)
{
    const QPoint pointer = event.globalPosition().toPoint();
    if (const std::optional<QPoint> delta = drag->move(pointer, position_locked(cfg))) {
        window.move(window.pos() + *delta);
        placed_at = window.pos();
    }
}

void Placement::end_drag()
{
    if (drag->release(position_locked(cfg))) {
        // A click on a panel shown away from its place stores where it shows.
        placed_at = window.pos();
        cfg.set(SettingKey::POS_X, window.x());
        cfg.set(SettingKey::POS_Y, window.y());
    }
}
