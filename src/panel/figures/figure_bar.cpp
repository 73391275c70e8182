#include "panel/figures/figure_bar.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using Chunk = FigureBar::Chunk;

// The words the style sheet parser takes for keywords rather than colour
// names. Given as a colour, any of them but "transparent" leaves the rule
// without a brush, where another unknown word makes an invalid colour.
const char* const CSS_KEYWORDS[] = {
    "active",       "alternate-base", "always",
    "auto",         "base",           "bold",
    "bottom",       "bright-text",    "button",
    "button-text",  "center",         "circle",
    "dark",         "dashed",         "decimal",
    "disabled",     "disc",           "dot-dash",
    "dot-dot-dash", "dotted",         "double",
    "groove",       "highlight",      "highlighted-text",
    "inset",        "italic",         "large",
    "left",         "light",          "line-through",
    "link",         "link-visited",   "lower-alpha",
    "lower-roman",  "lowercase",      "medium",
    "mid",          "middle",         "midlight",
    "native",       "none",           "normal",
    "nowrap",       "oblique",        "off",
    "on",           "outset",         "overline",
    "pre",          "pre-line",       "pre-wrap",
    "ridge",        "right",          "selected",
    "shadow",       "small",          "small-caps",
    "solid",        "square",         "sub",
    "super",        "text",           "top",
    "transparent",  "underline",      "upper-alpha",
    "upper-roman",  "uppercase",      "wave",
    "window",       "window-text",    "x-large",
    "xx-large",
};

bool is_css_keyword(const QString& word)
{
    return std::any_of(std::begin(CSS_KEYWORDS), std::end(CSS_KEYWORDS), [&](const char* keyword) {
        return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    });
}

bool is_css_blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

QString without_css_blanks(QString text)
{
    while (!text.isEmpty() && is_css_blank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && is_css_blank(text.back()))
        text.chop(1);
    return text;
}

bool is_letter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "#" and letters or digits: one hash token of the style sheet parser.
bool is_hash(const QString& text)
{
    return text.size() > 1 && text.front() == u'#' &&
        std::all_of(text.begin() + 1, text.end(),
                    [](QChar c) { return is_letter(c) || is_digit(c); });
}

// A letter, then letters and hyphens: one word of the parser.
bool is_word(const QString& text)
{
    return !text.isEmpty() && is_letter(text.front()) &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return is_letter(c) || c == u'-'; });
}

// The chunk's fill for the colour text, as the style sheet style reads it;
// none for a text it may read otherwise (functions, quotes, several words,
// more declarations).
std::optional<Chunk> chunk_fill(const QString& text)
{
    const QString colour_text = without_css_blanks(text);
    const QColor colour = QColor::fromString(colour_text);
    if (colour_text.isEmpty())
        return Chunk{}; // a declaration without a value is dropped
    if (is_hash(colour_text)) // one that names no colour is dropped
        return Chunk{colour.isValid(), colour, 0};
    if (!is_word(colour_text))
        return std::nullopt;
    if (colour.isValid())
        return Chunk{true, colour, 0};
    if (is_css_keyword(colour_text))
        return Chunk{};
    return Chunk{true, QColor(), 0}; // an invalid colour, which fills black
}

// The chunk rule the row writes: "QProgressBar::chunk { background-color:
// {colour}; border-radius: {radius}px; }".
std::optional<Chunk> read_chunk_rule(const QString& sheet)
{
    const QLatin1String head("QProgressBar::chunk { background-color: ");
    const QLatin1String middle("; border-radius: ");
    const QLatin1String tail("px; }");
    const qsizetype cut = sheet.lastIndexOf(middle);
    if (!sheet.startsWith(head) || !sheet.endsWith(tail) || cut < head.size())
        return std::nullopt;
    const QString radius_text =
        sheet.mid(cut + middle.size(), sheet.size() - tail.size() - cut - middle.size());
    bool whole = false;
    const int radius = radius_text.toInt(&whole);
    if (!whole || radius_text.isEmpty() ||
        !std::all_of(radius_text.begin(), radius_text.end(), is_digit))
        return std::nullopt;
    std::optional<Chunk> chunk = chunk_fill(sheet.mid(head.size(), cut - head.size()));
    if (chunk)
        chunk->radius = radius;
    return chunk;
}

// The outline the style sheet style fills for a rule with rounded corners and
// no border width, built the way it builds it; empty where the corners do
// not fit the rectangle, which it then fills square.
QPainterPath rounded_outline(const QRect& rect, int radius)
{
    QPainterPath path;
    if (radius <= 0 || 2 * radius > rect.width() || 2 * radius > rect.height())
        return path;
    const QRectF area(rect);
    const qreal r = radius;
    path.moveTo(area.x() + r, area.y());
    path.lineTo(area.right() - r, area.y());
    path.arcTo(area.right() - 2 * r, area.y(), 2 * r, 2 * r, 90, -90);
    path.lineTo(area.right(), area.bottom() - r);
    path.arcTo(area.right() - 2 * r, area.bottom() - 2 * r, 2 * r, 2 * r, 0, -90);
    path.lineTo(area.x() + r, area.bottom());
    path.arcTo(area.left(), area.bottom() - 2 * r, 2 * r, 2 * r, 270, -90);
    path.lineTo(area.left(), area.top() + r);
    path.arcTo(area.left(), area.top(), 2 * r, 2 * r, 180, -90);
    path.closeSubpath();
    return path;
}

void fill_rule(QPainter& painter, const QRect& rect, int radius, const QBrush& brush)
{
    const QPainterPath outline = rounded_outline(rect, radius);
    if (outline.isEmpty()) {
        painter.fillRect(rect, brush);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(outline, brush);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

FigureBar::FigureBar(QWidget* parent)
    : QProgressBar(parent)
{
}

const std::optional<FigureBar::Chunk>& FigureBar::chunk_rule()
{
    const QString sheet = styleSheet();
    if (sheet != sheet_read) {
        chunk = read_chunk_rule(sheet);
        sheet_read = sheet;
    }
    return chunk;
}

bool FigureBar::plain_bar() const
{
    return orientation() == Qt::Horizontal && !invertedAppearance() &&
        layoutDirection() == Qt::LeftToRight && !isTextVisible() && minimum() < maximum();
}

int FigureBar::filled_width() const
{
    const double share =
        double(qint64(value()) - minimum()) / double(qint64(maximum()) - minimum());
    return static_cast<int>(width() * share);
}

void FigureBar::paintEvent(QPaintEvent* event)
{
    const std::optional<Chunk>& rule = chunk_rule();
    if (!rule || !plain_bar()) {
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The groove's brush is the panel rule's background, which the style
    // sheet style puts into the bar's palette.
    fill_rule(painter, rect(), rule->radius, palette().window());
    const int length = filled_width();
    if (rule->filled && length > 0)
        fill_rule(painter, QRect(0, 0, length, height()), rule->radius, QBrush(rule->colour));
}
