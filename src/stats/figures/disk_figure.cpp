#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "platform/system_disk.h"
#include "stats/figure.h"
#include "stats/module_details.h"

#include <QCoreApplication>

namespace {

// "Used 12.3 GiB": `text` is marked in the context "Card".
QString card_amount(const char* text, std::uint64_t bytes)
{
    return QCoreApplication::translate("Card", text).arg(gibibytes(static_cast<double>(bytes)));
}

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
        details.lines << QCoreApplication::translate("Card", "The system volume cannot be read");
        return;
    }
    details.lines << QStringLiteral("%1 (%2)").arg(QString::fromStdString(volume->name),
                                                   QString::fromStdString(volume->mount))
                  << card_amount(QT_TRANSLATE_NOOP("Card", "Used %1"), volume->used)
                  << card_amount(QT_TRANSLATE_NOOP("Card", "Free %1"), volume->free)
                  << card_amount(QT_TRANSLATE_NOOP("Card", "Total %1"), volume->total);
}

} // namespace

ModuleDescriptor disk_module()
{
    return {"disk",
            "SSD",
            WidthClass::STANDARD,
            SettingKey::SHOW_DISK,
            SettingKey::DISK_COLOR,
            QT_TRANSLATE_NOOP("Module", "Disk Usage (%1)"),
            system_volume_name(),
            QT_TRANSLATE_NOOP("Module", "Disk Color"),
            &machine_reader<SystemDiskReader, &make_system_disk_reader>,
            &figure_of<DiskFigure>};
}
