#include "panel/window/window_drag.h"

WindowDrag::WindowDrag(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("PanelDrag"));
}

void WindowDrag::press(Qt::MouseButton button, QPoint global)
{
    if (button == Qt::LeftButton)
        anchor_ = global;
}

std::optional<QPoint> WindowDrag::move(QPoint global, bool locked)
{
    if (!anchor_ || locked)
        return std::nullopt;
    const QPoint delta = global - *anchor_;
    anchor_ = global;
    return delta;
}

bool WindowDrag::release(bool locked)
{
    const bool store = anchor_ && !locked;
    anchor_.reset();
    return store;
}
