#pragma once

#include "panel/figures/stat_block.h"
#include "stats/sampler.h"

#include <QString>

#include <functional>
#include <vector>

class ConfigManager;
class FigureAlerts;
class QHBoxLayout;
class QLayout;
class QPushButton;

// The row inside the backdrop: a stat block for each module that is on,
// separators between them and the settings button at the end. Blocks are
// built for every module of the table at every rebuild and live until the
// next one; each block's widget is named after its module key ("cpu", ...).
class ModuleRow {
public:
    static constexpr int BASE_MODULE_STD = 90;
    static constexpr int BASE_MODULE_NET = 140;
    static constexpr int BASE_PADDING = 30;

    // The layout and the button belong to the panel and outlive the row.
    ModuleRow(const ConfigManager& cfg, QHBoxLayout& layout, QPushButton& settings_button);
    ~ModuleRow();
    ModuleRow(const ModuleRow&) = delete;
    ModuleRow& operator=(const ModuleRow&) = delete;

    // Empties the row and fills it afresh from the settings; the width the
    // panel needs for it.
    int rebuild();
    // Each block's bar in its module's colour.
    void apply_bar_styles() const;
    // Holds each placed block's value label at the size the row gives it in
    // a panel `panel_height` pixels high, with the fonts of the current
    // style: a new value text then needs no layout pass. Run after every
    // style pass, which may change the fonts.
    void hold_value_labels(int panel_height) const;
    // A tick's figures in the blocks of the modules that are on; a block
    // whose figure or alert changed tells assistive technology.
    void show(const StatsSample& sample) const;
    // Each placed block in the alert look while its figure is in alert, in
    // its plain look otherwise. Assistive technology hears of it with the
    // next figures shown, in one notification with them.
    void show_alerts(const FigureAlerts& alerts) const;
    // Each block placed in the row, with its module, in the row's order.
    void for_each_placed_block(
        const std::function<void(QWidget&, const ModuleDescriptor&)>& visit) const;

private:
    int scale(double value) const;
    StatBlock create_stat_block(const QString& title, int width) const;
    void clear_layout(QLayout* layout);
    void discard_blocks();

    const ConfigManager& cfg;
    QHBoxLayout& layout;
    QPushButton& settings_btn;
    // In the module table's order.
    std::vector<StatBlock> modules;
};
