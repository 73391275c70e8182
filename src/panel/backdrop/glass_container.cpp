#include "panel/backdrop/glass_container.h"

#include "panel/backdrop/kept_pixels.h"
#include "settings/config_manager.h"
#include "settings/readings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <optional>

namespace {

QPainterPath rounded_rect_path(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The upper 45 % of the outline, one pixel inside it, with a sheen of white.
void paint_highlight(QPainter& painter, const QPainterPath& outline_path, const QRectF& outline,
                     int radius)
{
    painter.save();
    painter.setClipPath(outline_path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 22));
    const QRectF band = outline.adjusted(1.0, 1.0, -1.0, -(outline.height() * 0.55));
    painter.drawPath(rounded_rect_path(band, std::max(0, radius - 2)));
    painter.restore();
}

} // namespace

GlassContainer::GlassContainer(ConfigManager& cfg, QWidget* parent)
    : QFrame(parent)
    , cfg(cfg)
{
    setObjectName(QStringLiteral("MainWidget"));
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAutoFillBackground(false);
}

QColor hex_to_qcolor(const std::string& text, int alpha)
{
    const Rgb tint = tint_colour(text);
    return QColor(tint.red, tint.green, tint.blue, std::clamp(alpha, 0, 255));
}

BackdropLook GlassContainer::current_look() const
{
    BackdropLook look;
    look.radius = backdrop_radius(cfg);
    look.base = hex_to_qcolor(text_setting(cfg, SettingKey::BG_COLOR), backdrop_alpha(cfg));
    look.glass = is_on(cfg, SettingKey::FAKE_GLASS);
    return look;
}

void paint_backdrop(QPainter& painter, const QSizeF& size, const BackdropLook& look)
{
    // Half a pixel in, so that the one-pixel border falls on whole pixels.
    const QRectF outline = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline_path = rounded_rect_path(outline, look.radius);

    if (look.glass) {
        QLinearGradient gradient(outline.topLeft(), outline.bottomLeft());
        gradient.setColorAt(0.0, look.base.lighter(125));
        gradient.setColorAt(1.0, look.base.darker(135));
        painter.fillPath(outline_path, gradient);
        paint_highlight(painter, outline_path, outline, look.radius);
    } else {
        painter.fillPath(outline_path, look.base);
    }

    QPen border(QColor(255, 255, 255, look.glass ? 18 : 14));
    border.setWidthF(1.0);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline_path);
}

void GlassContainer::paintEvent(QPaintEvent* event)
{
    // The settings are read at every paint, so a change shows at once.
    const BackdropLook look = current_look();
    QPainter painter(this);
    const std::optional<int> ratio = whole_pixel_ratio(painter.deviceTransform());
    if (!ratio) {
        paint_backdrop(painter, size(), look);
    } else {
        const QSize pixels = size() * *ratio;
        if (painted.size() != pixels || painted_look != look) {
            painted = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(*ratio);
            painted.fill(Qt::transparent);
            QPainter image_painter(&painted);
            paint_backdrop(image_painter, size(), look);
            painted_look = look;
        }
        // Each rectangle with a clip of its own: a plain rectangle lets the
        // copy take the raster engine's straight path instead of clipping
        // every line to the whole region.
        for (const QRect& rect : event->region()) {
            painter.setClipRect(rect);
            painter.drawImage(rect, painted, QRect(rect.topLeft() * *ratio, rect.size() * *ratio));
        }
    }
    painter.end();

    // The frame's own painting, when there is a frame to paint: without one
    // it draws nothing, yet the style sheet style looks up its rules for it.
    if (frameShape() != QFrame::NoFrame || frameWidth() != 0)
        QFrame::paintEvent(event);
}
