#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

// One alert as the desktop tells it.
struct DesktopNotice {
    // The figure it is about ("cpu"): a notice for the same figure replaces
    // the one before it rather than stacking.
    QString figure;
    // "CPU 97 % for 12 s"
    QString summary;
    // The programs behind it, as plain text ("firefox-esr 61 %, cc1plus
    // 30 %"); empty where none are recorded. Escaped by the backend where
    // the desktop reads markup.
    QString body;
};

// Tells alerts on the desktop, through whatever the system offers for it.
// Nothing here ever waits on the desktop: a service that is slow, missing
// or refusing only means the notice is not seen, and nothing is logged.
// How often a figure may be told is decided above this.
class DesktopNotices {
public:
    virtual ~DesktopNotices() = default;

    // Notices were switched on or off; while off nothing is shown (and on
    // Windows the notification-area icon goes).
    virtual void set_enabled(bool on) = 0;
    // Shows the notice, if notices are on and the desktop can show it.
    virtual void tell(const DesktopNotice& notice) = 0;

protected:
    DesktopNotices() = default;
    DesktopNotices(const DesktopNotices&) = default;
    DesktopNotices& operator=(const DesktopNotices&) = default;
};

// Runs the panel menu with its corner at a global position: where the
// system puts a program's icon beside its clock, the icon's menu is the
// panel's.
using PanelMenuOpener = std::function<void(QPoint)>;

// The system's notices, chosen by the build: the desktop's notification
// service on the session bus, the notification area on Windows, or none.
std::unique_ptr<DesktopNotices> make_desktop_notices(PanelMenuOpener open_menu);
