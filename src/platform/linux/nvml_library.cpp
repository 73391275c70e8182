#include "platform/linux/nvml_library.h"

#include <utility>

#include <dlfcn.h>

namespace {

// The few NVML types the readings use, as NVML's API declares them.
using NvmlReturn = int;
constexpr NvmlReturn NVML_SUCCESS = 0;
struct NvmlDeviceRecord;
using NvmlDevice = NvmlDeviceRecord*;
struct NvmlUtilization {
    unsigned gpu;
    unsigned memory;
};

template <typename Function>
bool find_function(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

} // namespace

struct NvmlLibrary::Functions {
    NvmlReturn (*init)() = nullptr;
    NvmlReturn (*shutdown)() = nullptr;
    NvmlReturn (*device_count)(unsigned*) = nullptr;
    NvmlReturn (*device_by_index)(unsigned, NvmlDevice*) = nullptr;
    NvmlReturn (*utilization)(NvmlDevice, NvmlUtilization*) = nullptr;
    NvmlReturn (*name)(NvmlDevice, char*, unsigned) = nullptr;

    bool find_all(void* handle)
    {
        return find_function(handle, "nvmlInit_v2", init) &&
            find_function(handle, "nvmlShutdown", shutdown) &&
            find_function(handle, "nvmlDeviceGetCount_v2", device_count) &&
            find_function(handle, "nvmlDeviceGetHandleByIndex_v2", device_by_index) &&
            find_function(handle, "nvmlDeviceGetUtilizationRates", utilization) &&
            find_function(handle, "nvmlDeviceGetName", name);
    }
};

void NvmlLibrary::Unloader::operator()(void* handle) const
{
    // Nothing is lost when unloading fails.
    static_cast<void>(::dlclose(handle));
}

NvmlLibrary::NvmlLibrary(std::string library)
    : library_(std::move(library))
{
}

NvmlLibrary::~NvmlLibrary()
{
    close();
}

bool NvmlLibrary::load()
{
    if (functions_)
        return true;
    std::unique_ptr<void, Unloader> handle(::dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle)
        return false;
    auto functions = std::make_unique<Functions>();
    if (!functions->find_all(handle.get()))
        return false;
    handle_ = std::move(handle);
    functions_ = std::move(functions);
    return true;
}

bool NvmlLibrary::open()
{
    if (!open_ && functions_)
        open_ = functions_->init() == NVML_SUCCESS;
    return open_;
}

void NvmlLibrary::close()
{
    if (!open_)
        return;
    // A failed shutdown leaves nothing to do but forget the session.
    static_cast<void>(functions_->shutdown());
    open_ = false;
}

std::optional<unsigned> NvmlLibrary::device_count()
{
    unsigned count = 0;
    if (!open_ || functions_->device_count(&count) != NVML_SUCCESS)
        return std::nullopt;
    return count;
}

std::optional<unsigned> NvmlLibrary::utilization_percent(unsigned index)
{
    NvmlDevice device = nullptr;
    NvmlUtilization utilization{};
    if (!open_ || functions_->device_by_index(index, &device) != NVML_SUCCESS ||
        functions_->utilization(device, &utilization) != NVML_SUCCESS)
        return std::nullopt;
    return utilization.gpu;
}

bool NvmlLibrary::device_name(unsigned index, char* name)
{
    NvmlDevice device = nullptr;
    if (!open_ || functions_->device_by_index(index, &device) != NVML_SUCCESS ||
        functions_->name(device, name, NAME_SIZE) != NVML_SUCCESS)
        return false;
    name[NAME_SIZE - 1] = '\0';
    return true;
}
