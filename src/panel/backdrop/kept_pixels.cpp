#include "panel/backdrop/kept_pixels.h"

#include <QTransform>

#include <cmath>

std::optional<int> whole_pixel_ratio(const QTransform& to_device)
{
    const qreal ratio = to_device.m11();
    const bool scale_only = to_device.type() <= QTransform::TxScale && to_device.m22() == ratio;
    const auto whole = [](qreal value) { return value == std::floor(value); };
    if (!scale_only || ratio < 1 || !whole(ratio) || !whole(to_device.dx()) ||
        !whole(to_device.dy()))
        return std::nullopt;
    return static_cast<int>(ratio);
}
