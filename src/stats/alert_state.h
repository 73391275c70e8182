#pragma once

#include <chrono>
#include <optional>

// Which side of its level a figure alerts on: a load or a temperature at or
// above it, a battery's charge at or below it.
enum class AlertSide { HIGH, LOW };

// What an alert asks of a figure, as its settings give it.
struct AlertRule {
    bool on = false;
    double level = 0.0;
    std::chrono::seconds sustain{0};
    AlertSide side = AlertSide::HIGH;
};

// Whether a figure's value is at its alert level: at or above it for a
// load, at or below it for a battery's charge.
bool at_level(const AlertRule& rule, double value);

// One tick's reading of a figure for its alert.
struct AlertReading {
    // Absent where the figure reads "--".
    std::optional<double> value;
    // A battery on mains power: nothing is draining it.
    bool relieved = false;
};

// Whether one figure is in alert. An alert starts when the figure has stayed
// at its level for the rule's sustain time, and ends when it has stayed
// clear of the level by MARGIN for CALM_TIME, so that a figure hovering at
// the level does not flap. A reading of "--" tells nothing: it neither
// starts nor ends an alert, and breaks the run of readings either needs.
// The rule comes with every reading, so a changed level counts from the
// next one.
class AlertState {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr double MARGIN = 5.0;
    static constexpr std::chrono::seconds CALM_TIME{3};

    // Whether the figure is in alert after this reading, taken at `now`.
    bool feed(const AlertRule& rule, const AlertReading& reading, Clock::time_point now);
    // The module is off: whatever alert it had ends.
    void reset();

    bool active() const { return active_; }
    // Whether the figure stands at its level without being in alert yet:
    // the sustain time is running.
    bool reaching() const { return !active_ && run_since.has_value(); }

private:
    // Whether the readings have stood where `holding` says for `needed`.
    bool lasted(bool holding, Clock::duration needed, Clock::time_point now);

    bool active_ = false;
    // Since when the readings have stood where they would start (or, in
    // an alert, end) it.
    std::optional<Clock::time_point> run_since;
};
