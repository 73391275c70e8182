#include "ui/settings_dialog.h"

#include "platform/system_stats.h"
#include "platform/window_level.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The level combo's entries, by index.
constexpr std::array<WindowLevel, 3> LEVEL_ENTRIES{WindowLevel::BOTTOM, WindowLevel::NORMAL,
                                                   WindowLevel::TOP};

// Every text here stands out from what it is drawn on by at least 4.5:1. A
// style sheet's colour reaches only the widgets its rule names, so the check
// boxes name their own (black on #1e1e1e otherwise), and the combo box's list
// takes the box's colours (white on the default white otherwise); the
// unselected tabs' grey is the nearest to the old #888 that reads on #2d2d2d.
const char* const DIALOG_STYLE =
    "QDialog { background-color: #1e1e1e; color: white; font-family: 'Segoe UI'; } "
    "QLabel { color: #ddd; font-size: 14px; } "
    "QTabWidget::pane { border: 0; } "
    "QTabBar::tab { background: #2d2d2d; color: #999; padding: 10px; min-width: 90px; } "
    "QTabBar::tab:selected { background: #3d3d3d; color: white; border-bottom: 2px solid #5ca4ff; "
    "} "
    "QCheckBox { spacing: 10px; font-size: 14px; color: #ddd; } "
    "QCheckBox::indicator { width: 18px; height: 18px; border-radius: 4px; border: 1px solid #555; "
    "} "
    "QCheckBox::indicator:checked { background-color: #5ca4ff; border-color: #5ca4ff; } "
    "QPushButton { padding: 5px; border-radius: 5px; background: #333; color: white; } "
    "QComboBox { background: #333; border: 1px solid #555; padding: 5px; color: white; } "
    "QComboBox::drop-down { border: 0; } "
    "QComboBox QAbstractItemView { background: #333; color: white; "
    "selection-background-color: #555; }";

QString color_button_sheet(const QString& colour)
{
    return QStringLiteral("background-color: ") + colour +
        QStringLiteral("; border: 1px solid #555;");
}

// A stored value outside the control's range shows as the nearest bound; the
// bound is taken before narrowing, so huge stored numbers cannot wrap.
template <typename Control>
void show_stored_integer(Control* control, const ConfigManager& cfg, const std::string& key)
{
    const std::int64_t stored = cfg.get_int(key);
    const std::int64_t shown =
        std::clamp<std::int64_t>(stored, control->minimum(), control->maximum());
    control->setValue(static_cast<int>(shown));
}

} // namespace

SettingsDialog::SettingsDialog(ConfigManager& cfg, QWidget* parent)
    : QDialog(parent)
    , cfg(cfg)
{
    setWindowTitle(QStringLiteral("Korvel Settings"));
    resize(360, 520);
    setStyleSheet(QString::fromLatin1(DIALOG_STYLE));
    init_ui();
}

void SettingsDialog::init_ui()
{
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    tabs->addTab(build_modules_tab(), QStringLiteral("Modules"));
    tabs->addTab(build_design_tab(), QStringLiteral("Design"));
    tabs->addTab(build_colors_tab(), QStringLiteral("Colors"));
    layout->addWidget(tabs);
}

QWidget* SettingsDialog::build_modules_tab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    add_toggle(layout, QStringLiteral("CPU Monitor"), keys::SHOW_CPU, true);
    add_toggle(layout, QStringLiteral("RAM Monitor"), keys::SHOW_RAM, true);
    add_toggle(layout, QStringLiteral("Disk Usage (%1)").arg(QLatin1String(system_volume_name())),
               keys::SHOW_DISK, true);
    add_toggle(layout, QStringLiteral("Network Traffic"), keys::SHOW_NET, true);
    add_toggle(layout, QStringLiteral("Battery Status"), keys::SHOW_BAT, true);
    layout->addStretch();
    return page;
}

QWidget* SettingsDialog::build_design_tab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    build_level_combo();
    form->addRow(QStringLiteral("Window Level:"), level_combo);

    add_toggle(form, QStringLiteral("Enable Fake Glass"), keys::FAKE_GLASS);
    add_toggle(form, QStringLiteral("Lock Widget Position"), keys::LOCK_POSITION);

    opacity_slider = new QSlider(Qt::Horizontal);
    opacity_slider->setRange(0, 255);
    show_stored_integer(opacity_slider, cfg, keys::BG_OPACITY);
    connect(opacity_slider, &QSlider::valueChanged, this,
            [this](int value) { update_style_setting(keys::BG_OPACITY, value); });
    form->addRow(QStringLiteral("Tint / Opacity:"), opacity_slider);

    radius_spin = make_spin_box(keys::BORDER_RADIUS, 0, 40);
    connect(radius_spin, &QSpinBox::valueChanged, this,
            [this](int value) { update_style_setting(keys::BORDER_RADIUS, value); });
    form->addRow(QStringLiteral("Corner Radius:"), radius_spin);

    scale_spin = make_spin_box(keys::UI_SCALE, 70, 160, QStringLiteral("%"));
    connect(scale_spin, &QSpinBox::valueChanged, this,
            [this](int value) { update_layout_setting(keys::UI_SCALE, value); });
    form->addRow(QStringLiteral("Size Scale:"), scale_spin);

    return page;
}

void SettingsDialog::build_level_combo()
{
    level_combo = new QComboBox;
    level_combo->addItems({QStringLiteral("Pinned to Desktop (Bottom)"), QStringLiteral("Normal"),
                           QStringLiteral("Always on Top")});
    level_combo->setCurrentIndex(stored_level_index(cfg));
    connect(level_combo, &QComboBox::currentIndexChanged, this,
            &SettingsDialog::update_level_setting);
}

int SettingsDialog::stored_level_index(const ConfigManager& cfg)
{
    const std::optional<SettingValue> stored = cfg.get(keys::WINDOW_LEVEL);
    if (!stored || !stored->is_string())
        return 0;
    const std::optional<WindowLevel> level =
        parse_window_level(stored->get_ref<const std::string&>());
    for (std::size_t i = 0; level && i < LEVEL_ENTRIES.size(); ++i) {
        if (*level == LEVEL_ENTRIES[i])
            return static_cast<int>(i);
    }
    return 0;
}

QSpinBox* SettingsDialog::make_spin_box(const std::string& key, int minimum, int maximum,
                                        const QString& suffix)
{
    auto* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setSuffix(suffix);
    show_stored_integer(spin, cfg, key);
    return spin;
}

QWidget* SettingsDialog::build_colors_tab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    add_color_picker(form, QStringLiteral("Background Tint"), keys::BG_COLOR);
    add_color_picker(form, QStringLiteral("Text Color"), keys::TEXT_COLOR);

    // Sets the general colours apart from the module colours.
    auto* spacer = new QFrame;
    spacer->setFrameShape(QFrame::NoFrame);
    form->addRow(spacer);

    add_color_picker(form, QStringLiteral("CPU Color"), keys::CPU_COLOR);
    add_color_picker(form, QStringLiteral("RAM Color"), keys::RAM_COLOR);
    add_color_picker(form, QStringLiteral("Disk Color"), keys::DISK_COLOR);
    add_color_picker(form, QStringLiteral("Net Color"), keys::NET_COLOR);
    add_color_picker(form, QStringLiteral("Bat Color"), keys::BAT_COLOR);
    return page;
}

void SettingsDialog::add_toggle(QLayout* parent, const QString& text, const std::string& key,
                                bool is_layout)
{
    auto* box = new QCheckBox(text);
    box->setChecked(cfg.get_truth(key));
    connect(box, &QCheckBox::toggled, this, [this, key, is_layout](bool checked) {
        if (is_layout)
            update_layout_setting(key, checked);
        else
            update_style_setting(key, checked);
    });
    if (auto* form = qobject_cast<QFormLayout*>(parent))
        form->addRow(box);
    else
        parent->addWidget(box);
}

void SettingsDialog::add_color_picker(QFormLayout* layout, const QString& label,
                                      const std::string& key)
{
    auto* button = new QPushButton;
    button->setFixedSize(60, 25);
    button->setStyleSheet(color_button_style(key));
    connect(button, &QPushButton::clicked, this, [this, key, button] { pick_color(key, button); });
    layout->addRow(label, button);
}

QString SettingsDialog::color_button_style(const std::string& key) const
{
    // A stored value that is not a text has no colour to show.
    return color_button_sheet(QString::fromStdString(cfg.get_text(key)));
}

void SettingsDialog::pick_color(const std::string& key, QPushButton* btn)
{
    const QColor initial(QString::fromStdString(cfg.get_text(key)));
    const QColor chosen = QColorDialog::getColor(initial, this, QStringLiteral("Choose Color"));
    if (!chosen.isValid())
        return;
    cfg.set(key, chosen.name().toStdString());
    btn->setStyleSheet(color_button_style(key));
    emit style_updated();
}

void SettingsDialog::update_style_setting(const std::string& key, const SettingValue& value)
{
    cfg.set(key, value);
    emit style_updated();
}

void SettingsDialog::update_layout_setting(const std::string& key, const SettingValue& value)
{
    cfg.set(key, value);
    emit layout_updated();
}

void SettingsDialog::update_level_setting(int index)
{
    if (index < 0 || index >= static_cast<int>(LEVEL_ENTRIES.size()))
        return;
    cfg.set(keys::WINDOW_LEVEL, window_level_text(LEVEL_ENTRIES[static_cast<std::size_t>(index)]));
    emit level_updated();
}
