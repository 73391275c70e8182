#include "stats/figure_list.h"

#include "platform/gpu_load.h"
#include "stats/figures/candidate_figure.h"

namespace {

struct GpuTexts {
    static ModuleFigures shown(double load) { return percent_figures(load); }
    static QString none() { return QStringLiteral("No GPU found"); }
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
            "GPU Load",
            "GPU Color",
            &machine_reader<GpuLoadReader, &make_gpu_load_reader>,
            &figure_of<CandidateFigure<GpuLoadReader, GpuTexts>>,
            Availability::MACHINE_DEPENDENT};
}
