#pragma once

#include "stats/module_table.h"

// Each figure's entry of the module table, made in the figure's own file
// under figures/: what it shows, how it is read and what its card lists.
ModuleDescriptor cpu_module();
ModuleDescriptor memory_module();
ModuleDescriptor disk_module();
ModuleDescriptor network_module();
ModuleDescriptor battery_module();
ModuleDescriptor temperature_module();
ModuleDescriptor gpu_module();
ModuleDescriptor disk_activity_module();
