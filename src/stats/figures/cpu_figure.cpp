#include "stats/figure_list.h"

#include "platform/cpu_load.h"
#include "stats/core_loads.h"
#include "stats/figure.h"
#include "stats/module_details.h"
#include "stats/program_lines.h"
#include "stats/top_programs.h"

#include <QCoreApplication>

namespace {

QString load_text(double load)
{
    return QString::number(load, 'f', 2);
}

class CpuFigure final : public TickAndCardFigure<CpuLoadReader> {
public:
    explicit CpuFigure(FigureParts& parts)
        : TickAndCardFigure(parts)
        , programs(parts.new_process_list)
    {
    }

    ModuleFigures read() override
    {
        shown_percent = tick().read_percent();
        return percent_figures(shown_percent);
    }
    void start_details() override
    {
        cores.restart();
        programs.restart();
    }
    void read_details(ModuleDetails& details) override;

private:
    CoreLoads cores;
    TopPrograms programs;
    // The figure of the last tick, which the programs' shares stay within.
    double shown_percent = 0.0;
};

void CpuFigure::read_details(ModuleDetails& details)
{
    if (!cores.next(card(), details.core_loads)) {
        details.lines << QCoreApplication::translate("Card", "Each core's load cannot be read");
    } else {
        const int core_count = static_cast<int>(details.core_loads.size());
        details.lines << QCoreApplication::translate("Card", "%n logical cores", nullptr,
                                                     core_count);
    }
    if (const std::optional<LoadAverages> load = card().read_load_averages())
        details.lines << QCoreApplication::translate("Card", "Load average %1, %2, %3")
                             .arg(load_text(load->one), load_text(load->five),
                                  load_text(load->fifteen));
    const std::vector<ProgramFigures>& busiest = programs.busiest(shown_percent);
    list_busiest(busiest, programs.measured(), details);
}

} // namespace

ModuleDescriptor cpu_module()
{
    return {"cpu",
            "CPU",
            WidthClass::STANDARD,
            SettingKey::SHOW_CPU,
            SettingKey::CPU_COLOR,
            QT_TRANSLATE_NOOP("Module", "CPU Monitor"),
            {},
            QT_TRANSLATE_NOOP("Module", "CPU Color"),
            &machine_reader<CpuLoadReader, &make_cpu_load_reader>,
            &figure_of<CpuFigure>};
}
