#pragma once

#include "settings/config_manager.h"

#include <QDialog>
#include <QString>

#include <string>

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
    explicit SettingsDialog(ConfigManager& cfg, QWidget* parent = nullptr);

    void init_ui();
    void add_toggle(QLayout* parent, const QString& text, const std::string& key,
                    bool is_layout = false);
    void add_color_picker(QFormLayout* layout, const QString& label, const std::string& key);
    void pick_color(const std::string& key, QPushButton* btn);

    void update_style_setting(const std::string& key, const SettingValue& value);
    void update_layout_setting(const std::string& key, const SettingValue& value);
    void update_level_setting(int index);

    // The level combo's entry for the stored window level: its first one
    // for anything but the three level texts.
    static int stored_level_index(const ConfigManager& cfg);

    ConfigManager& cfg;
    QComboBox* level_combo = nullptr;
    QSlider* opacity_slider = nullptr;
    QSpinBox* radius_spin = nullptr;
    QSpinBox* scale_spin = nullptr;

signals:
    void style_updated();
    void layout_updated();
    void level_updated();

private:
    QWidget* build_modules_tab();
    QWidget* build_design_tab();
    QWidget* build_colors_tab();
    void build_level_combo();
    QSpinBox* make_spin_box(const std::string& key, int minimum, int maximum,
                            const QString& suffix = QString());
    QString color_button_style(const std::string& key) const;
};
