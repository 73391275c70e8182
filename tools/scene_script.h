#pragma once
// The figures the README's screenshots show: a fixed script of two minutes
// of ticks, made of whole numbers only, so every machine draws the same.

#include "support/scripted_details.h"
#include "support/scripted_stats.h"

// Statistics, details and clock that play the script one tick at a time.
class SceneScript {
public:
    SceneScript();

    // Sets the figures of tick `n` (0, 1, ...) and moves the clock a second.
    void play_tick(long n);

    ScriptedStats stats;
    ScriptedDetails details;
    ScriptedClock clock;
};
