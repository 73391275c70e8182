#pragma once

#include "platform/linux/nvml_gpus.h"
#include "platform/search_pacing.h"
#include "platform/system_stats.h"

#include <memory>
#include <string>
#include <vector>

class GpuLoads;
class ReadBuffer;
class TickFile;

// The load of the busiest GPU on Linux: amdgpu's own busy figure from the
// cards of /sys/class/drm, and NVIDIA's through NVML. A GPU that sleeps
// counts as idle and is not woken: its PCI device's power/runtime_status is
// read first, and nothing else of it while it says "suspended". The GPUs
// are looked for at the first reading, and again after a reading of one
// fails; one that keeps failing does not count, and the others do.
class GpuLoadReader {
public:
    // `sys_dir` is the /sys directory, or a copied tree of it; `nvml` the
    // NVIDIA Management Library to load.
    explicit GpuLoadReader(std::string sys_dir, std::string nvml = NvmlLibrary::SONAME);
    ~GpuLoadReader();
    GpuLoadReader(const GpuLoadReader&) = delete;
    GpuLoadReader& operator=(const GpuLoadReader&) = delete;

    // The busiest GPU's load and its name, or why there is none; refreshed
    // in place by the next call.
    const SourcedFigure& read(ReadBuffer& buffer);
    // Offers each GPU's load to `loads`, searching for the GPUs when
    // read() would: what read() picks the busiest from.
    void read_each(ReadBuffer& buffer, GpuLoads& loads);

private:
    struct BusyFileGpu;

    void search(ReadBuffer& buffer, GpuLoads& loads);
    void add_drm_cards(ReadBuffer& buffer);
    void note_missing(const std::string& reason);
    bool read_found(ReadBuffer& buffer, GpuLoads& loads);

    std::string sys_dir_;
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
