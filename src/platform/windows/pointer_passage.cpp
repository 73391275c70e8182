#include "platform/pointer_passage.h"

namespace {

// A transparent, layered window lets the pointer through by itself: the
// shell puts no frame of its own around it.
class WindowsPointerPassage final : public PointerPassage {
public:
    void open_frames(const NativeWindow&, bool) override { }
};

} // namespace

std::unique_ptr<PointerPassage> make_pointer_passage()
{
    return std::make_unique<WindowsPointerPassage>();
}
