#include "stats/figure_list.h"

#include "platform/cpu_temperature.h"
#include "stats/figures/candidate_figure.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace {

// Whole degrees, rounded; the bar spans 0 to 100 degrees and stays within it.
ModuleFigures degree_figures(double celsius)
{
    const int degrees = whole_percent(std::round(celsius));
    return ModuleFigures{QString::number(degrees) + QStringLiteral("\u00b0C"),
                         std::clamp(degrees, 0, 100),
                         {},
                         measured(celsius),
                         {}};
}

struct TemperatureTexts {
    static ModuleFigures shown(double celsius) { return degree_figures(celsius); }
    static QString none()
    {
        return QCoreApplication::translate("Card", "No temperature sensor found");
    }
    static constexpr const char* UNIT = "\u00b0C";
};

} // namespace

ModuleDescriptor temperature_module()
{
    return {"temp",
            "TMP",
            WidthClass::STANDARD,
            SettingKey::SHOW_TEMP,
            SettingKey::TEMP_COLOR,
            QT_TRANSLATE_NOOP("Module", "CPU Temperature"),
            {},
            QT_TRANSLATE_NOOP("Module", "Temp Color"),
            &machine_reader<CpuTemperatureReader, &make_cpu_temperature_reader>,
            &figure_of<CandidateFigure<CpuTemperatureReader, TemperatureTexts>>,
            Availability::MACHINE_DEPENDENT,
            Quantity::DEGREES};
}
