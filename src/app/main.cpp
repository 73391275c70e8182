#include "panel/system_korvel.h"
#include "platform/system_stats.h"
#include "platform/wall_clock.h"
#include "settings/config_manager.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ConfigManager cfg;
    const std::unique_ptr<SystemStats> stats = make_system_stats();
    SystemWallClock clock;
    SystemKorvel panel(cfg, *stats, clock);
    panel.show();
    return app.exec();
}
