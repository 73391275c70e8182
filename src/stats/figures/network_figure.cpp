#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "stats/module_details.h"

namespace {

ModuleFigures network_figures(ModuleSources& sources)
{
    return sources.net.next_figures();
}

QString rates_text(double received, double sent)
{
    return QStringLiteral("\u2193%1/s \u2191%2/s").arg(format_bytes(received), format_bytes(sent));
}

void network_details(DetailsSources& sources, ModuleDetails& details)
{
    sources.net.interface_rates(sources.rates);
    int listed = 0;
    for (const InterfaceRate& rate : sources.rates) {
        if (listed++ == MOST_LISTED)
            break;
        details.lines << QStringLiteral("%1  %2").arg(
            QString::fromUtf8(rate.name.data(), static_cast<int>(rate.name.size())),
            rates_text(rate.received, rate.sent));
    }
    if (sources.rates.empty())
        details.lines << QStringLiteral("No interface measured yet");
    details.lines << QStringLiteral("Since start \u2193%1 \u2191%2")
                         .arg(format_bytes(sources.net.total_received()),
                              format_bytes(sources.net.total_sent()));
}

} // namespace

ModuleDescriptor network_module()
{
    return {"net",
            "NET",
            WidthClass::WIDE,
            SettingKey::SHOW_NET,
            SettingKey::NET_COLOR,
            "Network Traffic",
            "Net Color",
            &network_figures,
            &network_details,
            Availability::ALWAYS,
            Quantity::RATES};
}
