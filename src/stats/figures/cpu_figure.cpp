#include "stats/figure_list.h"

#include "stats/module_details.h"

namespace {

QString load_text(double load)
{
    return QString::number(load, 'f', 2);
}

ModuleFigures cpu_figures(ModuleSources& sources)
{
    return percent_figures(sources.stats.cpu_percent());
}

void cpu_details(DetailsSources& sources, ModuleDetails& details)
{
    if (!sources.cores.next(sources.system, details.core_loads))
        details.lines << QStringLiteral("Each core's load cannot be read");
    else
        details.lines << QStringLiteral("%1 logical cores").arg(details.core_loads.size());
    if (const std::optional<LoadAverages> load = sources.system.load_averages())
        details.lines << QStringLiteral("Load average %1, %2, %3")
                             .arg(load_text(load->one), load_text(load->five),
                                  load_text(load->fifteen));
}

} // namespace

ModuleDescriptor cpu_module()
{
    return {"cpu",
            "CPU",
            WidthClass::STANDARD,
            SettingKey::SHOW_CPU,
            SettingKey::CPU_COLOR,
            "CPU Monitor",
            "CPU Color",
            &cpu_figures,
            &cpu_details};
}
