#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "stats/module_details.h"

namespace {

ModuleFigures disk_figures(ModuleSources& sources)
{
    if (const std::optional<double> used = sources.stats.system_disk_percent())
        return percent_figures(*used);
    return ModuleFigures{};
}

void disk_details(DetailsSources& sources, ModuleDetails& details)
{
    const std::optional<VolumeDetails> volume = sources.system.system_volume();
    if (!volume) {
        details.lines << QStringLiteral("The system volume cannot be read");
        return;
    }
    details.lines << QStringLiteral("%1 (%2)").arg(QString::fromStdString(volume->name),
                                                   QString::fromStdString(volume->mount))
                  << QStringLiteral("Used %1").arg(gibibytes(static_cast<double>(volume->used)))
                  << QStringLiteral("Free %1").arg(gibibytes(static_cast<double>(volume->free)))
                  << QStringLiteral("Total %1").arg(gibibytes(static_cast<double>(volume->total)));
}

std::string disk_toggle_text()
{
    return std::string("Disk Usage (") + system_volume_name() + ")";
}

} // namespace

ModuleDescriptor disk_module()
{
    return {"disk",
            "SSD",
            WidthClass::STANDARD,
            SettingKey::SHOW_DISK,
            SettingKey::DISK_COLOR,
            disk_toggle_text(),
            "Disk Color",
            &disk_figures,
            &disk_details};
}
