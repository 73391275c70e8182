#include "panel/window/screen_watch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

ScreenWatch::ScreenWatch(QObject* parent)
    : QObject(parent)
    , settle(new QTimer(this))
{
    settle->setObjectName(QStringLiteral("ScreenSettle"));
    settle->setSingleShot(true);
    settle->setInterval(SETTLE_MS);
    connect(settle, &QTimer::timeout, this, &ScreenWatch::settled);

    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        changed();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::changed);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenWatch::changed);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
}

QList<QRect> ScreenWatch::screen_rects()
{
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}

void ScreenWatch::watch(QScreen* screen)
{
    // The connection goes with the screen when Qt removes it.
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::changed);
}

void ScreenWatch::changed()
{
    // Every change restarts the wait: the screens are read once they rest.
    settle->start();
}
