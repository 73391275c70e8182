#include "stats/module_table.h"

#include "stats/figure_list.h"

#include <QCoreApplication>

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

QString toggle_label(const ModuleDescriptor& module)
{
    const QString text = QCoreApplication::translate("Module", module.toggle_text);
    if (module.toggle_argument.empty())
        return text;
    return text.arg(QString::fromStdString(module.toggle_argument));
}

QString colour_label(const ModuleDescriptor& module)
{
    return QCoreApplication::translate("Module", module.color_text);
}
