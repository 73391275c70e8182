#pragma once

#include <memory>
#include <optional>
#include <string>

// The NVIDIA Management Library, loaded at run time: NVIDIA's driver ships
// it, and a machine without one must start all the same. While a session
// is open (nvmlInit to nvmlShutdown), NVML holds every NVIDIA GPU awake.
class NvmlLibrary {
public:
    // Found through the system's library search by its soname, never by a
    // path of our own: not in the working directory, where the settings
    // file lives and anyone may drop a file.
    static constexpr const char* SONAME = "libnvidia-ml.so.1";
    // Room for any device name, as NVML documents it.
    static constexpr unsigned NAME_SIZE = 96;

    explicit NvmlLibrary(std::string library = SONAME);
    ~NvmlLibrary();
    NvmlLibrary(const NvmlLibrary&) = delete;
    NvmlLibrary& operator=(const NvmlLibrary&) = delete;

    // Loads the library and finds its functions, unless done already;
    // false when it is missing or lacks one of them.
    bool load();
    // Opens a session unless one is open; false when NVML refuses.
    bool open();
    void close();

    // Calls of an open session; absent or false when NVML gives no answer.
    std::optional<unsigned> device_count();
    // Share of the last sample period (1/6 s to 1 s) that the GPU was busy.
    std::optional<unsigned> utilization_percent(unsigned index);
    // The device's name ("NVIDIA GeForce RTX 3060"), NUL-terminated, into
    // `name`, which holds NAME_SIZE bytes.
    bool device_name(unsigned index, char* name);

private:
    struct Functions;
    struct Unloader {
        void operator()(void* handle) const;
    };

    std::string library_;
    std::unique_ptr<void, Unloader> handle_;
    std::unique_ptr<Functions> functions_;
    bool open_ = false;
};
