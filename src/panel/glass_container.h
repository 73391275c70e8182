#pragma once

#include <QColor>
#include <QFrame>

#include <string>

class ConfigManager;

// "#rrggbb" (blanks and one "#" optional) as a colour with the given alpha;
// anything else gives (10, 10, 10).
QColor hex_to_qcolor(const std::string& text, int alpha = 255);

// The panel's backdrop: a rounded, tinted pill painted by hand.
class GlassContainer : public QFrame {
    Q_OBJECT

public:
    explicit GlassContainer(ConfigManager& cfg, QWidget* parent = nullptr);

    ConfigManager& cfg;

protected:
    void paintEvent(QPaintEvent* event) override;
};
