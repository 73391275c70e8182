#pragma once

// A stand-in for NVIDIA's library (libnvidia-ml.so.1), built by the tests
// and loaded the way the real one is: what it answers and what it saw are
// in one record, which a test reaches through nvml_stand_in_state().

struct NvmlStandIn {
    static constexpr unsigned MAX_DEVICES = 4;

    // What it answers.
    bool init_fails = false;
    unsigned device_count = 1;
    unsigned loads[MAX_DEVICES] = {};
    bool utilization_fails[MAX_DEVICES] = {};
    // nullptr: asking for the name fails.
    const char* names[MAX_DEVICES] = {};

    // What it saw.
    int init_calls = 0;
    int shutdown_calls = 0;
    bool open = false;
    // Calls of a device function outside a session: the real library
    // answers them with an error.
    int calls_while_closed = 0;
};

extern "C" NvmlStandIn* nvml_stand_in_state();
