#include "platform/win_zorder.h"

// Platforms whose clients cannot order their windows: nothing to do.
void WinZOrder::apply(const NativeWindow&, WindowLevel) { }
