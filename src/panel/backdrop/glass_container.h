#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>

#include <string>

class ConfigManager;
class QPainter;

// "#rrggbb" (blanks and one "#" optional) as a colour with the given alpha;
// anything else gives (10, 10, 10).
QColor hex_to_qcolor(const std::string& text, int alpha = 255);

// What the backdrop looks like, from the four settings it reads.
struct BackdropLook {
    int radius = 0;
    QColor base;
    bool glass = false;

    bool operator==(const BackdropLook& other) const
    {
        return radius == other.radius && base == other.base && glass == other.glass;
    }
    bool operator!=(const BackdropLook& other) const { return !(*this == other); }
};

// Paints the pill filling `size`: the tinted fill (a gradient with a
// highlight band for glass, flat otherwise) and its hairline border.
void paint_backdrop(QPainter& painter, const QSizeF& size, const BackdropLook& look);

// The panel's backdrop: a rounded, tinted pill painted by hand.
class GlassContainer : public QFrame {
    Q_OBJECT

public:
    explicit GlassContainer(ConfigManager& cfg, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BackdropLook current_look() const;

    ConfigManager& cfg;

    // The pill as last painted: a tick repaints only the few pixels under
    // the figures that changed, and copying them from here costs far less
    // than filling, clipping and stroking the antialiased paths again.
    QImage painted;
    BackdropLook painted_look;
};
