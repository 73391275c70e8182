#include "stats/figure_list.h"

#include "platform/disk_activity.h"
#include "stats/details_text.h"
#include "stats/figure.h"
#include "stats/module_details.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

// "R 1.2M W 340.0K", each rate followed by `unit`.
QString rates_text(double read, double written, QStringView unit = {})
{
    return two_bytes_text(u"R ", read, u" W ", written, unit);
}

// The card lists the disks of the figure's last tick: it needs no reading
// of its own.
class DiskActivityFigure final : public Figure {
public:
    explicit DiskActivityFigure(FigureParts& parts)
        : reader(reader_as<DiskActivityReader>(parts.new_reader()))
    {
    }

    ModuleFigures read() override;
    void read_details(ModuleDetails& details) override;

private:
    std::unique_ptr<DiskActivityReader> reader;
    const DiskActivity* last = nullptr;
    double total_read = 0.0;
    double total_written = 0.0;
};

// "R 1.2M W 340.0K" for all disks together; the bar is the busiest disk's
// busy share, as iostat's %util.
ModuleFigures DiskActivityFigure::read()
{
    const DiskActivity& activity = reader->read();
    last = &activity;
    if (!activity.missing.empty())
        return unavailable_figures(QString::fromStdString(activity.missing));
    if (activity.seconds <= 0)
        return ModuleFigures{};
    double read = 0.0;
    double written = 0.0;
    double busiest = 0.0;
    for (const DiskRate& disk : activity.disks) {
        read += disk.read_per_second;
        written += disk.written_per_second;
        busiest = std::max(busiest, disk.busy_percent);
    }
    total_read += read * activity.seconds;
    total_written += written * activity.seconds;
    return ModuleFigures{
        rates_text(read, written), bar_value(whole_percent(busiest)), {}, read, written};
}

void DiskActivityFigure::read_details(ModuleDetails& details)
{
    if (last && !last->missing.empty()) {
        QString reason = reason_text(QString::fromStdString(last->missing));
        reason[0] = reason[0].toUpper();
        details.lines << reason;
        return;
    }
    const bool measured = last && last->seconds > 0 && !last->disks.empty();
    int listed = 0;
    for (const DiskRate& disk : measured ? last->disks : std::vector<DiskRate>{}) {
        if (listed++ == MOST_LISTED)
            break;
        //: A disk's line: its name, "R 1.2M/s W 340.0K/s", and the share of the
        //: last second in which it was busy.
        details.lines << QCoreApplication::translate("Card", "%1  %2  busy %3%")
                             .arg(QString::fromStdString(disk.name),
                                  rates_text(disk.read_per_second, disk.written_per_second, u"/s"))
                             .arg(whole_percent(disk.busy_percent));
    }
    if (!measured)
        details.lines << QCoreApplication::translate("Card", "No disk measured yet");
    //: The bytes read and written since the panel started: "Since start R 1.2G W 30.0M".
    details.lines << QCoreApplication::translate("Card", "Since start %1")
                         .arg(rates_text(total_read, total_written));
}

} // namespace

ModuleDescriptor disk_activity_module()
{
    return {"io",
            "I/O",
            WidthClass::WIDE,
            SettingKey::SHOW_IO,
            SettingKey::IO_COLOR,
            QT_TRANSLATE_NOOP("Module", "Disk Activity"),
            {},
            QT_TRANSLATE_NOOP("Module", "Disk Activity Color"),
            &machine_reader<DiskActivityReader, &make_disk_activity_reader>,
            &figure_of<DiskActivityFigure>,
            Availability::MACHINE_DEPENDENT,
            Quantity::RATES,
            {"R ", "W "}};
}
