#pragma once

#include "platform/linux/nvml_library.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GpuLoads;
class ReadBuffer;
class TickFile;

// The GPUs that NVIDIA's own driver runs, read through NVML, without ever
// waking one that sleeps: NVML is opened only while none of them sleeps
// (each PCI device's power/runtime_status is looked at first), and where a
// device's runtime power management is on (power/control "auto") only for
// one reading at a time, so that the GPU can go back to sleep between two.
class NvmlGpus {
public:
    enum class Search { None, NoLibrary, Found };

    // `sys_dir` is the /sys directory; `library` the NVML to load.
    NvmlGpus(const std::string& sys_dir, std::string library);
    ~NvmlGpus();
    NvmlGpus(const NvmlGpus&) = delete;
    NvmlGpus& operator=(const NvmlGpus&) = delete;

    // Looks for the nvidia driver's devices, and loads NVML when there are
    // some. Touches none of them.
    Search search();
    // Offers each GPU's load to `loads`; false when a reading failed.
    // A sleeping GPU offers 0.
    bool read(ReadBuffer& buffer, GpuLoads& loads);

private:
    struct PciDevice;
    using Name = std::array<char, NvmlLibrary::NAME_SIZE>;

    bool read_through_nvml(GpuLoads& loads);
    const char* name_of(unsigned index);
    void forget_devices();

    std::string driver_dir_;
    std::vector<PciDevice> devices_;
    NvmlLibrary nvml_;
    // NVML's device names by index, asked for once.
    std::vector<Name> names_;
};
