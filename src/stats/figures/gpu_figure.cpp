#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "stats/module_details.h"

namespace {

ModuleFigures gpu_figures(ModuleSources& sources)
{
    return sourced_figures(sources.stats.gpu_load(), &percent_figures);
}

void gpu_details(DetailsSources& sources, ModuleDetails& details)
{
    sources.system.gpu_candidates(sources.candidates);
    list_candidates(sources.candidates, QStringLiteral("No GPU found"), "%", details);
}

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
            &gpu_figures,
            &gpu_details,
            Availability::MACHINE_DEPENDENT};
}
