#pragma once

#include "platform/fullscreen_watch.h"

#include <QAbstractNativeEventFilter>

#include <functional>
#include <memory>

// Hands the windowing system's events to a full-screen watch on their way
// to Qt, and runs `changed` after each that may have changed its answer.
// It consumes none of them.
class FullscreenFilter final : public QAbstractNativeEventFilter {
public:
    FullscreenFilter(std::unique_ptr<FullscreenWatch> watch, std::function<void()> changed);
    ~FullscreenFilter() override;

    FullscreenWatch& watch() { return *full_screen; }

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

private:
    std::unique_ptr<FullscreenWatch> full_screen;
    std::function<void()> changed;
};
