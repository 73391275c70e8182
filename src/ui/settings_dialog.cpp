#include "ui/settings_dialog.h"

#include "platform/autostart.h"
#include "platform/user_text.h"
#include "settings/readings.h"
#include "stats/module_table.h"
#include "ui/alerts_tab.h"
#include "ui/language.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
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

// A combo box sizes itself to its entries once, when first shown; a change
// of language may lengthen them after that.
void fit_to_entries(QComboBox* combo)
{
    const QComboBox::SizeAdjustPolicy policy = combo->sizeAdjustPolicy();
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizeAdjustPolicy(policy);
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
    picker->setWindowTitle(QCoreApplication::translate("SettingsDialog", "Choose Color"));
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
    follow_language([this] { setWindowTitle(tr("Korvel Settings")); });
    resize(360, 520);
    setStyleSheet(QString::fromLatin1(DIALOG_STYLE));
    init_ui();
    set_second_start_heard(false);
}

SettingsDialog::~SettingsDialog()
{
    // As QDialog's destructor would, a moment later.
    hide();
    let_style_sheet_style_forget(*this);
}

void SettingsDialog::follow_language(std::function<void()> apply)
{
    apply();
    retranslations.push_back(std::move(apply));
}

void SettingsDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (const std::function<void()>& apply : retranslations)
        apply();
    // Longer texts widen the open dialog as they would have made it wide
    // at its opening; shorter ones leave it as large as it is.
    if (QLayout* shown = layout())
        shown->activate();
    resize(size().expandedTo(sizeHint()));
}

// The row's label is the form's own, as addRow(text, field) makes it.
void SettingsDialog::add_row(QFormLayout* form, Text label, QWidget* field)
{
    form->addRow(label(), field);
    auto* shown = qobject_cast<QLabel*>(form->labelForField(field));
    follow_language([shown, label = std::move(label)] { shown->setText(label()); });
}

void SettingsDialog::init_ui()
{
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget;
    // Every tab shows in every language: a longer tab text widens the
    // dialog rather than hide tabs behind scroll arrows.
    tabs->setUsesScrollButtons(false);
    tabs->addTab(build_modules_tab(), QString());
    tabs->addTab(build_design_tab(), QString());
    tabs->addTab(build_colors_tab(), QString());
    tabs->addTab(build_alerts_tab(), QString());
    follow_language([tabs] {
        tabs->setTabText(0, tr("Modules"));
        tabs->setTabText(1, tr("Design"));
        tabs->setTabText(2, tr("Colors"));
        //: The tab of the levels at which figures alert.
        tabs->setTabText(3, tr("Alerts"));
    });
    layout->addWidget(tabs);
}

QWidget* SettingsDialog::build_modules_tab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (const ModuleDescriptor& module : module_table()) {
        QCheckBox* box = add_toggle(
            layout, [&module] { return toggle_label(module); }, module.visibility_key,
            ToggleEffect::RELAYOUT);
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
    auto* note = new QLabel;
    follow_language([box, note, english = *reason] {
        box->setToolTip(reason_text(english));
        note->setText(reason_text(english));
    });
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
    add_row(
        form, [] { return tr("Window Level:"); }, level_combo);

    add_toggle(
        form, [] { return tr("Enable Fake Glass"); }, SettingKey::FAKE_GLASS);
    add_toggle(
        form, [] { return tr("Lock Widget Position"); }, SettingKey::LOCK_POSITION);
    add_click_through_box(form);
    add_toggle(
        form, [] { return tr("Hide while a full-screen window is active"); },
        SettingKey::HIDE_FULLSCREEN, ToggleEffect::RELEVEL);
    // Read by the panel when a details card is about to open: nothing to
    // tell it now.
    add_toggle(
        form, [] { return tr("Show details on hover"); }, SettingKey::SHOW_DETAILS,
        ToggleEffect::NONE);
    add_autostart_box(form);

    opacity_slider = new QSlider(Qt::Horizontal);
    opacity_slider->setObjectName(QStringLiteral("opacity_slider"));
    show_stored_integer(opacity_slider, cfg, SettingKey::BG_OPACITY);
    connect(opacity_slider, &QSlider::valueChanged, this,
            [this](int value) { update_style_setting(SettingKey::BG_OPACITY, value); });
    //: The panel's backdrop: how strongly its tint colour covers what lies behind.
    add_row(
        form, [] { return tr("Tint / Opacity:"); }, opacity_slider);

    radius_spin = make_spin_box(SettingKey::BORDER_RADIUS);
    radius_spin->setObjectName(QStringLiteral("radius_spin"));
    connect(radius_spin, &QSpinBox::valueChanged, this,
            [this](int value) { update_style_setting(SettingKey::BORDER_RADIUS, value); });
    add_row(
        form, [] { return tr("Corner Radius:"); }, radius_spin);

    scale_spin = make_spin_box(SettingKey::UI_SCALE, QStringLiteral("%"));
    scale_spin->setObjectName(QStringLiteral("scale_spin"));
    connect(scale_spin, &QSpinBox::valueChanged, this,
            [this](int value) { update_layout_setting(SettingKey::UI_SCALE, value); });
    add_row(
        form, [] { return tr("Size Scale:"); }, scale_spin);

    build_language_combo();
    add_row(
        form, [] { return tr("Language:"); }, language_combo);

    return page;
}

void SettingsDialog::add_click_through_box(QFormLayout* form)
{
    click_through_box = add_toggle(
        form, [] { return tr("Let clicks pass through"); }, SettingKey::CLICK_THROUGH,
        ToggleEffect::RELEVEL);
    click_through_note = new QLabel;
    click_through_note->setObjectName(QStringLiteral("click_through_note"));
    //: Under "Let clicks pass through": the pill takes no clicks then, and starting Korvel again
    //: from the system's menu opens these settings.
    follow_language([note = click_through_note] {
        note->setText(tr("To reach Korvel again, start it again from the menu"));
    });
    click_through_reason = new QLabel;
    click_through_reason->setObjectName(QStringLiteral("click_through_reason"));
    follow_language([reason = click_through_reason] {
        reason->setText(
            tr("Not available: starting Korvel again would not bring this panel back."));
    });
    for (QLabel* note : {click_through_note, click_through_reason}) {
        note->setWordWrap(true);
        note->setIndent(REASON_INDENT);
        note->setStyleSheet(QString::fromLatin1(REASON_STYLE));
        form->addRow(note);
    }
}

// Without a way back, a pill that lets every click through could never be
// reached again, so the box is not offered.
void SettingsDialog::set_second_start_heard(bool heard)
{
    click_through_box->setEnabled(heard);
    click_through_note->setVisible(heard);
    click_through_reason->setVisible(!heard);
}

void SettingsDialog::add_autostart_box(QFormLayout* form)
{
    if (!autostart)
        return;
    auto* box = new QCheckBox;
    box->setObjectName(QStringLiteral("autostart"));
    follow_language([box] { box->setText(tr("Start Korvel when I sign in")); });
    const AutostartState state = autostart->state();
    box->setChecked(state == AutostartState::ON);
    form->addRow(box);

    const QString dir = QDir::toNativeSeparators(QString::fromStdString(autostart->working_dir()));
    auto* where = new QLabel;
    where->setObjectName(QStringLiteral("autostart_dir"));
    //: Under "Start Korvel when I sign in": the folder the panel starts in, and keeps its
    //: settings file in.
    follow_language([where, dir] { where->setText(tr("Starts in %1").arg(dir)); });
    auto* message = new QLabel;
    message->setObjectName(QStringLiteral("autostart_message"));
    for (QLabel* note : {where, message}) {
        note->setWordWrap(true);
        note->setIndent(REASON_INDENT);
        note->setStyleSheet(QString::fromLatin1(REASON_STYLE));
        form->addRow(note);
    }
    if (state == AutostartState::SOMEONE_ELSES)
        show_autostart_message(message, [] {
            return tr("Another program or copy of Korvel starts at sign-in under this name; it "
                      "is left as it is.");
        });
    else
        show_autostart_message(message, Text());
    follow_language([this, message] {
        if (autostart_message_text)
            message->setText(autostart_message_text());
    });
    connect(box, &QCheckBox::toggled, this,
            [this, box, message](bool on) { switch_autostart(box, message, on); });
}

// A change that fails leaves the box as it was and says why.
void SettingsDialog::switch_autostart(QCheckBox* box, QLabel* message, bool on)
{
    const std::optional<UserMessage> failure = on ? autostart->turn_on() : autostart->turn_off();
    if (!failure)
        show_autostart_message(message, Text());
    else
        show_autostart_message(message, [said = *failure] {
            const QString pattern = QCoreApplication::translate("Autostart", said.text);
            return QString::fromStdString(filled_in(pattern.toStdString(), said.arguments));
        });
    if (failure) {
        const QSignalBlocker quiet(box);
        box->setChecked(!on);
    }
}

void SettingsDialog::show_autostart_message(QLabel* message, Text text)
{
    autostart_message_text = std::move(text);
    message->setText(autostart_message_text ? autostart_message_text() : QString());
    message->setVisible(!message->text().isEmpty());
}

void SettingsDialog::build_level_combo()
{
    level_combo = new QComboBox;
    level_combo->setObjectName(QStringLiteral("level_combo"));
    level_combo->addItems({QString(), QString(), QString()});
    follow_language([combo = level_combo] {
        //: The window level that keeps the panel below every window, on the desktop.
        combo->setItemText(0, tr("Pinned to Desktop (Bottom)"));
        //: The window level of an ordinary window.
        combo->setItemText(1, tr("Normal"));
        //: The window level that keeps the panel above every other window.
        combo->setItemText(2, tr("Always on Top"));
        fit_to_entries(combo);
    });
    level_combo->setCurrentIndex(stored_level_index(stored_window_level(cfg)));
    connect(level_combo, &QComboBox::currentIndexChanged, this,
            &SettingsDialog::update_level_setting);
}

// "System default" first, then each shipped language in its own name,
// which no change of language translates.
void SettingsDialog::build_language_combo()
{
    language_combo = new QComboBox;
    language_combo->setObjectName(QStringLiteral("language_combo"));
    language_combo->addItem(QString());
    const std::string stored = stored_language(cfg);
    int current = 0;
    for (const ShippedLanguage& language : shipped_languages()) {
        language_combo->addItem(QString::fromUtf8(language.own_name));
        if (stored == language.code)
            current = language_combo->count() - 1;
    }
    follow_language([combo = language_combo] {
        //: The Language combo's first entry: the language the system asks for.
        combo->setItemText(0, tr("System default"));
        fit_to_entries(combo);
    });
    language_combo->setCurrentIndex(current);
    connect(language_combo, &QComboBox::currentIndexChanged, this,
            &SettingsDialog::update_language_setting);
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
    add_color_picker(
        form, [] { return tr("Background Tint"); }, SettingKey::BG_COLOR);
    add_color_picker(
        form, [] { return tr("Text Color"); }, SettingKey::TEXT_COLOR);

    // Sets the general colours apart from the module colours.
    auto* spacer = new QFrame;
    spacer->setFrameShape(QFrame::NoFrame);
    form->addRow(spacer);

    for (const ModuleDescriptor& module : module_table())
        add_color_picker(
            form, [&module] { return colour_label(module); }, module.color_key);
    return page;
}

QWidget* SettingsDialog::build_alerts_tab()
{
    auto* tab = new AlertsTab(cfg);
    connect(tab, &AlertsTab::alerts_updated, this, &SettingsDialog::alerts_updated);
    // Its choice restyles the panel, as the other colours' does.
    add_color_picker(
        tab->lower_rows(), [] { return tr("Alert Color"); }, SettingKey::ALERT_COLOR);
    return tab;
}

QCheckBox* SettingsDialog::add_toggle(QLayout* parent, Text text, SettingKey key,
                                      ToggleEffect effect)
{
    auto* box = new QCheckBox;
    box->setObjectName(object_name_of(key));
    follow_language([box, text = std::move(text)] { box->setText(text()); });
    box->setChecked(is_on(cfg, key));
    connect(box, &QCheckBox::toggled, this, [this, key, effect](bool checked) {
        switch (effect) {
        case ToggleEffect::RELAYOUT:
            update_layout_setting(key, checked);
            break;
        case ToggleEffect::RESTYLE:
            update_style_setting(key, checked);
            break;
        case ToggleEffect::RELEVEL:
            cfg.set(key, checked);
            emit level_updated();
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

void SettingsDialog::add_color_picker(QFormLayout* layout, Text label, SettingKey key)
{
    auto* button = new QPushButton;
    button->setObjectName(object_name_of(key));
    button->setFixedSize(60, 25);
    button->setStyleSheet(color_button_style(key));
    connect(button, &QPushButton::clicked, this, [this, key, button] { pick_color(key, button); });
    add_row(layout, std::move(label), button);
}

QString SettingsDialog::color_button_style(SettingKey key) const
{
    // A stored value that is not a text has no colour to show.
    return color_button_sheet(QString::fromStdString(text_setting(cfg, key)));
}

void SettingsDialog::pick_color(SettingKey key, QPushButton* btn)
{
    // Any colour name Qt knows starts the choice where the panel shows it.
    const QColor initial(QString::fromStdString(text_setting(cfg, key)));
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

void SettingsDialog::update_language_setting(int index)
{
    const auto& languages = shipped_languages();
    if (index < 0 || index > static_cast<int>(languages.size()))
        return;
    const std::string code = index == 0 ? std::string() : languages[index - 1].code;
    cfg.set(SettingKey::LANGUAGE, code);
    use_language(code);
}
