#include "platform/linux/gpu_load.h"

#include "platform/busiest_gpu.h"
#include "platform/user_text.h"
#include "platform/linux/sensor_parsers.h"
#include "platform/linux/file_reading.h"
#include "platform/linux/dir_listing.h"

#include <utility>

namespace {

constexpr std::size_t GPU_FILE_LIMIT = 64;
constexpr const char* UNREADABLE = QT_TRANSLATE_NOOP("Reason", "GPU load unreadable");
constexpr const char* INTEL_NEEDS_PERF =
    QT_TRANSLATE_NOOP("Reason", "Intel GPU load needs perf counters");
constexpr const char* NVIDIA_NEEDS_NVML = QT_TRANSLATE_NOOP("Reason", "NVIDIA GPU load needs NVML");

} // namespace

// A GPU whose driver writes its load into a file of its PCI device.
struct LinuxGpuLoad::BusyFileGpu {
    std::string source;
    std::unique_ptr<TickFile> runtime_status;
    std::unique_ptr<TickFile> busy;

    // Reading the busy file of a sleeping GPU would wake it.
    bool read(ReadBuffer& buffer, GpuLoads& loads)
    {
        const auto status = runtime_status->read(buffer, GPU_FILE_LIMIT);
        if (status && sensors::runtime_status_sleeps(*status)) {
            loads.offer(0.0, source);
            return true;
        }
        const auto text = busy->read(buffer, GPU_FILE_LIMIT);
        const auto percent = text ? sensors::parse_busy_percent(*text) : std::nullopt;
        if (!percent) {
            loads.unread(source);
            return false;
        }
        loads.offer(*percent, source);
        return true;
    }
};

LinuxGpuLoad::LinuxGpuLoad(std::string sys_dir, std::string nvml)
    : sys_dir_(std::move(sys_dir))
    , nvml_gpus_(sys_dir_, std::move(nvml))
    , missing_(NO_GPU)
{
    figure_.missing = missing_;
}

LinuxGpuLoad::~LinuxGpuLoad() = default;

const SourcedFigure& LinuxGpuLoad::read()
{
    BusiestGpu busiest(figure_);
    read_each(busiest);
    if (busiest.any()) {
        figure_.missing.clear();
    } else {
        figure_.source.clear();
        figure_.missing.assign(found_ ? UNREADABLE : missing_.c_str());
    }
    return figure_;
}

void LinuxGpuLoad::read_candidates(Candidates& gpus)
{
    GpuCandidates loads(gpus);
    read_each(loads);
}

void LinuxGpuLoad::read_each(GpuLoads& loads)
{
    if ((!found_ || !read_all_) && pacing_.search_due()) {
        search(loads);
        pacing_.searched(found_ && read_all_);
    } else if (found_) {
        read_all_ = read_found(loads);
        if (read_all_)
            pacing_.search_at_once();
    }
}

bool LinuxGpuLoad::read_found(GpuLoads& loads)
{
    bool read_all = true;
    for (BusyFileGpu& gpu : busy_file_gpus_)
        read_all = gpu.read(buffer_, loads) && read_all;
    if (nvml_found_)
        read_all = nvml_gpus_.read(buffer_, loads) && read_all;
    return read_all;
}

// Lists the GPUs that can give a load, and reads them once.
void LinuxGpuLoad::search(GpuLoads& loads)
{
    busy_file_gpus_.clear();
    missing_.clear();
    add_drm_cards();
    const NvmlGpus::Search nvml = nvml_gpus_.search();
    nvml_found_ = nvml == NvmlGpus::Search::Found;
    if (nvml == NvmlGpus::Search::NoLibrary)
        note_missing(NVIDIA_NEEDS_NVML);
    note_missing(NO_GPU);
    found_ = !busy_file_gpus_.empty() || nvml_found_;
    read_all_ = found_ && read_found(loads);
}

// The cards of /sys/class/drm ("card0", not the connectors "card0-DP-1"),
// told apart by their PCI device's driver. NVIDIA's are NVML's part.
void LinuxGpuLoad::add_drm_cards()
{
    const std::string drm_dir = sys_dir_ + "/class/drm/";
    for (const NumberedEntry& card : numbered_entries(drm_dir, "card")) {
        const std::string device_dir = drm_dir + card.name + "/device/";
        const auto uevent = read_small_file(buffer_, device_dir + "uevent");
        if (!uevent)
            continue;
        const std::string driver(sensors::uevent_value(*uevent, "DRIVER"));
        switch (sensors::gpu_driver_kind(driver)) {
        case sensors::GpuDriverKind::BusyFile:
            busy_file_gpus_.push_back(
                {card.name + ' ' + driver,
                 std::make_unique<TickFile>(device_dir + "power/runtime_status"),
                 std::make_unique<TickFile>(device_dir + "gpu_busy_percent")});
            break;
        case sensors::GpuDriverKind::PerfCounts:
            note_missing(INTEL_NEEDS_PERF);
            break;
        case sensors::GpuDriverKind::NoLoad:
            note_missing(driver + " gives no GPU load");
            break;
        case sensors::GpuDriverKind::Nvml:
        case sensors::GpuDriverKind::NotGpu:
            break;
        }
    }
}

void LinuxGpuLoad::note_missing(const std::string& reason)
{
    if (missing_.empty())
        missing_ = reason;
}

std::unique_ptr<GpuLoadReader> make_gpu_load_reader()
{
    return std::make_unique<LinuxGpuLoad>("/sys");
}
