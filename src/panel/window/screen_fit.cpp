#include "panel/window/screen_fit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// How far apart two ranges [a_start, a_end) and [b_start, b_end) lie; 0
// when they touch or overlap. In 64 bits: coordinates near the int limits.
std::int64_t gap(std::int64_t a_start, std::int64_t a_end, std::int64_t b_start, std::int64_t b_end)
{
    return std::max<std::int64_t>({0, b_start - a_end, a_start - b_end});
}

std::int64_t squared_distance(const QRect& a, const QRect& b)
{
    const std::int64_t dx =
        gap(a.x(), std::int64_t{a.x()} + a.width(), b.x(), std::int64_t{b.x()} + b.width());
    const std::int64_t dy =
        gap(a.y(), std::int64_t{a.y()} + a.height(), b.y(), std::int64_t{b.y()} + b.height());
    return dx * dx + dy * dy;
}

// The start that keeps a length inside [start, start + room) when it fits,
// else the range's own start.
int fit(int wanted, int length, int start, int room)
{
    if (length >= room)
        return start;
    return std::clamp(wanted, start, start + room - length);
}

} // namespace

QPoint shown_position(const QRect& placed, const QList<QRect>& screens)
{
    // A window always covers a pixel, also before it has been sized.
    const QRect window(placed.topLeft(),
                       QSize(std::max(placed.width(), 1), std::max(placed.height(), 1)));
    std::optional<QRect> nearest;
    std::int64_t nearest_distance = std::numeric_limits<std::int64_t>::max();
    for (const QRect& screen : screens) {
        if (screen.width() <= 0 || screen.height() <= 0)
            continue;
        if (window.intersects(screen))
            return placed.topLeft();
        const std::int64_t distance = squared_distance(window, screen);
        // Ties go to the earlier screen: Qt lists the primary one first.
        if (distance < nearest_distance) {
            nearest = screen;
            nearest_distance = distance;
        }
    }
    if (!nearest)
        return placed.topLeft();
    return QPoint(fit(window.x(), window.width(), nearest->x(), nearest->width()),
                  fit(window.y(), window.height(), nearest->y(), nearest->height()));
}
