#include "stats/figure_list.h"

#include "platform/gpu_load.h"
#include "stats/figures/candidate_figure.h"

#include <QCoreApplication>

namespace {

struct GpuTexts {
    static ModuleFigures shown(double load) { return percent_figures(load); }
    static QString none() { return QCoreApplication::translate("Card", "No GPU found"); }
    static constexpr const char* UNIT = "%";
};

} // namespace

ModuleDescriptor gpu_module()
{
    return {"gpu",
            "GPU",
            WidthClass::STANDARD,
            SettingKey::SHOW_GPU,
            SettingKey::GPU_COLOR,
            QT_TRANSLATE_NOOP("Module", "GPU Load"),
            {},
            QT_TRANSLATE_NOOP("Module", "GPU Color"),
            &machine_reader<GpuLoadReader, &make_gpu_load_reader>,
            &figure_of<CandidateFigure<GpuLoadReader, GpuTexts>>,
            Availability::MACHINE_DEPENDENT};
}
