#include "stats/alert_record.h"

#include <algorithm>

namespace {

double further(AlertSide side, double peak, double value)
{
    return side == AlertSide::HIGH ? std::max(peak, value) : std::min(peak, value);
}

// A share that shows as "0 %" says nothing of who caused an alert.
constexpr double SMALLEST_SHARE = 1.0;

} // namespace

std::chrono::seconds AlertRecord::duration() const
{
    return std::chrono::duration_cast<std::chrono::seconds>(last_at_level - reached +
                                                            std::chrono::milliseconds(500));
}

AlertRecorder::AlertRecorder(Culprits culprits, TopPrograms::ReaderMaker make_reader)
    : culprits(culprits)
    , programs(make_reader)
{
}

bool AlertRecorder::follow(const AlertTick& tick)
{
    if (tick.was_active && kept.empty())
        return false;
    const bool active = tick.state.active();
    if (!tick.was_active && !active) {
        if (tick.state.reaching())
            reach(tick);
        else
            reaching.reset();
        return false;
    }
    if (!tick.was_active) {
        start(tick);
        return !second_snapshot_due && complete();
    }
    follow_alert(tick);
    if (!active)
        kept.front().ongoing = false;
    if (!second_snapshot_due)
        return false;
    second_snapshot_due = false;
    return complete();
}

void AlertRecorder::end()
{
    reaching.reset();
    second_snapshot_due = false;
    if (!kept.empty())
        kept.front().ongoing = false;
}

void AlertRecorder::reach(const AlertTick& tick)
{
    const double value = *tick.value;
    if (reaching) {
        reaching->peak = further(tick.rule.side, reaching->peak, value);
        reaching->last_at_level = tick.now;
        return;
    }
    AlertRecord record;
    record.started = tick.wall;
    record.reached = record.last_at_level = tick.now;
    record.peak = value;
    record.culprits = culprits;
    reaching = record;
    if (culprits == Culprits::CPU_SHARE) {
        programs.restart();
        programs.busiest(100.0);
    }
}

void AlertRecorder::start(const AlertTick& tick)
{
    // With no sustain time the alert starts at the first reading at the
    // level: that reading is the first snapshot's.
    const bool first_reading = !reaching;
    reach(tick);
    if (kept.size() == KEPT)
        kept.pop_back();
    kept.insert(kept.begin(), *reaching);
    reaching.reset();
    second_snapshot_due = first_reading && culprits == Culprits::CPU_SHARE;
}

void AlertRecorder::follow_alert(const AlertTick& tick)
{
    AlertRecord& current = kept.front();
    if (!current.ongoing || !tick.value || !at_level(tick.rule, *tick.value))
        return;
    current.peak = further(tick.rule.side, current.peak, *tick.value);
    current.last_at_level = tick.now;
}

bool AlertRecorder::complete()
{
    take_programs();
    kept.front().programs_known = culprits != Culprits::NONE;
    return true;
}

void AlertRecorder::take_programs()
{
    std::vector<ProgramFigures>& found = kept.front().programs;
    switch (culprits) {
    case Culprits::CPU_SHARE: {
        const std::vector<ProgramFigures>& busiest = programs.busiest(100.0);
        if (!programs.measured())
            return;
        for (const ProgramFigures& each : busiest) {
            if (found.size() < PROGRAMS && each.cpu_percent >= SMALLEST_SHARE)
                found.push_back(each);
        }
        return;
    }
    case Culprits::RESIDENT: {
        const std::vector<ProgramFigures>& largest = programs.largest();
        found.assign(largest.begin(),
                     largest.begin() + std::ptrdiff_t(std::min(PROGRAMS, largest.size())));
        return;
    }
    case Culprits::NONE:
        return;
    }
}
