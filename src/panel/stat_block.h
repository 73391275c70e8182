#pragma once

#include <map>
#include <string>

class QLabel;
class QProgressBar;
class QWidget;

// One module's block in the row: the sampler writes `val` and `bar`.
struct StatBlock {
    QWidget* widget = nullptr;
    QLabel* val = nullptr;
    QProgressBar* bar = nullptr;
    int width = 0;
};

using StatBlockMap = std::map<std::string, StatBlock>;
