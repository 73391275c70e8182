#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "stats/module_details.h"

namespace {

ModuleFigures memory_figures(ModuleSources& sources)
{
    return percent_figures(sources.stats.memory_percent());
}

QString used_of(const char* what, std::uint64_t used, std::uint64_t total)
{
    return QStringLiteral("%1 %2 of %3")
        .arg(QLatin1String(what), gibibytes(static_cast<double>(used)),
             gibibytes(static_cast<double>(total)));
}

void memory_details(DetailsSources& sources, ModuleDetails& details)
{
    const std::optional<MemoryDetails> memory = sources.system.memory();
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
            &memory_figures,
            &memory_details};
}
