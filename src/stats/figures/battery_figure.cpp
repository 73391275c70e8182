#include "stats/figure_list.h"

#include "platform/battery.h"
#include "stats/battery_time.h"
#include "stats/figure.h"
#include "stats/module_details.h"

#include <charconv>
#include <string_view>

namespace {

// The shortest text that reads back as the same number, always with a point
// for a real (80.0, 57.5).
QString shortest_real(double value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return QStringLiteral("?");
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    QString result = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    if (text.find_first_of(".eninf") == std::string_view::npos)
        result += QStringLiteral(".0");
    return result;
}

class BatteryFigure final : public TickAndCardFigure<BatteryReader> {
public:
    explicit BatteryFigure(FigureParts& parts)
        : TickAndCardFigure(parts)
    {
    }

    ModuleFigures read() override;
    void start_details() override { battery_time.restart(); }
    void read_details(ModuleDetails& details) override;

private:
    BatteryTime battery_time;
};

ModuleFigures BatteryFigure::read()
{
    const std::optional<BatteryReading> battery = tick().read();
    if (!battery)
        return ModuleFigures{QStringLiteral("AC"), 100, {}, {}, {}};
    const QString percent = battery->percent_is_whole
        ? QString::number(whole_percent(battery->percent))
        : shortest_real(battery->percent);
    return ModuleFigures{percent + QStringLiteral("% ") +
                             (battery->power_plugged ? QStringLiteral("\u26a1") : QString()),
                         bar_value(whole_percent(battery->percent)),
                         {},
                         measured(battery->percent),
                         {}};
}

const char* state_text(BatteryState state)
{
    switch (state) {
    case BatteryState::CHARGING:
        return "Charging";
    case BatteryState::DISCHARGING:
        return "Discharging";
    case BatteryState::FULL:
        return "Full";
    case BatteryState::NOT_CHARGING:
        return "Not charging";
    case BatteryState::UNKNOWN:
        break;
    }
    return "Battery";
}

void BatteryFigure::read_details(ModuleDetails& details)
{
    const std::optional<BatteryDetails> battery = card().read_details();
    if (!battery) {
        details.lines << QStringLiteral("AC");
        return;
    }
    details.lines << QLatin1String(state_text(battery->state));
    const std::optional<double> hours = battery_time.next(*battery);
    const std::optional<std::string> time = hours ? duration_text(*hours) : std::nullopt;
    if (time)
        details.lines << QStringLiteral("%1 to %2")
                             .arg(QString::fromStdString(*time),
                                  battery->state == BatteryState::CHARGING
                                      ? QStringLiteral("full")
                                      : QStringLiteral("empty"));
}

} // namespace

ModuleDescriptor battery_module()
{
    return {"bat",
            "BAT",
            WidthClass::STANDARD,
            SettingKey::SHOW_BAT,
            SettingKey::BAT_COLOR,
            "Battery Status",
            "Bat Color",
            &machine_reader<BatteryReader, &make_battery_reader>,
            &figure_of<BatteryFigure>};
}
