#include "panel/window/fullscreen_filter.h"

#include <QCoreApplication>

#include <utility>

FullscreenFilter::FullscreenFilter(std::unique_ptr<FullscreenWatch> watch,
                                   std::function<void()> changed)
    : full_screen(std::move(watch))
    , changed(std::move(changed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FullscreenFilter::~FullscreenFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool FullscreenFilter::nativeEventFilter(const QByteArray& event_type, void* message, qintptr*)
{
    // Only the two kinds this program's systems deliver; any other is not
    // what the watch reads.
    if (event_type != "xcb_generic_event_t" && event_type != "windows_generic_MSG")
        return false;
    if (full_screen->take_event(message))
        changed();
    return false;
}
