#include "platform/window_stacking.h"

namespace {

// Platforms whose clients cannot order their windows: nothing to do.
class NoWindowStacking final : public WindowStacking {
public:
    void apply(const NativeWindow&, StackingLevel) override { }
};

} // namespace

std::unique_ptr<WindowStacking> make_window_stacking()
{
    return std::make_unique<NoWindowStacking>();
}
