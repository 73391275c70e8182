#include "stats/net_rate.h"

#include "platform/wall_clock.h"
#include "platform/counter_growth.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr double NET_FULL_SCALE = 20971520.0; // 20 MiB/s of both directions together

// The interface named `name` in `sample`, looked for first at `hint`, where
// it stands while the list keeps its order.
const InterfaceBytes* find_interface(const NetCounters& sample, const std::string& name,
                                     std::size_t hint)
{
    const std::vector<InterfaceBytes>& interfaces = sample.interfaces;
    if (hint < interfaces.size() && interfaces[hint].name == name)
        return &interfaces[hint];
    for (const InterfaceBytes& each : interfaces) {
        if (each.name == name)
            return &each;
    }
    return nullptr;
}

struct ByteGrowth {
    double received = 0.0;
    double sent = 0.0;
};

// The bytes that the interfaces present in both readings took in and sent
// out between them. Summed as reals: no sum of counts can wrap around.
ByteGrowth growth_between(const NetCounters& before, const NetCounters& after)
{
    ByteGrowth sum;
    for (std::size_t i = 0; i < after.interfaces.size(); ++i) {
        const InterfaceBytes& now = after.interfaces[i];
        const InterfaceBytes* then = find_interface(before, now.name, i);
        if (!then)
            continue;
        sum.received += static_cast<double>(counter_growth(then->received, now.received));
        sum.sent += static_cast<double>(counter_growth(then->sent, now.sent));
    }
    return sum;
}

// "↓1.2M ↑30.0K", and the bar's share of the full scale.
ModuleFigures rate_figures(double received_per_second, double sent_per_second)
{
    ModuleFigures figures;
    figures.text = two_bytes_text(u"\u2193", received_per_second, u" \u2191", sent_per_second);
    const double load = (received_per_second + sent_per_second) / NET_FULL_SCALE * 100;
    figures.bar = load >= 100 ? 100 : static_cast<int>(std::trunc(load));
    figures.amount = received_per_second;
    figures.second_amount = sent_per_second;
    return figures;
}

} // namespace

NetRate::NetRate(NetworkReader& reader, WallClock& clock)
    : reader(reader)
    , clock(clock)
    , has_baseline(reader.read_counters(baseline))
    , last_time(clock.now())
{
}

ModuleFigures NetRate::next_figures()
{
    const double now = clock.now();
    last_step = 0.0;
    // A failed read keeps the last good counters and their time, so the next
    // good read measures from them instead of showing a jump from zero.
    if (!reader.read_counters(previous))
        return unavailable_figures(
            QStringLiteral(QT_TRANSLATE_NOOP("Reason", "network counters cannot be read")));
    const double dt = now - last_time;
    ModuleFigures figures;
    if (has_baseline && dt > 0) {
        const ByteGrowth growth = growth_between(baseline, previous);
        figures = rate_figures(growth.received / dt, growth.sent / dt);
        last_step = dt;
        total_received_ += growth.received;
        total_sent_ += growth.sent;
    }
    // The reading just taken becomes the baseline; the old one's room takes
    // the next reading.
    std::swap(baseline, previous);
    has_baseline = true;
    last_time = now;
    return figures;
}

void NetRate::interface_rates(std::vector<InterfaceRate>& rates) const
{
    rates.clear();
    if (last_step <= 0)
        return;
    for (std::size_t i = 0; i < baseline.interfaces.size(); ++i) {
        const InterfaceBytes& now = baseline.interfaces[i];
        const InterfaceBytes* before = find_interface(previous, now.name, i);
        if (!before)
            continue;
        rates.push_back(InterfaceRate{
            now.name,
            static_cast<double>(counter_growth(before->received, now.received)) / last_step,
            static_cast<double>(counter_growth(before->sent, now.sent)) / last_step});
    }
}
