#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "platform/memory_use.h"
#include "stats/figure.h"
#include "stats/module_details.h"
#include "stats/program_lines.h"
#include "stats/top_programs.h"

#include <QCoreApplication>

namespace {

QString used_of(std::uint64_t used, std::uint64_t total)
{
    //: The memory in use, of all there is: "Used 3.2 GiB of 15.5 GiB".
    return QCoreApplication::translate("Card", "Used %1 of %2")
        .arg(gibibytes(static_cast<double>(used)), gibibytes(static_cast<double>(total)));
}

// The swap's or commit charge's line; `name` comes marked in the context
// "Card" from the platform.
QString backing_of(const std::string& name, std::uint64_t used, std::uint64_t total)
{
    //: %1 is "Swap" (Linux) or "Commit" (Windows' commit charge): "Swap 0.5 GiB of 2.0 GiB".
    return QCoreApplication::translate("Card", "%1 %2 of %3")
        .arg(QCoreApplication::translate("Card", name.c_str()),
             gibibytes(static_cast<double>(used)), gibibytes(static_cast<double>(total)));
}

// "Swap: none", where the machine has none of its backing store.
QString none_of(const std::string& backing_name)
{
    //: %1 is "Swap" or "Commit": the machine has none of it.
    const QString none = QCoreApplication::translate("Card", "%1: none");
    return none.arg(QCoreApplication::translate("Card", backing_name.c_str()));
}

class MemoryFigure final : public TickAndCardFigure<MemoryReader> {
public:
    explicit MemoryFigure(FigureParts& parts)
        : TickAndCardFigure(parts)
        , programs(parts.new_process_list)
    {
    }

    ModuleFigures read() override { return percent_figures(tick().read_percent()); }
    void read_details(ModuleDetails& details) override;

private:
    TopPrograms programs;
};

void MemoryFigure::read_details(ModuleDetails& details)
{
    const std::optional<MemoryDetails> memory = card().read_details();
    if (!memory) {
        details.lines << QCoreApplication::translate("Card", "Memory cannot be read");
        return;
    }
    details.lines << used_of(memory->used, memory->total);
    if (memory->backing_total > 0)
        details.lines << backing_of(memory->backing_name, memory->backing_used,
                                    memory->backing_total);
    else
        details.lines << none_of(memory->backing_name);
    list_largest(programs.largest(), details);
}

} // namespace

ModuleDescriptor memory_module()
{
    return {"ram",
            "RAM",
            WidthClass::STANDARD,
            SettingKey::SHOW_RAM,
            SettingKey::RAM_COLOR,
            QT_TRANSLATE_NOOP("Module", "RAM Monitor"),
            {},
            QT_TRANSLATE_NOOP("Module", "RAM Color"),
            &machine_reader<MemoryReader, &make_memory_reader>,
            &figure_of<MemoryFigure>};
}
