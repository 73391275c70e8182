#pragma once

#include <optional>

class QTransform;

// How many device pixels a logical pixel spans, when that is a whole number
// on whole device pixels. Only then can kept pixels be copied as they are;
// at ratios such as 1.25 or 1.5 (common on Windows laptops) the copy would
// resample them, so those paint directly.
std::optional<int> whole_pixel_ratio(const QTransform& to_device);
