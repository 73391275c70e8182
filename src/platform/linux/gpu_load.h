#pragma once

#include "platform/gpu_load.h"
#include "platform/linux/file_reading.h"
#include "platform/linux/nvml_gpus.h"
#include "platform/search_pacing.h"

#include <memory>
#include <string>
#include <vector>

class GpuLoads;

// The load of the busiest GPU on Linux: amdgpu's own busy figure from the
// cards of /sys/class/drm, and NVIDIA's through NVML. A GPU that sleeps
// counts as idle and is not woken: its PCI device's power/runtime_status is
// read first, and nothing else of it while it says "suspended". The GPUs
// are looked for at the first reading, and again after a reading of one
// fails; one that keeps failing does not count, and the others do.
class LinuxGpuLoad final : public GpuLoadReader {
public:
    // `sys_dir` is the /sys directory, or a copied tree of it; `nvml` the
    // NVIDIA Management Library to load.
    explicit LinuxGpuLoad(std::string sys_dir, std::string nvml = NvmlLibrary::SONAME);
    ~LinuxGpuLoad() override;
    LinuxGpuLoad(const LinuxGpuLoad&) = delete;
    LinuxGpuLoad& operator=(const LinuxGpuLoad&) = delete;

    const SourcedFigure& read() override;
    void read_candidates(Candidates& gpus) override;

private:
    struct BusyFileGpu;

    // Offers each GPU's load to `loads`, searching for the GPUs when due.
    void read_each(GpuLoads& loads);
    void search(GpuLoads& loads);
    void add_drm_cards();
    void note_missing(const std::string& reason);
    bool read_found(GpuLoads& loads);

    std::string sys_dir_;
    ReadBuffer buffer_;
    std::vector<BusyFileGpu> busy_file_gpus_;
    NvmlGpus nvml_gpus_;
    bool nvml_found_ = false;
    bool found_ = false;
    bool read_all_ = false;
    // Why no GPU gives a load: the first reason the search met.
    std::string missing_;
    SearchPacing pacing_;
    SourcedFigure figure_;
};
