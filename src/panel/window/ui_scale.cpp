#include "panel/window/ui_scale.h"

#include "settings/config_manager.h"

#include <cmath>
#include <cstdint>

int scale_pixels(const ConfigManager& cfg, double value)
{
    const std::int64_t percent = clamp<std::int64_t>(cfg.get_int(keys::UI_SCALE), 70, 160);
    const double factor = static_cast<double>(percent) / 100.0;
    // nearbyint rounds half to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(value * factor));
}
