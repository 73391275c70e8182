#pragma once

#include <functional>

// Qt ends a start on a display it cannot open (a DISPLAY whose server is
// gone, a Wayland socket nobody answers on, a missing platform plugin) with
// abort() and advice to reinstall. From construction to finish(), such an
// end becomes one line on stderr naming the cause, and exit status 1; the
// messages Qt logs meanwhile are held and passed on at finish().
// `on_failure` runs before that exit (no destructor runs then).
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(std::function<void()> on_failure);
    ~PlatformStartGuard() { finish(); }
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    void finish();

private:
    bool active = true;
};
