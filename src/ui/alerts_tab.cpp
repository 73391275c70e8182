#include "ui/alerts_tab.h"

#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/figure_alerts.h"
#include "stats/module_table.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString object_name_of(SettingKey key)
{
    return QString::fromLatin1(setting_row(key).name);
}

// Shows the stored value as the panel reads it: a value outside the range
// shows the default the panel uses.
QSpinBox* stored_spin_box(const ConfigManager& cfg, SettingKey key)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(object_name_of(key));
    const IntegerRange range = *setting_row(key).range;
    spin->setRange(static_cast<int>(range.minimum), static_cast<int>(range.maximum));
    spin->setValue(static_cast<int>(ranged_setting(cfg, key)));
    return spin;
}

} // namespace

AlertsTab::AlertsTab(ConfigManager& cfg, QWidget* parent)
    : QWidget(parent)
    , cfg(cfg)
{
    add_figure_rows();
    retranslate();
}

void AlertsTab::add_figure_rows()
{
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* level_head = new QLabel;
    auto* seconds_head = new QLabel;
    grid->addWidget(level_head, 0, 1);
    grid->addWidget(seconds_head, 0, 2);
    retranslations.push_back([level_head, seconds_head] {
        //: Heads the column of the level at which each figure alerts.
        level_head->setText(tr("Level"));
        //: Heads the column of how long a figure must stay at its level before it alerts.
        seconds_head->setText(tr("For"));
    });
    int line = 1;
    for (const AlertKeys& row : alert_keys()) {
        const ModuleDescriptor* module = find_module(row.module);
        if (module == nullptr)
            continue;
        const QString title = QString::fromLatin1(module->title);
        auto* box = new QCheckBox;
        box->setObjectName(object_name_of(row.on));
        box->setChecked(is_on(cfg, row.on));
        QSpinBox* level = stored_spin_box(cfg, row.level);
        level->setSuffix(module->quantity == Quantity::DEGREES ? QStringLiteral("\u00b0C")
                                                               : QStringLiteral("%"));
        QSpinBox* seconds = stored_spin_box(cfg, row.seconds);
        const bool low = row.side == AlertSide::LOW;
        retranslations.push_back([box, level, seconds, title, low] {
            //: A figure's alert switch: "CPU alert".
            box->setText(tr("%1 alert").arg(title));
            box->setToolTip(low ? tr("Alert when the charge stays at or below the level "
                                     "while the battery discharges")
                                : tr("Alert when the figure stays at or above the level"));
            //: A screen reader's name for the level box of a figure's alert: "CPU alert level".
            level->setAccessibleName(tr("%1 alert level").arg(title));
            //: A screen reader's name for the seconds box of a figure's alert: "CPU alert seconds".
            seconds->setAccessibleName(tr("%1 alert seconds").arg(title));
            //: The unit after the number of seconds a figure must stay at its level: "10 s".
            seconds->setSuffix(tr(" s"));
        });
        connect(box, &QCheckBox::toggled, this, [this, key = row.on](bool on) {
            cfg.set(key, on);
            emit alerts_updated();
        });
        for (QSpinBox* spin : {level, seconds}) {
            const SettingKey key = spin == level ? row.level : row.seconds;
            connect(spin, &QSpinBox::valueChanged, this, [this, key](int value) {
                cfg.set(key, value);
                emit alerts_updated();
            });
        }
        grid->addWidget(box, line, 0);
        grid->addWidget(level, line, 1);
        grid->addWidget(seconds, line, 2);
        ++line;
    }
    column->addLayout(grid);
    add_notify_box(*column);
    rows_below = new QFormLayout;
    column->addLayout(rows_below);
    column->addStretch();
}

void AlertsTab::add_notify_box(QVBoxLayout& column)
{
    auto* box = new QCheckBox;
    box->setObjectName(object_name_of(SettingKey::ALERT_NOTIFY));
    box->setChecked(is_on(cfg, SettingKey::ALERT_NOTIFY));
    retranslations.push_back([box] {
        box->setText(tr("Notify me on the desktop"));
        box->setToolTip(tr("When an alert starts, a desktop notification names the figure "
                           "and the programs behind it"));
    });
    connect(box, &QCheckBox::toggled, this, [this](bool on) {
        cfg.set(SettingKey::ALERT_NOTIFY, on);
        emit alerts_updated();
    });
    column.addWidget(box);
}

void AlertsTab::retranslate()
{
    for (const std::function<void()>& apply : retranslations)
        apply();
}

void AlertsTab::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
