#pragma once

// Pure readers of the text of Linux's temperature sensors (/sys/class/hwmon,
// /sys/class/thermal) and GPU files (/sys/class/drm, the PCI devices), and
// the rules that choose among them. Nothing here touches a file.

#include <optional>
#include <string_view>

namespace sensors {

// A sensor that can stand for the CPU's temperature: the chip (hwmon
// "name") or thermal zone type it is found by, the label it must carry
// (empty: any), and its rank, lower being better.
struct CpuSensorRule {
    std::string_view chip;
    std::string_view label;
    int rank;
};

// The rule a hwmon sensor meets by its chip's name and its label, or none.
// Sensors are told apart by label, never by file number: kernels have
// swapped temp1 and temp2.
const CpuSensorRule* hwmon_rule(std::string_view chip, std::string_view label);

// The rule a thermal zone meets by its type, or none. Every hwmon rule
// ranks above every zone.
const CpuSensorRule* thermal_zone_rule(std::string_view type);

// Degrees Celsius from a sysfs temperature in millidegrees. Absent when
// the text is no whole number, or is one that no working CPU reports (a
// firmware without a reading gives -273.2 °C, 0 K).
std::optional<double> parse_millidegrees(std::string_view text);

// N of a directory entry named prefix + N + suffix, N in decimal digits
// ("temp3_input", "hwmon12", "card0"); absent for any other name
// ("card0-DP-1", "temp1_label").
std::optional<unsigned> entry_number(std::string_view name, std::string_view prefix,
                                     std::string_view suffix = {});

// Whether a name is a PCI address, "0000:01:00.0".
bool is_pci_address(std::string_view name);

// The value of KEY=value in a uevent file; empty when the key is absent.
std::string_view uevent_value(std::string_view uevent, std::string_view key);

// Whether a device's power/runtime_status says it sleeps or is going to:
// reading from it would wake it.
bool runtime_status_sleeps(std::string_view runtime_status);

// Whether power/control lets the device sleep when idle ("auto").
bool runtime_control_auto(std::string_view power_control);

// A GPU's load in percent from a busy file such as amdgpu's
// gpu_busy_percent: a whole number from 0 to 100.
std::optional<double> parse_busy_percent(std::string_view text);

// What a display driver offers about its GPU's load.
enum class GpuDriverKind {
    BusyFile, // amdgpu: device/gpu_busy_percent
    Nvml, // nvidia: the NVIDIA Management Library
    PerfCounts, // i915, xe: only perf counters, which need a capability
    NoLoad, // radeon, nouveau: no load figure at all
    NotGpu, // anything else: framebuffers, virtual displays
};

GpuDriverKind gpu_driver_kind(std::string_view driver);

} // namespace sensors
