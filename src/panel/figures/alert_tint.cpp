#include "panel/figures/alert_tint.h"

#include <QEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char ALERT_PROPERTY[] = "korvel_alert_side";
const QString TINT_NAME = QStringLiteral("AlertTint");
// Strong enough to tell at a glance over any backdrop, light enough that
// the block's white text keeps reading over it.
constexpr int FILL_ALPHA = 110;
constexpr int FRAME_ALPHA = 230;

// Lies under the block's title, value and bar, as large as the block, and
// lets every pointer event through to the block (its card and tooltip).
class AlertTint final : public QWidget {
public:
    explicit AlertTint(QWidget& block)
        : QWidget(&block)
    {
        setObjectName(TINT_NAME);
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setGeometry(block.rect());
        block.installEventFilter(this);
        lower();
    }

    void set_colour(const QColor& chosen)
    {
        if (chosen == colour)
            return;
        colour = chosen;
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QColor fill = colour;
        fill.setAlpha(FILL_ALPHA);
        QColor frame = colour;
        frame.setAlpha(FRAME_ALPHA);
        painter.setPen(QPen(frame, 1.5));
        painter.setBrush(fill);
        const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
        const qreal radius = area.height() / 5;
        painter.drawRoundedRect(area, radius, radius);
    }

private:
    QColor colour;
};

// Only a tint carries its name among a block's children.
AlertTint* tint_of(QWidget& block)
{
    return static_cast<AlertTint*>(
        block.findChild<QWidget*>(TINT_NAME, Qt::FindDirectChildrenOnly));
}

} // namespace

std::optional<AlertSide> block_alert(const QWidget& block)
{
    const QVariant side = block.property(ALERT_PROPERTY);
    if (!side.isValid())
        return std::nullopt;
    return side.toInt() == static_cast<int>(AlertSide::LOW) ? AlertSide::LOW : AlertSide::HIGH;
}

void show_block_alert(QWidget& block, std::optional<AlertSide> side, const QColor& colour)
{
    AlertTint* tint = tint_of(block);
    if (side && !tint)
        tint = new AlertTint(block);
    if (tint) {
        tint->set_colour(colour);
        tint->setVisible(side.has_value());
    }
    if (block_alert(block) != side)
        block.setProperty(ALERT_PROPERTY, side ? QVariant(static_cast<int>(*side)) : QVariant());
}
