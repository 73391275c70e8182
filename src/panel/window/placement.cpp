#include "panel/window/system_korvel.h"

#include "panel/window/screen_fit.h"
#include "panel/window/screen_watch.h"
#include "panel/window/ui_scale.h"
#include "panel/window/window_drag.h"
#include "settings/config_manager.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdint>

namespace {

// A stored position far beyond any screen still has to leave room for
// x + width in an int; Qt's own limit for widget extents does that.
int to_coordinate(std::int64_t stored)
{
    return static_cast<int>(clamp<std::int64_t>(stored, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

bool is_minus_one(const std::optional<SettingValue>& value)
{
    return value && value->is_number() && value->get<double>() == -1.0;
}

int floor_half(int value)
{
    return static_cast<int>(std::floor(value / 2.0));
}

} // namespace

void SystemKorvel::load_position()
{
    const std::optional<SettingValue> stored_x = cfg.get(keys::POS_X);
    const std::optional<SettingValue> stored_y = cfg.get(keys::POS_Y);
    const std::optional<std::int64_t> x = stored_x ? integer_reading(*stored_x) : std::nullopt;
    const std::optional<std::int64_t> y = stored_y ? integer_reading(*stored_y) : std::nullopt;
    // A hand-edited position that is no number counts as none stored.
    if (is_minus_one(stored_x) || !x || !y)
        center_top();
    else
        move(to_coordinate(*x), to_coordinate(*y));
    placed_at = pos();
    keep_on_screen();
}

void SystemKorvel::keep_on_screen()
{
    if (!placed_at)
        return;
    // Only what is shown changes: the stored place stays as it is, for the
    // day its screen comes back.
    const QPoint shown = shown_position(QRect(*placed_at, size()), ScreenWatch::screen_rects());
    if (shown != pos())
        move(shown);
}

void SystemKorvel::center_top()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The primary screen need not sit at the global origin (it does on
    // Windows); measuring from its corner keeps the panel on it everywhere.
    const QRect screen_geometry = screen->geometry();
    const int x = floor_half(screen_geometry.width() - width());
    move(screen_geometry.x() + x, screen_geometry.y() + scale(40));
}

void SystemKorvel::mousePressEvent(QMouseEvent* event)
{
    drag->press(event->button(), event->globalPosition().toPoint());
}

void SystemKorvel::mouseMoveEvent(QMouseEvent* event)
{
    const bool locked = cfg.get_truth(keys::LOCK_POSITION);
    if (const std::optional<QPoint> delta = drag->move(event->globalPosition().toPoint(), locked)) {
        move(x() + delta->x(), y() + delta->y());
        placed_at = pos();
    }
}

void SystemKorvel::mouseReleaseEvent(QMouseEvent*)
{
    end_drag();
}

void SystemKorvel::end_drag()
{
    if (drag->release(cfg.get_truth(keys::LOCK_POSITION))) {
        // A click on a panel shown away from its place stores where it shows.
        placed_at = pos();
        cfg.set(keys::POS_X, x());
        cfg.set(keys::POS_Y, y());
    }
}
