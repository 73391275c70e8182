#pragma once

#include "settings/config_manager.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Autostart;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLayout;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;
struct ModuleDescriptor;

// Edits the panel's settings in place: every change is stored at once and
// then announced by one signal, so the panel follows while the dialog is
// still open. There is nothing to confirm or undo.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Its controls carry object names: "level_combo", "opacity_slider",
    // "radius_spin", "scale_spin", "language_combo"; each check box and colour button its
    // setting's key ("show_cpu", "cpu_color"). A module that has no figure
    // on this machine says why under its check box, in a label named after
    // the module ("temp_reason"); `why_unavailable` tells. The box
    // "autostart" shows and changes whether the system starts the panel at
    // sign-in, with the directory it starts in ("autostart_dir") and what
    // went wrong where a change failed ("autostart_message"); without an
    // `autostart` there is no such box. Its texts follow a change of
    // language while it is open. The box "click_through" is refused, with
    // the reason under it ("click_through_reason"), until
    // set_second_start_heard(true); while it is usable, the note
    // "click_through_note" under it says how to reach the panel again.
    using UnavailableReason = std::function<std::optional<QString>(const ModuleDescriptor&)>;
    SettingsDialog(ConfigManager& cfg, UnavailableReason why_unavailable,
                   std::unique_ptr<Autostart> autostart, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Whether starting the program again reaches the panel, which is the way
    // back to it once clicks pass through it.
    void set_second_start_heard(bool heard);

signals:
    void style_updated();
    void layout_updated();
    void level_updated();
    void alerts_updated();

protected:
    void changeEvent(QEvent* event) override;

private:
    // A text in the user's language, asked for afresh at each change of it.
    using Text = std::function<QString()>;
    // Runs `apply` now and again whenever the language changes.
    void follow_language(std::function<void()> apply);
    void add_row(QFormLayout* form, Text label, QWidget* field);
    void show_autostart_message(QLabel* message, Text text);

    void init_ui();
    QWidget* build_modules_tab();
    QWidget* build_design_tab();
    QWidget* build_colors_tab();
    QWidget* build_alerts_tab();
    void build_level_combo();
    void build_language_combo();
    void add_autostart_box(QFormLayout* form);
    void add_click_through_box(QFormLayout* form);
    void switch_autostart(QCheckBox* box, QLabel* message, bool on);
    QSpinBox* make_spin_box(SettingKey key, const QString& suffix = QString());

    // What the panel must do when a check box changes its setting.
    enum class ToggleEffect { RESTYLE, RELAYOUT, RELEVEL, NONE };
    QCheckBox* add_toggle(QLayout* parent, Text text, SettingKey key,
                          ToggleEffect effect = ToggleEffect::RESTYLE);
    void add_unavailable_reason(QLayout* parent, const ModuleDescriptor& module, QCheckBox* box);
    void add_color_picker(QFormLayout* layout, Text label, SettingKey key);
    void pick_color(SettingKey key, QPushButton* btn);
    QString color_button_style(SettingKey key) const;

    void update_style_setting(SettingKey key, const SettingValue& value);
    void update_layout_setting(SettingKey key, const SettingValue& value);
    void update_level_setting(int index);
    void update_language_setting(int index);

    ConfigManager& cfg;
    UnavailableReason why_unavailable;
    std::unique_ptr<Autostart> autostart;
    QComboBox* level_combo = nullptr;
    QSlider* opacity_slider = nullptr;
    QSpinBox* radius_spin = nullptr;
    QSpinBox* scale_spin = nullptr;
    QComboBox* language_combo = nullptr;
    QCheckBox* click_through_box = nullptr;
    QLabel* click_through_note = nullptr;
    QLabel* click_through_reason = nullptr;
    std::vector<std::function<void()>> retranslations;
    Text autostart_message_text;
};
