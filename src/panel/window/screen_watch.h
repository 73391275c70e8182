#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QScreen;
class QTimer;

// Tells when the screens have changed (one added or removed, one moved or
// resized, another made primary) and then held still for a moment: a burst
// of changes, such as a docking station bringing several monitors up one by
// one, ends in one `settled` signal. Its timer is named "ScreenSettle".
class ScreenWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int SETTLE_MS = 250;

    explicit ScreenWatch(QObject* parent);

    // The rectangles of the screens there are now, the primary one first.
    static QList<QRect> screen_rects();

signals:
    void settled();

private:
    void watch(QScreen* screen);
    void changed();

    QTimer* settle;
};
