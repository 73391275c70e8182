#include "panel/figures/figure_bar.h"

#include "panel/backdrop/kept_pixels.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

bool same_column(const QImage& image, int a, int b)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (line[a] != line[b])
            return false;
    }
    return true;
}

// Copies the columns [from, from + count) of `source` to `to` in `target`.
void copy_columns(const QImage& source, int from, int count, QImage& target, int to)
{
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        std::memcpy(out + to, in + from, static_cast<std::size_t>(count) * sizeof(QRgb));
    }
}

bool is_colour_text_char(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '#' ||
        u == '-' || c.isSpace();
}

bool is_whole_number(QStringView text)
{
    return !text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether the sheet is the row's chunk rule, "QProgressBar::chunk {
// background-color: {colour}; border-radius: {radius}px; }", with a colour
// text of words, "#" and digits alone. Such a text fills the chunk with one
// colour or leaves it empty, and then the kept layers give the style's very
// pixels. Any other fill (a gradient, a border written into the colour
// text) comes out a shade off in places when composited from layers.
bool fills_with_one_colour(const QString& sheet)
{
    const QLatin1String head("QProgressBar::chunk { background-color: ");
    const QLatin1String middle("; border-radius: ");
    const QLatin1String tail("px; }");
    const qsizetype cut = sheet.indexOf(middle);
    if (!sheet.startsWith(head) || cut < head.size() || !sheet.endsWith(tail))
        return false;
    const QStringView colour = QStringView(sheet).mid(head.size(), cut - head.size());
    const qsizetype radius_at = cut + middle.size();
    const QStringView radius =
        QStringView(sheet).mid(radius_at, sheet.size() - tail.size() - radius_at);
    return std::all_of(colour.begin(), colour.end(), is_colour_text_char) &&
        is_whole_number(radius);
}

} // namespace

FigureBar::FigureBar(QWidget* parent)
    : QProgressBar(parent)
{
}

void FigureBar::initStyleOption(QStyleOptionProgressBar* option) const
{
    if (isTextVisible()) {
        QProgressBar::initStyleOption(option);
        return;
    }
    option->initFrom(this);
    if (orientation() == Qt::Horizontal)
        option->state |= QStyle::State_Horizontal;
    option->minimum = minimum();
    option->maximum = maximum();
    option->progress = value();
    option->textAlignment = alignment();
    option->textVisible = false;
    option->invertedAppearance = invertedAppearance();
    option->bottomToTop = textDirection() == QProgressBar::BottomToTop;
}

QImage FigureBar::paint_layer(const QStyleOptionProgressBar& option, bool groove_part) const
{
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    // What QCommonStyle does for the whole bar, one part at a time; the text
    // is never shown.
    QStyleOptionProgressBar part = option;
    part.rect = style()->subElementRect(
        groove_part ? QStyle::SE_ProgressBarGroove : QStyle::SE_ProgressBarContents, &option, this);
    style()->drawControl(groove_part ? QStyle::CE_ProgressBarGroove
                                     : QStyle::CE_ProgressBarContents,
                         &part, &painter, this);
    return layer;
}

void FigureBar::keep_full_length(const QStyleOptionProgressBar& option)
{
    QStyleOptionProgressBar full = option;
    full.progress = option.maximum;
    full_length = paint_layer(full, false);
    const QRect logical = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    contents = QRect(logical.topLeft() * ratio, logical.size() * ratio);
    // The columns at each end that differ from the middle one: the rounded
    // ends. Everything between them is the same column over and over.
    left_end = 0;
    right_end = 0;
    if (contents.width() < 3 || contents.right() >= full_length.width() || contents.left() < 0)
        return;
    const int middle = contents.left() + contents.width() / 2;
    while (contents.left() + left_end < middle &&
           !same_column(full_length, contents.left() + left_end, middle))
        ++left_end;
    while (contents.right() - right_end > middle &&
           !same_column(full_length, contents.right() - right_end, middle))
        ++right_end;
}

std::optional<QImage> FigureBar::cut_to_length(const QStyleOptionProgressBar& option) const
{
    const qint64 steps = qint64(option.maximum) - option.minimum;
    // The style sheet style's length of the filled part, in whole pixels.
    const qint64 logical_width = contents.width() / ratio;
    const auto length =
        static_cast<int>((qint64(option.progress) - option.minimum) * logical_width / steps) *
        ratio;
    const int end = contents.left() + length;
    const int cut = end - right_end - 1;
    const bool inside = contents.left() >= 0 && contents.right() < full_length.width() &&
        length <= contents.width();
    if (!inside || cut < contents.left() + left_end + 1 || contents.width() < 3)
        return std::nullopt;
    QImage layer(full_length.size(), full_length.format());
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    copy_columns(full_length, 0, cut, layer, 0);
    copy_columns(full_length, contents.right() + 1 - (end - cut), end - cut, layer, cut);
    return layer;
}

QImage FigureBar::filled_layer(const QStyleOptionProgressBar& option)
{
    // Only a bar that fills from the left is cut from the full length; any
    // other is painted by the style at each value.
    const qint64 steps = qint64(option.maximum) - option.minimum;
    const bool from_left = option.state.testFlag(QStyle::State_Horizontal) &&
        option.direction == Qt::LeftToRight && !option.invertedAppearance;
    if (!from_left || steps <= 0 || steps > MOST_STEPS_KEPT || option.progress < option.minimum)
        return paint_layer(option, false);
    if (full_length.isNull())
        keep_full_length(option);
    // The antialiased rounded end does not always come out the same once
    // moved (small radii at some sizes). So each value is painted by the
    // style the first time it shows, and its cut is used from then on only
    // where it matched that painting pixel for pixel.
    verdicts.resize(static_cast<std::size_t>(steps) + 1, Verdict::UNKNOWN);
    Verdict& verdict = verdicts[static_cast<std::size_t>(option.progress - option.minimum)];
    if (verdict == Verdict::STYLE_ONLY)
        return paint_layer(option, false);
    std::optional<QImage> cut = cut_to_length(option);
    if (verdict == Verdict::CUT_MATCHES && cut)
        return *cut;
    QImage painted = paint_layer(option, false);
    verdict = cut && *cut == painted ? Verdict::CUT_MATCHES : Verdict::STYLE_ONLY;
    return painted;
}

void FigureBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const std::optional<int> whole_ratio = whole_pixel_ratio(painter.deviceTransform());
    if (!whole_ratio || isTextVisible() || !layers_match_style()) {
        painter.end();
        QProgressBar::paintEvent(event);
        return;
    }
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    if (groove.isNull() || ratio != *whole_ratio || look_state != option.state.toInt()) {
        forget_layers();
        ratio = *whole_ratio;
        look_state = option.state.toInt();
        groove = paint_layer(option, true);
    }
    if (filled.isNull() || filled_value != value()) {
        filled = filled_layer(option);
        filled_value = value();
    }
    painter.drawImage(QPoint(0, 0), groove);
    painter.drawImage(QPoint(0, 0), filled);
}

bool FigureBar::layers_match_style()
{
    if (!one_colour_chunk)
        one_colour_chunk = fills_with_one_colour(styleSheet());
    return *one_colour_chunk;
}

void FigureBar::forget_layers()
{
    groove = QImage();
    filled = QImage();
    full_length = QImage();
    verdicts.clear();
}

void FigureBar::changeEvent(QEvent* event)
{
    // A new style sheet, palette or font, or a change of the enabled state,
    // changes the look.
    forget_layers();
    one_colour_chunk.reset();
    QProgressBar::changeEvent(event);
}

void FigureBar::resizeEvent(QResizeEvent* event)
{
    forget_layers();
    QProgressBar::resizeEvent(event);
}
