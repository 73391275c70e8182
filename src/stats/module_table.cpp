#include "stats/module_table.h"

#include "stats/figure_list.h"

const std::vector<ModuleDescriptor>& module_table()
{
    static const std::vector<ModuleDescriptor> modules{
        cpu_module(),     memory_module(),      disk_module(), network_module(),
        battery_module(), temperature_module(), gpu_module(),  disk_activity_module(),
    };
    return modules;
}

std::size_t position_of(const ModuleDescriptor& module)
{
    return static_cast<std::size_t>(&module - module_table().data());
}

const ModuleDescriptor* find_module(std::string_view key)
{
    for (const ModuleDescriptor& module : module_table()) {
        if (key == module.key)
            return &module;
    }
    return nullptr;
}
