#include "panel/figures/card_colours.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LEAST_CONTRAST = 4.5;

double linear_channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relative_luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear_channel(rgb.redF()) + 0.7152 * linear_channel(rgb.greenF()) +
        0.0722 * linear_channel(rgb.blueF());
}

} // namespace

double contrast_ratio(const QColor& first, const QColor& second)
{
    const double a = relative_luminance(first);
    const double b = relative_luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readable_on(const QColor& backdrop, const QColor& wanted)
{
    if (wanted.isValid() && contrast_ratio(backdrop, wanted) >= LEAST_CONTRAST)
        return wanted;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    return contrast_ratio(backdrop, white) >= contrast_ratio(backdrop, black) ? white : black;
}
