#include "platform/linux/nvml_gpus.h"

#include "platform/busiest_gpu.h"
#include "platform/linux/sensor_parsers.h"
#include "platform/linux/file_reading.h"
#include "platform/linux/dir_listing.h"

#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t POWER_FILE_LIMIT = 64;

bool reads_as(TickFile& file, ReadBuffer& buffer, bool (*test)(std::string_view))
{
    const auto text = file.read(buffer, POWER_FILE_LIMIT);
    return text && test(*text);
}

} // namespace

struct NvmlGpus::PciDevice {
    std::string source;
    std::unique_ptr<TickFile> runtime_status;
    std::unique_ptr<TickFile> control;
};

NvmlGpus::NvmlGpus(const std::string& sys_dir, std::string library)
    : driver_dir_(sys_dir + "/bus/pci/drivers/nvidia")
    , nvml_(std::move(library))
{
}

NvmlGpus::~NvmlGpus() = default;

NvmlGpus::Search NvmlGpus::search()
{
    forget_devices();
    for (const std::string& address : entries_named(driver_dir_, sensors::is_pci_address)) {
        const std::string power_dir = driver_dir_ + '/' + address + "/power/";
        devices_.push_back({address + " nvidia",
                            std::make_unique<TickFile>(power_dir + "runtime_status"),
                            std::make_unique<TickFile>(power_dir + "control")});
    }
    if (devices_.empty())
        return Search::None;
    if (!nvml_.load()) {
        forget_devices();
        return Search::NoLibrary;
    }
    return Search::Found;
}

bool NvmlGpus::read(ReadBuffer& buffer, GpuLoads& loads)
{
    bool any_sleeps = false;
    bool may_sleep = false;
    for (PciDevice& device : devices_) {
        if (reads_as(*device.runtime_status, buffer, sensors::runtime_status_sleeps)) {
            loads.offer(0.0, device.source);
            any_sleeps = true;
        } else {
            may_sleep =
                may_sleep || reads_as(*device.control, buffer, sensors::runtime_control_auto);
        }
    }
    // NVML starts on every NVIDIA GPU at once: while one sleeps, the others
    // go unread rather than wake it.
    if (devices_.empty() || any_sleeps) {
        nvml_.close();
        return true;
    }
    if (!nvml_.open())
        return false;
    const bool read_all = read_through_nvml(loads);
    if (may_sleep || !read_all)
        nvml_.close();
    return read_all;
}

bool NvmlGpus::read_through_nvml(GpuLoads& loads)
{
    const auto count = nvml_.device_count();
    if (!count || *count == 0)
        return false;
    if (names_.size() < *count)
        names_.resize(*count, Name{});
    bool read_all = true;
    for (unsigned index = 0; index < *count; ++index) {
        const auto percent = nvml_.utilization_percent(index);
        if (!percent || *percent > 100) {
            loads.unread(name_of(index));
            read_all = false;
            continue;
        }
        loads.offer(static_cast<double>(*percent), name_of(index));
    }
    return read_all;
}

const char* NvmlGpus::name_of(unsigned index)
{
    Name& name = names_[index];
    if (name[0] != '\0')
        return name.data();
    if (!nvml_.device_name(index, name.data()) || name[0] == '\0') {
        // "nvidia" and ten digits at most always fit.
        static_cast<void>(std::snprintf(name.data(), name.size(), "nvidia%u", index));
    }
    return name.data();
}

void NvmlGpus::forget_devices()
{
    nvml_.close();
    devices_.clear();
    names_.clear();
}
