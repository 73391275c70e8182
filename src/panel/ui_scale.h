#pragma once

class ConfigManager;

// A base size at 100 % as pixels under the `ui_scale` setting (bounded to
// 70..160), rounded half to even.
int scale_pixels(const ConfigManager& cfg, double value);
