#pragma once

#include <algorithm>

class ConfigManager;

// The larger of a and the smaller of b and v.
template <typename T>
constexpr T clamp(T v, T a, T b)
{
    return std::max(a, std::min(b, v));
}

// A base size at 100 % as pixels under the `ui_scale` setting (bounded to
// 70..160), rounded half to even.
int scale_pixels(const ConfigManager& cfg, double value);
