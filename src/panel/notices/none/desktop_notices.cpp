#include "panel/notices/desktop_notices.h"

namespace {

// A system without a way to tell alerts: they show on the pill only.
class NoDesktopNotices final : public DesktopNotices {
public:
    void set_enabled(bool) override { }
    void tell(const DesktopNotice&) override { }
};

} // namespace

std::unique_ptr<DesktopNotices> make_desktop_notices(PanelMenuOpener)
{
    return std::make_unique<NoDesktopNotices>();
}
