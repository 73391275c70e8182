#include "stats/figure_list.h"

#include "stats/details_text.h"
#include "platform/network_traffic.h"
#include "stats/figure.h"
#include "stats/module_details.h"
#include "stats/net_rate.h"

#include <QCoreApplication>

namespace {

QString rates_text(double received, double sent)
{
    return QStringLiteral("\u2193%1/s \u2191%2/s").arg(format_bytes(received), format_bytes(sent));
}

// The card lists the rates of the figure's last tick: the network needs
// no reading of its own for it.
class NetworkFigure final : public Figure {
public:
    explicit NetworkFigure(FigureParts& parts)
        : reader(reader_as<NetworkReader>(parts.new_reader()))
        , net(*reader, parts.clock)
    {
    }

    ModuleFigures read() override { return net.next_figures(); }
    void read_details(ModuleDetails& details) override;

private:
    std::unique_ptr<NetworkReader> reader;
    NetRate net;
    std::vector<InterfaceRate> rates;
};

void NetworkFigure::read_details(ModuleDetails& details)
{
    net.interface_rates(rates);
    int listed = 0;
    for (const InterfaceRate& rate : rates) {
        if (listed++ == MOST_LISTED)
            break;
        details.lines << QStringLiteral("%1  %2").arg(
            QString::fromUtf8(rate.name.data(), static_cast<int>(rate.name.size())),
            rates_text(rate.received, rate.sent));
    }
    if (rates.empty())
        details.lines << QCoreApplication::translate("Card", "No interface measured yet");
    //: The bytes received and sent since the panel started: "Since start ↓1.2G ↑30.0M".
    details.lines << QCoreApplication::translate("Card", "Since start \u2193%1 \u2191%2")
                         .arg(format_bytes(net.total_received()), format_bytes(net.total_sent()));
}

} // namespace

ModuleDescriptor network_module()
{
    return {"net",
            "NET",
            WidthClass::WIDE,
            SettingKey::SHOW_NET,
            SettingKey::NET_COLOR,
            QT_TRANSLATE_NOOP("Module", "Network Traffic"),
            {},
            QT_TRANSLATE_NOOP("Module", "Net Color"),
            &machine_reader<NetworkReader, &make_network_reader>,
            &figure_of<NetworkFigure>,
            Availability::ALWAYS,
            Quantity::RATES};
}
