#include "stats/sampler.h"

#include "platform/wall_clock.h"
#include "settings/config_manager.h"

QString format_bytes(double size)
{
    return QString::number(size, 'f', 1);
}

Sampler::Sampler(SystemStats& stats, WallClock& clock)
    : last_net_io(stats.net_counters())
    , last_time(clock.now())
    , stats(stats)
    , clock(clock)
{
}

void Sampler::update_stats(const ConfigManager&, const StatBlockMap&) {}
