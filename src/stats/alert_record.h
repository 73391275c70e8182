#pragma once

#include "stats/alert_state.h"
#include "stats/top_programs.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

// What a figure's alert records of the programs behind it: the shares of
// processor time over the sustain window (a load, a temperature, a
// draining battery), the memory they hold as it starts (the RAM), or
// nothing (a disk's space is no process's share).
enum class Culprits { CPU_SHARE, RESIDENT, NONE };

// One alert of this run, as the figure's card lists it.
struct AlertRecord {
    // When the figure first reached its level, on the wall clock.
    std::chrono::system_clock::time_point started;
    // The same moment and the last reading at the level, on the steady
    // clock: how long the figure has stood there.
    AlertState::Clock::time_point reached;
    AlertState::Clock::time_point last_at_level;
    // The highest value over the alert (the lowest, for a battery).
    double peak = 0.0;
    bool ongoing = true;
    // The programs behind it, largest first, and what they are measured
    // by: known once the second snapshot is taken (never, for
    // Culprits::NONE, which has none).
    Culprits culprits = Culprits::NONE;
    bool programs_known = false;
    std::vector<ProgramFigures> programs;

    // The time from the first to the last reading at the level, in whole
    // seconds.
    std::chrono::seconds duration() const;
};

// One tick of a figure, as its alert saw it.
struct AlertTick {
    const AlertRule& rule;
    // The value as its block shows it; absent for "--".
    std::optional<double> value;
    // Whether the figure was in alert before this tick.
    bool was_active;
    const AlertState& state;
    AlertState::Clock::time_point now;
    std::chrono::system_clock::time_point wall;
};

// A figure's alerts of this run, in memory only. The processes are read
// twice around an alert's sustain window, and at no other tick: once when
// the figure first reaches its level and once when the alert starts (the
// tick after, when the sustain time is nought), so that the shares are
// those of the while that raised the alert. A figure that falls back
// before its alert starts records nothing.
class AlertRecorder {
public:
    static constexpr std::size_t KEPT = 5;
    static constexpr std::size_t PROGRAMS = 3;

    AlertRecorder(Culprits culprits, TopPrograms::ReaderMaker make_reader);

    // Follows the figure through one tick; true when an alert's record is
    // complete this tick, programs and all: it may be told now.
    bool follow(const AlertTick& tick);
    // The module went off: an alert it had is over.
    void end();

    // The last KEPT alerts, newest first.
    const std::vector<AlertRecord>& records() const { return kept; }

private:
    void reach(const AlertTick& tick);
    void start(const AlertTick& tick);
    bool complete();
    void take_programs();
    void follow_alert(const AlertTick& tick);

    Culprits culprits;
    TopPrograms programs;
    // The figure stands at its level, its sustain time running: since when,
    // and its peak so far.
    std::optional<AlertRecord> reaching;
    // The alert started on the tick of the first snapshot: the second waits
    // for the next tick.
    bool second_snapshot_due = false;
    std::vector<AlertRecord> kept;
};
