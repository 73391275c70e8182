#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "platform/system_disk.h"
#include "stats/figure.h"
#include "stats/module_details.h"

namespace {

class DiskFigure final : public TickAndCardFigure<SystemDiskReader> {
public:
    explicit DiskFigure(FigureParts& parts)
        : TickAndCardFigure(parts)
    {
    }

    ModuleFigures read() override;
    void read_details(ModuleDetails& details) override;
};

ModuleFigures DiskFigure::read()
{
    if (const std::optional<double> used = tick().read_percent())
        return percent_figures(*used);
    return ModuleFigures{};
}

void DiskFigure::read_details(ModuleDetails& details)
{
    const std::optional<VolumeDetails> volume = card().read_details();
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
            &machine_reader<SystemDiskReader, &make_system_disk_reader>,
            &figure_of<DiskFigure>};
}
