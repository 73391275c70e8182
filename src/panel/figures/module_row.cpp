#include "panel/figures/module_row.h"

#include "panel/figures/alert_tint.h"
#include "panel/figures/block_accessibility.h"
#include "panel/figures/figure_bar.h"
#include "panel/ui_scale.h"
#include "panel/figures/value_label.h"
#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/figure_alerts.h"
#include "stats/module_table.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// QLabel::setText asks the layout for new geometry unless the label's size
// is fixed, and that pass runs up through the block and the row to the
// window at every tick. A block's size never depends on its figures, so the
// value label is held at the room the title row gives it at its full
// height: from the title to the block's right edge. The text is aligned
// right and centred, so it paints where it did in a label sized to it. A
// text wider than that room is cut at its left, where a free label would
// have pushed into the title.
// Blocks of modules that are off are built but never placed in the row.
bool is_placed(const StatBlock& block)
{
    return block.widget->parentWidget() != nullptr;
}

void hold_value_label(const StatBlock& block, int block_height)
{
    QWidget& widget = *block.widget;
    widget.ensurePolished(); // the style's fonts, before any size is read
    // The block takes the row's height now, as the row would give it, so the
    // label's height need not wait for the window's new size (which an X11
    // window manager confirms later).
    widget.setFixedHeight(block_height);
    block.val->setMinimumSize(0, 0);
    block.val->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QLayout* column = widget.layout();
    column->invalidate();
    column->activate();
    // The title row: title, stretch, value. The stretch's room goes to the
    // value label, so nothing else in the row moves.
    QLayout* title_row = column->itemAt(0) ? column->itemAt(0)->layout() : nullptr;
    QLayoutItem* stretch = title_row ? title_row->itemAt(1) : nullptr;
    if (!stretch || !stretch->spacerItem())
        return; // not the row this was written for: the label stays free
    const QSize room(block.val->width() + stretch->geometry().width(), block.val->height());
    block.val->setFixedSize(room);
    column->activate();
}

} // namespace

ModuleRow::ModuleRow(const ConfigManager& cfg, QHBoxLayout& layout, QPushButton& settings_button)
    : cfg(cfg)
    , layout(layout)
    , settings_btn(settings_button)
{
}

ModuleRow::~ModuleRow()
{
    // Blocks of switched-off modules have no parent; deleting a widget that
    // has one is just as safe.
    for (const StatBlock& block : modules)
        delete block.widget;
}

int ModuleRow::scale(double value) const
{
    return scale_pixels(cfg, value);
}

StatBlock ModuleRow::create_stat_block(const QString& title, int width) const
{
    auto* widget = new QWidget;
    widget->setFixedWidth(width);
    widget->setAttribute(Qt::WA_TranslucentBackground, true);

    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, scale(2), 0, scale(2));
    column->setSpacing(scale(1));

    auto* title_row = new QHBoxLayout;
    auto* title_label = new QLabel(title);
    title_label->setObjectName(QStringLiteral("Title"));
    auto* value_label = new ValueLabel(QStringLiteral("--"));
    value_label->setObjectName(QStringLiteral("Value"));
    value_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title_row->addWidget(title_label);
    title_row->addStretch();
    title_row->addWidget(value_label);

    auto* bar = new FigureBar;
    bar->setFixedHeight(scale(4));
    bar->setTextVisible(false);
    bar->setRange(0, 100);

    column->addLayout(title_row);
    column->addWidget(bar);
    expose_block(*widget);
    return StatBlock{nullptr, widget, value_label, bar, width};
}

void ModuleRow::clear_layout(QLayout* layout)
{
    while (layout->count() > 0) {
        QLayoutItem* item = layout->takeAt(0);
        if (QWidget* widget = item->widget()) {
            widget->setParent(nullptr);
            // Blocks and separators of the last rebuild are done with; the
            // settings button lives as long as the panel.
            if (widget != &settings_btn)
                delete widget;
        }
        delete item;
    }
}

void ModuleRow::discard_blocks()
{
    std::vector<QPointer<QWidget>> old_blocks;
    for (const StatBlock& block : modules)
        old_blocks.emplace_back(block.widget);
    modules.clear();
    clear_layout(&layout);
    for (QPointer<QWidget>& unplaced : old_blocks)
        delete unplaced.data();
}

int ModuleRow::rebuild()
{
    discard_blocks();

    layout.setContentsMargins(scale(20), scale(8), scale(20), scale(8));
    const int module_std = scale(BASE_MODULE_STD);
    const int module_net = scale(BASE_MODULE_NET);
    int total_width = scale(BASE_PADDING);

    std::vector<const StatBlock*> enabled;
    for (const ModuleDescriptor& module : module_table()) {
        const int width = module.width == WidthClass::WIDE ? module_net : module_std;
        StatBlock block = create_stat_block(QString::fromLatin1(module.title), width);
        block.module = &module;
        block.widget->setObjectName(QString::fromLatin1(module.key));
        modules.push_back(block);
    }
    for (const StatBlock& block : modules) {
        if (!is_on(cfg, block.module->visibility_key))
            continue;
        enabled.push_back(&block);
        total_width += block.width;
    }

    const int sep_w = scale(1);
    const int sep_h = scale(16);
    const int sep_pad = scale(10);
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        layout.addWidget(enabled[i]->widget);
        if (i + 1 == enabled.size())
            continue;
        auto* separator = new QFrame;
        separator->setFrameShape(QFrame::VLine);
        separator->setFixedSize(sep_w, sep_h);
        separator->setStyleSheet(
            QStringLiteral("background-color: rgba(255,255,255,18); border: none;"));
        layout.addSpacing(sep_pad);
        layout.addWidget(separator);
        layout.addSpacing(sep_pad);
        total_width += 2 * sep_pad + sep_w;
    }

    layout.addSpacing(scale(6));
    layout.addWidget(&settings_btn);
    return total_width + scale(6) + settings_btn.width() + scale(10);
}

void ModuleRow::show(const StatsSample& sample) const
{
    for (const StatBlock& block : modules) {
        if (const ModuleFigures* figures = sample.find(*block.module)) {
            show_figures(block, *figures);
            announce_block_value(block);
        }
    }
}

void ModuleRow::show_alerts(const FigureAlerts& alerts) const
{
    const Rgb alert = painted_colour(cfg, SettingKey::ALERT_COLOR);
    const QColor colour(alert.red, alert.green, alert.blue);
    for (const StatBlock& block : modules) {
        if (is_placed(block))
            show_block_alert(*block.widget, alerts.alert_of(*block.module), colour);
    }
}

void ModuleRow::hold_value_labels(int panel_height) const
{
    const QMargins margins = layout.contentsMargins();
    const int block_height = panel_height - margins.top() - margins.bottom();
    for (const StatBlock& block : modules) {
        if (is_placed(block))
            hold_value_label(block, block_height);
    }
}

void ModuleRow::apply_bar_styles() const
{
    const int bar_radius = scale(2);
    for (const StatBlock& block : modules) {
        const QString colour = QString::fromStdString(text_setting(cfg, block.module->color_key));
        block.bar->setStyleSheet(
            QStringLiteral("QProgressBar::chunk { background-color: %1; border-radius: %2px; }")
                .arg(colour, QString::number(bar_radius)));
    }
}

void ModuleRow::for_each_placed_block(
    const std::function<void(QWidget&, const ModuleDescriptor&)>& visit) const
{
    for (const StatBlock& block : modules) {
        if (is_placed(block))
            visit(*block.widget, *block.module);
    }
}
