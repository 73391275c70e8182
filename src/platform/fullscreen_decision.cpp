#include "platform/fullscreen_watch.h"

#include <cstdint>

namespace {

// Twice the centre, so that an odd size needs no rounding.
bool covers_centre(const DesktopArea& area, const DesktopArea& pill)
{
    const std::int64_t twice_x = 2 * std::int64_t{pill.x} + pill.width;
    const std::int64_t twice_y = 2 * std::int64_t{pill.y} + pill.height;
    return twice_x >= 2 * std::int64_t{area.x} &&
        twice_x < 2 * (std::int64_t{area.x} + area.width) && twice_y >= 2 * std::int64_t{area.y} &&
        twice_y < 2 * (std::int64_t{area.y} + area.height);
}

} // namespace

bool stands_aside_for(const std::optional<ActiveWindow>& active, const DesktopArea& pill)
{
    return active && active->fullscreen && covers_centre(active->area, pill);
}
