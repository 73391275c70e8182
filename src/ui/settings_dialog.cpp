#include "ui/settings_dialog.h"

#include "platform/autostart.h"
#include "settings/readings.h"
#include "stats/module_table.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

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

// A note under a module's check box: indented past the box's indicator,
// smaller, and still 7:1 on the dialog's background.
constexpr int REASON_INDENT = 28;
const char* const REASON_STYLE = "color: #aaa; font-size: 12px;";

QString color_button_sheet(const QString& colour)
{
    return QStringLiteral("background-color: ") + colour +
        QStringLiteral("; border: 1px solid #555;");
}

// The control's range is the setting's; a stored value outside it shows as
// the nearest bound.
template <typename Control>
void show_stored_integer(Control* control, const ConfigManager& cfg, SettingKey key)
{
    const IntegerRange range = *setting_row(key).range;
    control->setRange(static_cast<int>(range.minimum), static_cast<int>(range.maximum));
    control->setValue(static_cast<int>(bounded_setting(cfg, key)));
}

QString object_name_of(SettingKey key)
{
    return QString::fromLatin1(setting_row(key).name);
}

// The level combo's entry for a stored level: its first one for a value
// that names none.
int stored_level_index(std::optional<WindowLevel> level)
{
    for (std::size_t i = 0; level && i < LEVEL_ENTRIES.size(); ++i) {
        if (*level == LEVEL_ENTRIES[i])
            return static_cast<int>(i);
    }
    return 0;
}

// Qt's style sheet style keeps what it works out for a widget until the
// widget's destroyed() tells it to forget, and it listens for that only on
// widgets it styles itself. Those it leaves to their container (a spin
// box's line edit, a combo box's popup and its list's viewport) stay in its
// caches, by address, for as long as the program runs: some 1.2 KiB an
// opening of this dialog. Given a style sheet of their own, which holds no
// rule, they are styled widgets too and forgotten when they go. Run on a
// hidden window only: the widgets are polished afresh.
void let_style_sheet_style_forget(QWidget& window)
{
    const QList<QWidget*> found = window.findChildren<QWidget*>();
    // A restyled widget might take down one of its own parts.
    for (const QPointer<QWidget>& widget : QList<QPointer<QWidget>>(found.cbegin(), found.cend())) {
        if (!widget || widget->testAttribute(Qt::WA_StyleSheet))
            continue;
        widget->setStyleSheet(QStringLiteral("/* no rules */"));
        widget->ensurePolished();
    }
}

// QColorDialog::getColor's own steps, with the picker's widgets let go of
// as the dialog's are. Invalid when cancelled.
QColor choose_colour(const QColor& initial, QWidget* parent)
{
    // QPointer because the parent owns the picker too and may have taken it
    // down when the run returns.
    QPointer<QColorDialog> picker = new QColorDialog(parent);
    picker->setWindowTitle(QStringLiteral("Choose Color"));
    picker->setOptions({});
    picker->setCurrentColor(initial);
    picker->exec();
    if (!picker)
        return {};
    const QColor chosen = picker->selectedColor();
    let_style_sheet_style_forget(*picker);
    delete picker.data();
    return chosen;
}

} // namespace

SettingsDialog::SettingsDialog(ConfigManager& cfg, UnavailableReason why_unavailable,
                               std::unique_ptr<Autostart> autostart, QWidget* parent)
    : QDialog(parent)
    , cfg(cfg)
    , why_unavailable(std::move(why_unavailable))
    , autostart(std::move(autostart))
{
    setWindowTitle(QStringLiteral("Korvel Settings"));
    resize(360, 520);
    setStyleSheet(QString::fromLatin1(DIALOG_STYLE));
    init_ui();
}

SettingsDialog::~SettingsDialog()
{
    // As QDialog's destructor would, a moment later.
    hide();
    let_style_sheet_style_forget(*this);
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
    for (const ModuleDescriptor& module : module_table()) {
        QCheckBox* box = add_toggle(layout, QString::fromStdString(module.toggle_text),
                                    module.visibility_key, ToggleEffect::RELAYOUT);
        add_unavailable_reason(layout, module, box);
    }
    layout->addStretch();
    return page;
}

void SettingsDialog::add_unavailable_reason(QLayout* parent, const ModuleDescriptor& module,
                                            QCheckBox* box)
{
    const std::optional<QString> reason = why_unavailable ? why_unavailable(module) : std::nullopt;
    if (!reason || reason->isEmpty())
        return;
    // The box stays usable: a module switched on where it has no figure
    // must be as easy to switch off.
    box->setToolTip(*reason);
    auto* note = new QLabel(*reason);
    note->setObjectName(QString::fromLatin1(module.key) + QStringLiteral("_reason"));
    note->setWordWrap(true);
    note->setIndent(REASON_INDENT);
    note->setStyleSheet(QString::fromLatin1(REASON_STYLE));
    parent->addWidget(note);
}

QWidget* SettingsDialog::build_design_tab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    build_level_combo();
    form->addRow(QStringLiteral("Window Level:"), level_combo);

    add_toggle(form, QStringLiteral("Enable Fake Glass"), SettingKey::FAKE_GLASS);
    add_toggle(form, QStringLiteral("Lock Widget Position"), SettingKey::LOCK_POSITION);
    // Read by the panel when a details card is about to open: nothing to
    // tell it now.
    add_toggle(form, QStringLiteral("Show details on hover"), SettingKey::SHOW_DETAILS,
               ToggleEffect::NONE);
    add_autostart_box(form);

    opacity_slider = new QSlider(Qt::Horizontal);
    opacity_slider->setObjectName(QStringLiteral("opacity_slider"));
    show_stored_integer(opacity_slider, cfg, SettingKey::BG_OPACITY);
    connect(opacity_slider, &QSlider::valueChanged, this,
            [this](int value) { update_style_setting(SettingKey::BG_OPACITY, value); });
    form->addRow(QStringLiteral("Tint / Opacity:"), opacity_slider);

    radius_spin = make_spin_box(SettingKey::BORDER_RADIUS);
    radius_spin->setObjectName(QStringLiteral("radius_spin"));
    connect(radius_spin, &QSpinBox::valueChanged, this,
            [this](int value) { update_style_setting(SettingKey::BORDER_RADIUS, value); });
    form->addRow(QStringLiteral("Corner Radius:"), radius_spin);

    scale_spin = make_spin_box(SettingKey::UI_SCALE, QStringLiteral("%"));
    scale_spin->setObjectName(QStringLiteral("scale_spin"));
    connect(scale_spin, &QSpinBox::valueChanged, this,
            [this](int value) { update_layout_setting(SettingKey::UI_SCALE, value); });
    form->addRow(QStringLiteral("Size Scale:"), scale_spin);

    return page;
}

void SettingsDialog::add_autostart_box(QFormLayout* form)
{
    if (!autostart)
        return;
    auto* box = new QCheckBox(QStringLiteral("Start Korvel when I sign in"));
    box->setObjectName(QStringLiteral("autostart"));
    const AutostartState state = autostart->state();
    box->setChecked(state == AutostartState::ON);
    form->addRow(box);

    const QString dir = QDir::toNativeSeparators(QString::fromStdString(autostart->working_dir()));
    auto* where = new QLabel(QStringLiteral("Starts in %1").arg(dir));
    where->setObjectName(QStringLiteral("autostart_dir"));
    auto* message = new QLabel;
    message->setObjectName(QStringLiteral("autostart_message"));
    for (QLabel* note : {where, message}) {
        note->setWordWrap(true);
        note->setIndent(REASON_INDENT);
        note->setStyleSheet(QString::fromLatin1(REASON_STYLE));
        form->addRow(note);
    }
    message->setText(state == AutostartState::SOMEONE_ELSES
                         ? QStringLiteral("Another program or copy of Korvel starts at sign-in "
                                          "under this name; it is left as it is.")
                         : QString());
    message->setVisible(!message->text().isEmpty());
    connect(box, &QCheckBox::toggled, this,
            [this, box, message](bool on) { switch_autostart(box, message, on); });
}

// A change that fails leaves the box as it was and says why.
void SettingsDialog::switch_autostart(QCheckBox* box, QLabel* message, bool on)
{
    const std::optional<std::string> failure = on ? autostart->turn_on() : autostart->turn_off();
    message->setText(failure ? QString::fromStdString(*failure) : QString());
    message->setVisible(failure.has_value());
    if (failure) {
        const QSignalBlocker quiet(box);
        box->setChecked(!on);
    }
}

void SettingsDialog::build_level_combo()
{
    level_combo = new QComboBox;
    level_combo->setObjectName(QStringLiteral("level_combo"));
    level_combo->addItems({QStringLiteral("Pinned to Desktop (Bottom)"), QStringLiteral("Normal"),
                           QStringLiteral("Always on Top")});
    level_combo->setCurrentIndex(stored_level_index(stored_window_level(cfg)));
    connect(level_combo, &QComboBox::currentIndexChanged, this,
            &SettingsDialog::update_level_setting);
}

QSpinBox* SettingsDialog::make_spin_box(SettingKey key, const QString& suffix)
{
    auto* spin = new QSpinBox;
    spin->setSuffix(suffix);
    show_stored_integer(spin, cfg, key);
    return spin;
}

QWidget* SettingsDialog::build_colors_tab()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    add_color_picker(form, QStringLiteral("Background Tint"), SettingKey::BG_COLOR);
    add_color_picker(form, QStringLiteral("Text Color"), SettingKey::TEXT_COLOR);

    // Sets the general colours apart from the module colours.
    auto* spacer = new QFrame;
    spacer->setFrameShape(QFrame::NoFrame);
    form->addRow(spacer);

    for (const ModuleDescriptor& module : module_table())
        add_color_picker(form, QString::fromLatin1(module.color_text), module.color_key);
    return page;
}

QCheckBox* SettingsDialog::add_toggle(QLayout* parent, const QString& text, SettingKey key,
                                      ToggleEffect effect)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(object_name_of(key));
    box->setChecked(is_on(cfg, key));
    connect(box, &QCheckBox::toggled, this, [this, key, effect](bool checked) {
        switch (effect) {
        case ToggleEffect::RELAYOUT:
            update_layout_setting(key, checked);
            break;
        case ToggleEffect::RESTYLE:
            update_style_setting(key, checked);
            break;
        case ToggleEffect::NONE:
            cfg.set(key, checked);
            break;
        }
    });
    if (auto* form = qobject_cast<QFormLayout*>(parent))
        form->addRow(box);
    else
        parent->addWidget(box);
    return box;
}

void SettingsDialog::add_color_picker(QFormLayout* layout, const QString& label, SettingKey key)
{
    auto* button = new QPushButton;
    button->setObjectName(object_name_of(key));
    button->setFixedSize(60, 25);
    button->setStyleSheet(color_button_style(key));
    connect(button, &QPushButton::clicked, this, [this, key, button] { pick_color(key, button); });
    layout->addRow(label, button);
}

QString SettingsDialog::color_button_style(SettingKey key) const
{
    // A stored value that is not a text has no colour to show.
    return color_button_sheet(QString::fromStdString(colour_text(cfg, key)));
}

void SettingsDialog::pick_color(SettingKey key, QPushButton* btn)
{
    // Any colour name Qt knows starts the choice where the panel shows it.
    const QColor initial(QString::fromStdString(colour_text(cfg, key)));
    const QColor chosen = choose_colour(initial, this);
    if (!chosen.isValid())
        return;
    cfg.set(key, chosen.name().toStdString());
    btn->setStyleSheet(color_button_style(key));
    emit style_updated();
}

void SettingsDialog::update_style_setting(SettingKey key, const SettingValue& value)
{
    cfg.set(key, value);
    emit style_updated();
}

void SettingsDialog::update_layout_setting(SettingKey key, const SettingValue& value)
{
    cfg.set(key, value);
    emit layout_updated();
}

void SettingsDialog::update_level_setting(int index)
{
    if (index < 0 || index >= static_cast<int>(LEVEL_ENTRIES.size()))
        return;
    cfg.set(SettingKey::WINDOW_LEVEL,
            window_level_text(LEVEL_ENTRIES[static_cast<std::size_t>(index)]));
    emit level_updated();
}
