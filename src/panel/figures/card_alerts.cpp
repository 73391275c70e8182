#include "panel/figures/card_alerts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>

QString alerts_heading()
{
    //: Above a figure's last alerts, on its card.
    return QCoreApplication::translate("Card", "Recent alerts");
}

int alert_rows_width(const QFontMetrics& metrics, const QStringList& rows, int most)
{
    if (rows.isEmpty())
        return 0;
    int width = metrics.horizontalAdvance(alerts_heading());
    for (const QString& row : rows)
        width = std::max(width, metrics.horizontalAdvance(row));
    return std::min(width, most);
}

int alert_rows_height(const QFontMetrics& metrics, const QStringList& rows)
{
    return rows.isEmpty() ? 0 : int(rows.size() + 1) * metrics.height();
}

void paint_alert_rows(QPainter& painter, const QFontMetrics& metrics, const QStringList& rows,
                      const QRect& area)
{
    int baseline = area.top() + metrics.ascent();
    painter.drawText(QPoint(area.left(), baseline), alerts_heading());
    for (const QString& row : rows) {
        baseline += metrics.height();
        painter.drawText(QPoint(area.left(), baseline),
                         metrics.elidedText(row, Qt::ElideRight, area.width()));
    }
}
