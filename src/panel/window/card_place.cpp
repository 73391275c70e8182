#include "panel/window/card_place.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// How far `point` lies outside `rect`, in steps of both axes.
int distance_to(const QRect& rect, QPoint point)
{
    const int dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const int dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx + dy;
}

std::optional<QRect> screen_of(QPoint point, const QList<QRect>& screens)
{
    std::optional<QRect> nearest;
    for (const QRect& screen : screens) {
        if (screen.isEmpty())
            continue;
        if (screen.contains(point))
            return screen;
        if (!nearest || distance_to(screen, point) < distance_to(*nearest, point))
            nearest = screen;
    }
    return nearest;
}

// Within [low, high - size] where it fits; at `low` where it does not.
int kept_within(int value, int size, int low, int high)
{
    return std::max(low, std::min(value, high - size));
}

} // namespace

QPoint card_position(const QRect& block, const QRect& pill, const QSize& card,
                     const QList<QRect>& screens, int gap)
{
    const int below = pill.y() + pill.height() + gap;
    const int above = pill.y() - gap - card.height();
    const std::optional<QRect> screen = screen_of(block.center(), screens);
    if (!screen)
        return QPoint(block.x(), below);
    const int screen_bottom = screen->y() + screen->height();
    int y = below;
    if (below + card.height() > screen_bottom) {
        // No room below: above, unless that has even less room.
        const int room_below = screen_bottom - below;
        const int room_above = pill.y() - gap - screen->y();
        y = room_above >= card.height() || room_above > room_below ? above : below;
        y = kept_within(y, card.height(), screen->y(), screen_bottom);
    }
    const int x = kept_within(block.x(), card.width(), screen->x(), screen->x() + screen->width());
    return QPoint(x, y);
}
