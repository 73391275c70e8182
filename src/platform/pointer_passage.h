#pragma once

#include "platform/window_stacking.h"

#include <memory>

// Lets the pointer through whatever the window manager has put around a
// window whose own input region is already empty. A reparenting manager
// that does not carry a window's input region over to the frame it made for
// it would otherwise take every click on the window's place itself. The
// frame is made afresh each time the window is shown, so this is asked for
// after each showing, once the manager has taken the window on; and closed
// again (`open` false) when the window takes the pointer once more. Failures
// are silent.
class PointerPassage {
public:
    virtual ~PointerPassage() = default;
    virtual void open_frames(const NativeWindow& window, bool open) = 0;
};

std::unique_ptr<PointerPassage> make_pointer_passage();
