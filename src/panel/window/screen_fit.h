#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// Where a window placed at `placed` is shown, given the screens' rectangles
// in the same (device-independent) coordinates. A window that overlaps a
// screen by at least a pixel stays where it was placed, however much of it
// sticks out. One off every screen is moved onto the nearest screen, fully
// inside it when it fits (else its top-left corner at the screen's). Screens
// of no size count as none; with no screen at all it stays where it was put.
QPoint shown_position(const QRect& placed, const QList<QRect>& screens);
