#include "platform/win_zorder.h"

// Platforms whose clients cannot order their windows: nothing to do.
void WinZOrder::apply(std::uintptr_t, const std::string&) { }
