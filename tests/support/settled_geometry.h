#pragma once
// Sizes as the user sees them: read once the event loop has done all it will
// (layouts activated, posted resizes applied), not straight after a call.

#include <QSize>
#include <QWidget>
#include <QtTest>

// The window's size once it has held still for a while (at most two seconds).
inline QSize settled_size(const QWidget& window)
{
    QSize last = window.size();
    int still = 0;
    for (int i = 0; i < 200 && still < 5; ++i) {
        QTest::qWait(10);
        still = window.size() == last ? still + 1 : 0;
        last = window.size();
    }
    return last;
}
