#include "platform/pointer_passage.h"

namespace {

// Without frames of a window manager's own around the window (or where the
// window's own style lets the pointer through them): nothing to do.
class NoPointerPassage final : public PointerPassage {
public:
    void open_frames(const NativeWindow&, bool) override { }
};

} // namespace

std::unique_ptr<PointerPassage> make_pointer_passage()
{
    return std::make_unique<NoPointerPassage>();
}
