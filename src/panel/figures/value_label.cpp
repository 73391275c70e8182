#include "panel/figures/value_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

ValueLabel::ValueLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    // Set here rather than through QLabel's constructor: a text set there
    // makes the label's accessibility interface while the object is still a
    // plain QLabel, and Qt's cache loses track of that interface once a
    // ValueLabel's own is made and dropped, so it would outlive the label.
    // A figure is never rich text: as plain text, neither setText nor the
    // paint scans every new text for tags.
    setTextFormat(Qt::PlainText);
    setText(text);
}

bool ValueLabel::plain_text_without_frame() const
{
    const bool plain = textFormat() == Qt::PlainText ||
        (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && frameShape() == QFrame::NoFrame && frameWidth() == 0 && indent() <= 0 &&
        !wordWrap() && !buddy() && focusPolicy() == Qt::NoFocus && pixmap().isNull() &&
        !(textInteractionFlags() &
          (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable));
}

void ValueLabel::paintEvent(QPaintEvent* event)
{
    if (!plain_text_without_frame()) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel paints for plain text, less the frame.
    QPainter painter(this);
    const int inset = margin();
    const QRect text_rect = contentsRect().adjusted(inset, inset, -inset, -inset);
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, text_rect, flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}
