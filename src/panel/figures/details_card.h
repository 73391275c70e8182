#pragma once

#include "stats/module_details.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

class ConfigManager;
class FigureHistory;
class HistoryRing;
struct ModuleDescriptor;

// The details of one module, in a small window of its own named
// "DetailsCard": its history as a line over a faint grid with the highest,
// mean and lowest value beside it, below them what stands behind the
// figure, then its last alerts. It takes no focus and is painted by hand
// on an opaque backdrop in the panel's background colour, in the panel's
// colours and scale; screen readers meet it as a tooltip named after the
// module and described by its lines.
class DetailsCard : public QWidget {
    Q_OBJECT

public:
    // The store outlives the card.
    explicit DetailsCard(const ConfigManager& cfg);

    // Shows `module`'s history and details, sized to fit them; the caller
    // places and shows the card.
    void show_module(const ModuleDescriptor& module, const FigureHistory& history,
                     const ModuleDetails& details);
    // The module shown; null before the first.
    const ModuleDescriptor* module() const { return shown_module; }
    // All of the card's texts, one a line, as screen readers get them.
    QString described_text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int scale(double value) const;
    void take_look();
    QSize content_size() const;
    void paint_graph(QPainter& painter, const QRect& area) const;
    void paint_line(QPainter& painter, const QRect& area, const HistoryRing& ring, double top,
                    Qt::PenStyle style) const;
    int paint_cores(QPainter& painter, int top) const;
    void paint_programs(QPainter& painter, int top) const;
    int programs_width() const;
    int programs_height() const;
    double graph_top() const;
    double line_width() const;

    const ConfigManager& cfg;
    const ModuleDescriptor* shown_module = nullptr;
    const HistoryRing* first_line = nullptr;
    const HistoryRing* second_line = nullptr;
    QString title;
    QStringList summary;
    QStringList lines;
    std::vector<double> core_loads;
    std::vector<ProgramLine> programs;
    QStringList alert_rows;
    QColor backdrop;
    QColor text_colour;
    QColor line_colour;
    QFont title_font;
    QFont text_font;
};
