#include "platform/system_details.h"

namespace {

// A system whose details this build cannot read: every card shows only its
// history.
class NoSystemDetails final : public SystemDetails {
public:
    bool core_times(std::vector<CoreTimes>&) override { return false; }
    std::optional<LoadAverages> load_averages() override { return std::nullopt; }
    std::optional<MemoryDetails> memory() override { return std::nullopt; }
    std::optional<VolumeDetails> system_volume() override { return std::nullopt; }
    std::optional<BatteryDetails> battery() override { return std::nullopt; }
    void temperature_candidates(Candidates& candidates) override { candidates = Candidates{}; }
    void gpu_candidates(Candidates& candidates) override { candidates = Candidates{}; }
};

} // namespace

std::unique_ptr<SystemDetails> make_system_details()
{
    return std::make_unique<NoSystemDetails>();
}
