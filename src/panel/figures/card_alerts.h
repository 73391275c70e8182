#pragma once

#include <QStringList>

class QFontMetrics;
class QPainter;
class QRect;

// The "Recent alerts" rows of a details card: a heading, then an alert a
// row, newest first.
QString alerts_heading();
// The width the rows ask for: the widest of them, but never more than
// `most`, past which a row is cut with an ellipsis.
int alert_rows_width(const QFontMetrics& metrics, const QStringList& rows, int most);
// The heading's and the rows' height; 0 without rows.
int alert_rows_height(const QFontMetrics& metrics, const QStringList& rows);
// Draws the heading and the rows into `area`, from its top, each cut to its
// width.
void paint_alert_rows(QPainter& painter, const QFontMetrics& metrics, const QStringList& rows,
                      const QRect& area);
