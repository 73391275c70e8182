#include "stats/module_table.h"
#include "panel/system_korvel.h"

#include "panel/glass_container.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

StatBlock SystemKorvel::create_stat_block(const QString& title, int width)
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
    auto* value_label = new QLabel(QStringLiteral("--"));
    value_label->setObjectName(QStringLiteral("Value"));
    value_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title_row->addWidget(title_label);
    title_row->addStretch();
    title_row->addWidget(value_label);

    auto* bar = new QProgressBar;
    bar->setFixedHeight(scale(4));
    bar->setTextVisible(false);
    bar->setRange(0, 100);

    column->addLayout(title_row);
    column->addWidget(bar);
    return StatBlock{widget, value_label, bar, width};
}

void SystemKorvel::clear_layout(QLayout* layout)
{
    while (layout->count() > 0) {
        QLayoutItem* item = layout->takeAt(0);
        if (QWidget* widget = item->widget()) {
            widget->setParent(nullptr);
            // Blocks and separators of the last rebuild are done with; the
            // settings button lives as long as the panel.
            if (widget != settings_btn)
                delete widget;
        }
        delete item;
    }
}

void SystemKorvel::refresh_layout()
{
    std::vector<QPointer<QWidget>> old_blocks;
    for (auto& [key, block] : modules)
        old_blocks.emplace_back(block.widget);
    modules.clear();
    clear_layout(inner_layout);
    for (QPointer<QWidget>& unplaced : old_blocks)
        delete unplaced.data();

    inner_layout->setContentsMargins(scale(20), scale(8), scale(20), scale(8));
    const int module_std = scale(BASE_MODULE_STD);
    const int module_net = scale(BASE_MODULE_NET);
    int total_width = scale(BASE_PADDING);

    std::vector<const StatBlock*> enabled;
    for (const ModuleInfo& module : MODULE_TABLE) {
        const int width = module.wide ? module_net : module_std;
        modules[module.key] = create_stat_block(QString::fromLatin1(module.title), width);
    }
    for (const ModuleInfo& module : MODULE_TABLE) {
        if (!cfg.get_truth(module.visibility_key))
            continue;
        const StatBlock& block = modules[module.key];
        enabled.push_back(&block);
        total_width += block.width;
    }

    const int sep_w = scale(1);
    const int sep_h = scale(16);
    const int sep_pad = scale(10);
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        inner_layout->addWidget(enabled[i]->widget);
        if (i + 1 == enabled.size())
            continue;
        auto* separator = new QFrame;
        separator->setFrameShape(QFrame::VLine);
        separator->setFixedSize(sep_w, sep_h);
        separator->setStyleSheet(
            QStringLiteral("background-color: rgba(255,255,255,18); border: none;"));
        inner_layout->addSpacing(sep_pad);
        inner_layout->addWidget(separator);
        inner_layout->addSpacing(sep_pad);
        total_width += 2 * sep_pad + sep_w;
    }

    inner_layout->addSpacing(scale(6));
    inner_layout->addWidget(settings_btn);
    total_width += scale(6) + settings_btn->width() + scale(10);

    resize(total_width, scale(BASE_HEIGHT));
    apply_styles();
    container->update();
    apply_window_level();
}

void SystemKorvel::apply_styles()
{
    // One-pass arg(): a setting text holding "%2" must not take a later slot.
    const QString txt = QString::fromStdString(cfg.get_text(keys::TEXT_COLOR));
    const int title_size = scale(12);
    const int value_size = scale(11);
    const int bar_radius = scale(2);

    setStyleSheet(
        QStringLiteral(
            "QLabel { color: %1; font-family: 'Segoe UI Variable Display', 'Segoe UI'; "
            "background: transparent; } "
            "QLabel#Title { font-weight: 700; font-size: %2px; } "
            "QLabel#Value { font-weight: 400; font-size: %3px; color: rgba(255,255,255,200); } "
            "QProgressBar { background: rgba(255,255,255,14); border: none; border-radius: %4px; }")
            .arg(txt, QString::number(title_size), QString::number(value_size),
                 QString::number(bar_radius)));

    for (const ModuleInfo& module : MODULE_TABLE) {
        auto it = modules.find(module.key);
        if (it == modules.end())
            continue;
        const QString colour = QString::fromStdString(cfg.get_text(module.color_key));
        it->second.bar->setStyleSheet(
            QStringLiteral("QProgressBar::chunk { background-color: %1; border-radius: %2px; }")
                .arg(colour, QString::number(bar_radius)));
    }
    container->update();
}
