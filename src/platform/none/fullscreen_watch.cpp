#include "platform/fullscreen_watch.h"

namespace {

// Systems that tell a client nothing of other programs' full-screen
// windows: the pill never steps aside.
class NoFullscreenWatch final : public FullscreenWatch {
public:
    void watch(const NativeWindow&) override { }
    bool take_event(const void*) override { return false; }
    bool fullscreen_on_pill_screen() override { return false; }
};

} // namespace

std::unique_ptr<FullscreenWatch> make_fullscreen_watch()
{
    return std::make_unique<NoFullscreenWatch>();
}
