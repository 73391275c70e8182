#include "stats/figure_list.h"

#include "platform/battery.h"
#include "stats/battery_time.h"
#include "stats/figure.h"
#include "stats/module_details.h"

#include <QCoreApplication>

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
        return ModuleFigures{QStringLiteral("AC"), 100, {}, {}, {}, true};
    const QString percent = battery->percent_is_whole
        ? QString::number(whole_percent(battery->percent))
        : shortest_real(battery->percent);
    return ModuleFigures{percent + QStringLiteral("% ") +
                             (battery->power_plugged ? QStringLiteral("\u26a1") : QString()),
                         bar_value(whole_percent(battery->percent)),
                         {},
                         measured(battery->percent),
                         {},
                         battery->power_plugged};
}

// Marked in the context "Card".
const char* state_text(BatteryState state)
{
    switch (state) {
    case BatteryState::CHARGING:
        return QT_TRANSLATE_NOOP("Card", "Charging");
    case BatteryState::DISCHARGING:
        return QT_TRANSLATE_NOOP("Card", "Discharging");
    case BatteryState::FULL:
        return QT_TRANSLATE_NOOP("Card", "Full");
    case BatteryState::NOT_CHARGING:
        //: Plugged in, but the battery neither charges nor drains.
        return QT_TRANSLATE_NOOP("Card", "Not charging");
    case BatteryState::UNKNOWN:
        break;
    }
    //: The battery's state when the system does not say it.
    return QT_TRANSLATE_NOOP("Card", "Battery");
}

void BatteryFigure::read_details(ModuleDetails& details)
{
    const std::optional<BatteryDetails> battery = card().read_details();
    if (!battery) {
        //: A machine on mains power, without a battery (as "AC" on the panel).
        details.lines << QCoreApplication::translate("Card", "AC");
        return;
    }
    details.lines << QCoreApplication::translate("Card", state_text(battery->state));
    const std::optional<double> hours = battery_time.next(*battery);
    const std::optional<QString> time = hours ? duration_text(*hours) : std::nullopt;
    if (!time)
        return;
    if (battery->state == BatteryState::CHARGING)
        //: The time the battery needs until it is full: "1 h 20 min to full".
        details.lines << QCoreApplication::translate("Card", "%1 to full").arg(*time);
    else
        //: The time the battery lasts until it is empty: "2 h 05 min to empty".
        details.lines << QCoreApplication::translate("Card", "%1 to empty").arg(*time);
}

} // namespace

ModuleDescriptor battery_module()
{
    return {"bat",
            "BAT",
            WidthClass::STANDARD,
            SettingKey::SHOW_BAT,
            SettingKey::BAT_COLOR,
            QT_TRANSLATE_NOOP("Module", "Battery Status"),
            {},
            QT_TRANSLATE_NOOP("Module", "Bat Color"),
            &machine_reader<BatteryReader, &make_battery_reader>,
            &figure_of<BatteryFigure>};
}
