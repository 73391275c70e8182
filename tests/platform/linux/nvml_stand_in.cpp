// The stand-in for NVIDIA's library; see nvml_stand_in.h.

#include "nvml_stand_in.h"

#include <cstring>

namespace {

// NVML's return codes, as far as the stand-in uses them.
constexpr int SUCCESS = 0;
constexpr int UNINITIALIZED = 1;
constexpr int INVALID_ARGUMENT = 2;
constexpr int UNKNOWN = 999;

// One state for the whole library: the entry points below read their answers from it and count
// calls in it.
NvmlStandIn state;
// Device handles point into this array.
int device_slots[NvmlStandIn::MAX_DEVICES];

// Every device query goes through here first, so a query outside a session is counted as well as
// refused.
bool session_open()
{
    if (!state.open)
        ++state.calls_while_closed;
    return state.open;
}

// The device's index, or MAX_DEVICES for a handle the stand-in never gave.
unsigned index_of(const void* device)
{
    for (unsigned index = 0; index < NvmlStandIn::MAX_DEVICES; ++index) {
        if (device == &device_slots[index])
            return index;
    }
    // One past the last valid index, so callers must test for it before indexing the per-device
    // arrays.
    return NvmlStandIn::MAX_DEVICES;
}

struct Utilization {
    unsigned gpu;
    unsigned memory;
};

} // namespace

extern "C" {

// Hands out the live state, not a copy, so a change made through the pointer shows in the next
// call.
NvmlStandIn* nvml_stand_in_state()
{
    return &state;
}

int nvmlInit_v2()
{
    // Counted before the failure check, so failed attempts are included; a failure leaves the
    // session flag as it was.
    ++state.init_calls;
    if (state.init_fails)
        return UNKNOWN;
    state.open = true;
    return SUCCESS;
}

int nvmlShutdown()
{
    ++state.shutdown_calls;
    if (!state.open)
        return UNINITIALIZED;
    // The session is a flag, not a depth: one shutdown ends it however many inits came before.
    state.open = false;
    return SUCCESS;
}

int nvmlDeviceGetCount_v2(unsigned* count)
{
    if (!session_open())
        return UNINITIALIZED;
    *count = state.device_count;
    return SUCCESS;
}

int nvmlDeviceGetHandleByIndex_v2(unsigned index, void** device)
{
    if (!session_open())
        return UNINITIALIZED;
    // The second test keeps the index inside device_slots even when device_count is set above
    // MAX_DEVICES.
    if (index >= state.device_count || index >= NvmlStandIn::MAX_DEVICES)
        return INVALID_ARGUMENT;
    *device = &device_slots[index];
    return SUCCESS;
}

int nvmlDeviceGetUtilizationRates(void* device, Utilization* utilization)
{
    if (!session_open())
        return UNINITIALIZED;
    const unsigned index = index_of(device);
    if (index == NvmlStandIn::MAX_DEVICES)
        return INVALID_ARGUMENT;
    if (state.utilization_fails[index])
        return UNKNOWN;
    *utilization = {state.loads[index], 0};
    return SUCCESS;
}

int nvmlDeviceGetName(void* device, char* name, unsigned length)
{
    if (!session_open())
        return UNINITIALIZED;
    const unsigned index = index_of(device);
    // A length of 0 must be refused here, because the unsigned length - 1 below would wrap to a
    // huge value.
    if (index == NvmlStandIn::MAX_DEVICES || !state.names[index] || length == 0)
        return INVALID_ARGUMENT;
    // strncpy adds no terminator when the name fills the space: with length 4, "ABCDE" gives "ABC"
    // and the next line ends it.
    std::strncpy(name, state.names[index], length - 1);
    name[length - 1] = '\0';
    return SUCCESS;
}

} // extern "C"
