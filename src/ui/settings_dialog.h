#pragma once

#include "settings/config_manager.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QFormLayout;
class QLayout;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// Edits the panel's settings in place: every change is stored at once and
// then announced by one signal, so the panel follows while the dialog is
// still open. There is nothing to confirm or undo.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Its controls carry object names: "level_combo", "opacity_slider",
    // "radius_spin", "scale_spin"; each check box and colour button its
    // setting's key ("show_cpu", "cpu_color").
    explicit SettingsDialog(ConfigManager& cfg, QWidget* parent = nullptr);

signals:
    void style_updated();
    void layout_updated();
    void level_updated();

private:
    void init_ui();
    QWidget* build_modules_tab();
    QWidget* build_design_tab();
    QWidget* build_colors_tab();
    void build_level_combo();
    QSpinBox* make_spin_box(SettingKey key, const QString& suffix = QString());

    void add_toggle(QLayout* parent, const QString& text, SettingKey key, bool is_layout = false);
    void add_color_picker(QFormLayout* layout, const QString& label, SettingKey key);
    void pick_color(SettingKey key, QPushButton* btn);
    QString color_button_style(SettingKey key) const;

    void update_style_setting(SettingKey key, const SettingValue& value);
    void update_layout_setting(SettingKey key, const SettingValue& value);
    void update_level_setting(int index);

    ConfigManager& cfg;
    QComboBox* level_combo = nullptr;
    QSlider* opacity_slider = nullptr;
    QSpinBox* radius_spin = nullptr;
    QSpinBox* scale_spin = nullptr;
};
