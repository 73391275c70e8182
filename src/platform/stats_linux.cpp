#include "platform/system_stats.h"

namespace {
class NullStats final : public SystemStats {
public:
    double cpu_percent() override { return 0.0; }
    double memory_percent() override { return 0.0; }
    std::optional<double> disk_percent(const std::string&) override { return std::nullopt; }
    NetCounters net_counters() override { return {}; }
    std::optional<BatteryReading> battery() override { return std::nullopt; }
};
} // namespace

std::unique_ptr<SystemStats> make_system_stats() { return std::make_unique<NullStats>(); }
