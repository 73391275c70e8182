#pragma once

class QLabel;
class QProgressBar;
class QWidget;
struct ModuleDescriptor;
struct ModuleFigures;

// One module's block in the row.
struct StatBlock {
    const ModuleDescriptor* module = nullptr;
    QWidget* widget = nullptr;
    QLabel* val = nullptr;
    QProgressBar* bar = nullptr;
    int width = 0;
};

// Puts a tick's figures into the block; a part the figures leave empty
// keeps what the block showed. Whether anything the block shows changed.
bool show_figures(const StatBlock& block, const ModuleFigures& figures);
