#include "panel/ui_scale.h"

#include "settings/readings.h"

#include <cmath>

int scale_pixels(const ConfigManager& cfg, double value)
{
    const double factor = static_cast<double>(ui_scale_percent(cfg)) / 100.0;
    // nearbyint rounds half to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(value * factor));
}
