#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "platform/memory_use.h"
#include "stats/figure.h"
#include "stats/module_details.h"

namespace {

QString used_of(const char* what, std::uint64_t used, std::uint64_t total)
{
    return QStringLiteral("%1 %2 of %3")
        .arg(QLatin1String(what), gibibytes(static_cast<double>(used)),
             gibibytes(static_cast<double>(total)));
}

class MemoryFigure final : public TickAndCardFigure<MemoryReader> {
public:
    explicit MemoryFigure(FigureParts& parts)
        : TickAndCardFigure(parts)
    {
    }

    ModuleFigures read() override { return percent_figures(tick().read_percent()); }
    void read_details(ModuleDetails& details) override;
};

void MemoryFigure::read_details(ModuleDetails& details)
{
    const std::optional<MemoryDetails> memory = card().read_details();
    if (!memory) {
        details.lines << QStringLiteral("Memory cannot be read");
        return;
    }
    details.lines << used_of("Used", memory->used, memory->total);
    if (memory->backing_total > 0)
        details.lines << used_of(memory->backing_name.c_str(), memory->backing_used,
                                 memory->backing_total);
    else
        details.lines
            << QStringLiteral("%1: none").arg(QString::fromStdString(memory->backing_name));
}

} // namespace

ModuleDescriptor memory_module()
{
    return {"ram",
            "RAM",
            WidthClass::STANDARD,
            SettingKey::SHOW_RAM,
            SettingKey::RAM_COLOR,
            "RAM Monitor",
            "RAM Color",
            &machine_reader<MemoryReader, &make_memory_reader>,
            &figure_of<MemoryFigure>};
}
