#include "panel/window/native_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

// Platforms that draw into memory only: their window ids are counters, not
// handles, and on Windows such a number may name some other program's window.
bool has_native_windows()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Qt's X11 plugin reads this property of a window every time it makes the
// native window or sets its flags, and names the types it holds ahead of
// the one the flags give; 0x2 is its desktop type. (Qt's widget attribute
// for the type is lost whenever the native window is made again.)
constexpr char WINDOW_TYPE_PROPERTY[] = "_q_xcb_wm_window_type";
constexpr int DESKTOP_TYPE = 0x2;

// Runs a step on a widget when its window is next exposed, then goes away.
class OnExpose final : public QObject {
public:
    OnExpose(QWindow& window, QWidget& widget, std::function<void(QWidget&)> step)
        : QObject(&window)
        , widget(&widget)
        , step(std::move(step))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            if (widget)
                step(*widget);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> widget;
    std::function<void(QWidget&)> step;
};

} // namespace

NativeWindow native_window_of(QWidget& widget)
{
    if (!has_native_windows())
        return {};
    // Qt on X11 replaces the native window when the stays-on-top flag
    // changes, and the widget's winId() goes on naming the old one; its
    // QWindow always holds the live one.
    const QWindow* window = widget.windowHandle();
    const auto id = static_cast<std::uintptr_t>(window ? window->winId() : widget.winId());
    return NativeWindow{application_x11_connection(), id};
}

bool window_types_apply()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool has_desktop_window_type(const QWidget& widget)
{
    const QWindow* window = widget.windowHandle();
    return window && window->property(WINDOW_TYPE_PROPERTY).toInt() == DESKTOP_TYPE;
}

void set_desktop_window_type(QWidget& widget, bool desktop)
{
    if (!window_types_apply())
        return;
    widget.winId(); // the QWindow that holds the property, made if there is none
    widget.windowHandle()->setProperty(WINDOW_TYPE_PROPERTY,
                                       desktop ? QVariant(DESKTOP_TYPE) : QVariant());
}

void lower_once_mapped(QWidget& widget)
{
    widget.lower();
    // Not asked whether it is exposed already: Qt (6.4 and 6.8 alike) keeps
    // the exposed state of the native window it replaced until the new
    // one's first expose, so the answer would be the old window's, and the
    // lower once mapped would never come.
    once_mapped(widget, [](QWidget& shown) { shown.lower(); });
}

void once_mapped(QWidget& widget, std::function<void(QWidget&)> step)
{
    if (QWindow* window = widget.windowHandle())
        new OnExpose(*window, widget, std::move(step));
}

void show_at_own_size(QWidget& widget)
{
    // Resized where it stands, the native window stays on its screen, and
    // the move onto the other one comes with the show.
    QWindow* window = widget.windowHandle();
    if (window && !widget.isVisible() && window->size() != widget.size())
        window->resize(widget.size());
    widget.show();
}
