#include "panel/figures/details_card.h"

#include "panel/backdrop/glass_container.h"
#include "panel/figures/card_alerts.h"
#include "panel/figures/card_colours.h"
#include "panel/ui_scale.h"
#include "settings/readings.h"
#include "stats/history_text.h"
#include "stats/module_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Sizes at 100 %.
constexpr int PAD = 10;
constexpr int ROW_GAP = 6;
constexpr int GRAPH_WIDTH = 200;
constexpr int GRAPH_HEIGHT = 64;
constexpr int SUMMARY_GAP = 10;
constexpr int GRID_LINES = 4;
constexpr int CORE_BAR_WIDTH = 5;
constexpr int CORE_BAR_GAP = 2;
constexpr int CORE_BAR_HEIGHT = 20;
// Between a program's name and its figure.
constexpr int PROGRAM_GAP = 16;
// The widest an alert's row makes the card; a longer one is cut.
constexpr int WIDEST_ALERT_ROW = 340;
// A rate graph's top sits this far above its highest point.
constexpr double RATE_HEADROOM = 1.1;
constexpr double LEAST_RATE_TOP = 1024.0;

QFont card_font(int pixels, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI Variable Display"), QStringLiteral("Segoe UI")});
    font.setPixelSize(std::max(1, pixels));
    font.setWeight(weight);
    return font;
}

QColor with_alpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

int widest(const QFontMetrics& metrics, const QStringList& texts)
{
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

// The highest value a line holds; 0 for none.
double highest_of(const HistoryRing* line)
{
    if (!line)
        return 0.0;
    const std::optional<HistorySummary> summary = line->summary();
    return summary ? summary->highest : 0.0;
}

QString cores_text(const std::vector<double>& loads)
{
    QStringList each;
    for (double load : loads)
        each << (std::isnan(load) ? QStringLiteral("--")
                                  : QString::number(std::lround(load)) + QLatin1Char('%'));
    //: Before each core's load on the CPU's card: "Cores 12% 3% 40% 7%".
    return QCoreApplication::translate("Card", "Cores %1").arg(each.join(QLatin1Char(' ')));
}

QString programs_heading()
{
    //: Above the programs that use the most of the CPU or the memory, on their cards.
    return QCoreApplication::translate("Card", "Top programs");
}

// The card as a tooltip: named by its module's title, described by its lines.
class CardAccessible final : public QAccessibleWidget {
public:
    explicit CardAccessible(DetailsCard* card)
        : QAccessibleWidget(card, QAccessible::ToolTip)
        , card(card)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return card->module() ? QString::fromLatin1(card->module()->title) : QString();
        case QAccessible::Description:
            return card->described_text();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

private:
    DetailsCard* card;
};

QAccessibleInterface* card_interface(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("DetailsCard") && object && object->isWidgetType())
        return new CardAccessible(static_cast<DetailsCard*>(object));
    return nullptr;
}

} // namespace

DetailsCard::DetailsCard(const ConfigManager& cfg)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , cfg(cfg)
{
    static const bool factory_installed = [] {
        QAccessible::installFactory(card_interface);
        return true;
    }();
    Q_UNUSED(factory_installed);
    setObjectName(QStringLiteral("DetailsCard"));
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setFocusPolicy(Qt::NoFocus);
}

int DetailsCard::scale(double value) const
{
    return scale_pixels(cfg, value);
}

void DetailsCard::take_look()
{
    backdrop = hex_to_qcolor(text_setting(cfg, SettingKey::BG_COLOR), 255);
    const QColor stored_text(QString::fromStdString(text_setting(cfg, SettingKey::TEXT_COLOR)));
    text_colour = readable_on(backdrop, stored_text);
    line_colour = QColor(QString::fromStdString(text_setting(cfg, shown_module->color_key)));
    if (!line_colour.isValid())
        line_colour = text_colour;
    line_colour.setAlpha(255);
    title_font = card_font(scale(12), QFont::Bold);
    text_font = card_font(scale(11), QFont::Normal);
}

void DetailsCard::show_module(const ModuleDescriptor& module, const FigureHistory& history,
                              const ModuleDetails& details)
{
    shown_module = &module;
    first_line = &history.first_line(module);
    second_line = history.second_line(module);
    title = QString::fromLatin1(module.title);
    summary = summary_lines(module, history);
    lines = details.lines;
    core_loads = details.core_loads;
    programs = details.programs;
    alert_rows = details.alerts;
    take_look();
    setAccessibleName(title);
    setFixedSize(content_size());
    update();
    if (QAccessible::isActive() && isVisible()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString DetailsCard::described_text() const
{
    QStringList all = summary;
    if (!core_loads.empty())
        all << cores_text(core_loads);
    all << lines;
    if (!programs.empty())
        all << programs_heading();
    for (const ProgramLine& program : programs)
        all << program.name + QStringLiteral("  ") + program.figure;
    if (!alert_rows.isEmpty())
        all << alerts_heading() << alert_rows;
    return all.join(QLatin1Char('\n'));
}

QSize DetailsCard::content_size() const
{
    const QFontMetrics title_metrics(title_font);
    const QFontMetrics text_metrics(text_font);
    const int graph_row = scale(GRAPH_WIDTH) + scale(SUMMARY_GAP) + widest(text_metrics, summary);
    const int alerts_width = alert_rows.isEmpty()
        ? 0
        : alert_rows_width(text_metrics, alert_rows, scale(WIDEST_ALERT_ROW));
    const int width =
        std::max({graph_row, widest(text_metrics, lines), title_metrics.horizontalAdvance(title),
                  programs_width(), alerts_width});
    int height = title_metrics.height() + scale(ROW_GAP) +
        std::max(scale(GRAPH_HEIGHT), int(summary.size()) * text_metrics.height());
    if (!core_loads.empty()) {
        const int per_row = std::max(1, width / scale(CORE_BAR_WIDTH + CORE_BAR_GAP));
        const int rows = (int(core_loads.size()) + per_row - 1) / per_row;
        height += scale(ROW_GAP) + rows * scale(CORE_BAR_HEIGHT + CORE_BAR_GAP);
    }
    if (!lines.isEmpty())
        height += scale(ROW_GAP) + int(lines.size()) * text_metrics.height();
    if (!programs.empty())
        height += scale(ROW_GAP) + int(programs.size() + 1) * text_metrics.height();
    if (!alert_rows.isEmpty())
        height += scale(ROW_GAP) + alert_rows_height(text_metrics, alert_rows);
    return QSize(width + 2 * scale(PAD), height + 2 * scale(PAD));
}

// The programs' rows: the widest name, a gap and the widest figure.
int DetailsCard::programs_width() const
{
    if (programs.empty())
        return 0;
    const QFontMetrics metrics(text_font);
    int names = metrics.horizontalAdvance(programs_heading());
    int figures = 0;
    for (const ProgramLine& program : programs) {
        names = std::max(names, metrics.horizontalAdvance(program.name));
        figures = std::max(figures, metrics.horizontalAdvance(program.figure));
    }
    return names + scale(PROGRAM_GAP) + figures;
}

// Each name and its figure are drawn apart, the figure flush right, and a
// name only within its own row: whatever a program is named, it cannot move
// its figure nor reach into the rows around it.
void DetailsCard::paint_programs(QPainter& painter, int top) const
{
    const QFontMetrics metrics(text_font);
    const int left = scale(PAD);
    const int right = width() - scale(PAD);
    painter.setPen(text_colour);
    painter.drawText(QPoint(left, top + metrics.ascent()), programs_heading());
    for (const ProgramLine& program : programs) {
        top += metrics.height();
        const int figure_width = metrics.horizontalAdvance(program.figure);
        const QRect name_box(left, top, right - left - figure_width - scale(PROGRAM_GAP),
                             metrics.height());
        painter.setClipRect(name_box);
        painter.drawText(QPoint(left, top + metrics.ascent()), program.name);
        painter.setClipping(false);
        painter.drawText(QPoint(right - figure_width, top + metrics.ascent()), program.figure);
    }
}

// A pixel wide at 100 %: such a line takes the raster engine's fast path,
// which costs a tenth of a wider stroke's.
double DetailsCard::line_width() const
{
    return std::max(1, scale(1));
}

double DetailsCard::graph_top() const
{
    const double first = highest_of(first_line);
    switch (shown_module->quantity) {
    case Quantity::PERCENT:
        return 100.0;
    case Quantity::DEGREES:
        return std::max(100.0, first);
    case Quantity::RATES:
        break;
    }
    return std::max(LEAST_RATE_TOP, std::max(first, highest_of(second_line)) * RATE_HEADROOM);
}

void DetailsCard::paint_line(QPainter& painter, const QRect& area, const HistoryRing& ring,
                             double top, Qt::PenStyle style) const
{
    const std::size_t length = HistoryRing::LENGTH;
    const double step = double(area.width()) / double(length - 1);
    const std::size_t offset = length - ring.size();
    // From the grid's bottom line (area.top() + area.height()) to its top
    // one, the line's middle kept half its width inside them: the lowest and
    // the highest value then lie whole on those lines, not half a line
    // blurred over two rows or over the edge.
    const double width = line_width();
    const double lowest_y = area.top() + area.height() + 1.0 - width / 2.0;
    const double span = area.height() + 1.0 - width;
    // Each run of values between gaps is one polyline: a gap breaks the
    // line, and a lone value still shows as a dot.
    QPen pen(line_colour, width, style, Qt::FlatCap, Qt::BevelJoin);
    painter.setPen(pen);
    QPolygonF run;
    auto draw_run = [&painter, &run] {
        if (run.size() == 1)
            run << run.front() + QPointF(1.0, 0.0);
        if (!run.isEmpty())
            painter.drawPolyline(run);
        run.clear();
    };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::optional<double> value = ring.at(i);
        if (!value) {
            draw_run();
            continue;
        }
        const double share = std::clamp(*value / top, 0.0, 1.0);
        run << QPointF(area.left() + double(offset + i) * step, lowest_y - share * span);
    }
    draw_run();
}

void DetailsCard::paint_graph(QPainter& painter, const QRect& area) const
{
    painter.setPen(QPen(with_alpha(text_colour, 40), 1));
    for (int i = 0; i <= GRID_LINES; ++i) {
        const int y = area.top() + area.height() * i / GRID_LINES;
        painter.drawLine(area.left(), y, area.right(), y);
    }
    const double top = graph_top();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (first_line)
        paint_line(painter, area, *first_line, top, Qt::SolidLine);
    if (second_line)
        paint_line(painter, area, *second_line, top, Qt::DashLine);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

int DetailsCard::paint_cores(QPainter& painter, int top) const
{
    const int left = scale(PAD);
    const int width = this->width() - 2 * scale(PAD);
    const int slot = scale(CORE_BAR_WIDTH + CORE_BAR_GAP);
    const int per_row = std::max(1, width / slot);
    const int bar_height = scale(CORE_BAR_HEIGHT);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < core_loads.size(); ++i) {
        const QRect bar(left + int(i % per_row) * slot,
                        top + int(i / per_row) * scale(CORE_BAR_HEIGHT + CORE_BAR_GAP),
                        scale(CORE_BAR_WIDTH), bar_height);
        painter.setBrush(with_alpha(text_colour, 30));
        painter.drawRect(bar);
        const double load = core_loads[i];
        if (std::isnan(load))
            continue;
        const int filled = int(std::lround(std::clamp(load, 0.0, 100.0) / 100.0 * bar_height));
        painter.setBrush(line_colour);
        painter.drawRect(bar.adjusted(0, bar_height - filled, 0, 0));
    }
    const int rows = (int(core_loads.size()) + per_row - 1) / per_row;
    return top + rows * scale(CORE_BAR_HEIGHT + CORE_BAR_GAP);
}

void DetailsCard::paintEvent(QPaintEvent*)
{
    if (!shown_module)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), backdrop);
    painter.setPen(QPen(with_alpha(text_colour, 60), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics title_metrics(title_font);
    const QFontMetrics text_metrics(text_font);
    const int left = scale(PAD);
    int top = scale(PAD);
    painter.setFont(title_font);
    painter.setPen(text_colour);
    painter.drawText(QPoint(left, top + title_metrics.ascent()), title);
    top += title_metrics.height() + scale(ROW_GAP);

    const QRect graph(left, top, scale(GRAPH_WIDTH), scale(GRAPH_HEIGHT));
    paint_graph(painter, graph);
    painter.setFont(text_font);
    painter.setPen(text_colour);
    const int summary_left = graph.right() + 1 + scale(SUMMARY_GAP);
    for (int i = 0; i < summary.size(); ++i)
        painter.drawText(
            QPoint(summary_left, top + i * text_metrics.height() + text_metrics.ascent()),
            summary[i]);
    top += std::max(graph.height(), int(summary.size()) * text_metrics.height());

    if (!core_loads.empty())
        top = paint_cores(painter, top + scale(ROW_GAP));
    if (!lines.isEmpty()) {
        top += scale(ROW_GAP);
        painter.setPen(text_colour);
        for (const QString& line : lines) {
            painter.drawText(QPoint(left, top + text_metrics.ascent()), line);
            top += text_metrics.height();
        }
    }
    if (!programs.empty()) {
        top += scale(ROW_GAP);
        paint_programs(painter, top);
        top += int(programs.size() + 1) * text_metrics.height();
    }
    if (!alert_rows.isEmpty())
        paint_alert_rows(painter, text_metrics, alert_rows,
                         QRect(left, top + scale(ROW_GAP), width() - 2 * scale(PAD),
                               alert_rows_height(text_metrics, alert_rows)));
}
