#include "panel/notices/alert_notices.h"

#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/alert_text.h"
#include "stats/figure_alerts.h"
#include "stats/module_table.h"

#include <utility>

AlertNotices::AlertNotices(const ConfigManager& cfg, std::unique_ptr<DesktopNotices> desktop)
    : cfg(cfg)
    , desktop(std::move(desktop))
{
    reload();
}

void AlertNotices::reload()
{
    telling = is_on(cfg, SettingKey::ALERT_NOTIFY);
    desktop->set_enabled(telling);
}

void AlertNotices::tell_news(const FigureAlerts& alerts, AlertState::Clock::time_point now)
{
    if (!telling)
        return;
    for (const AlertNews& news : alerts.news()) {
        if (!pacing.may_tell(*news.module, now))
            continue;
        desktop->tell(DesktopNotice{QString::fromLatin1(news.module->key),
                                    alert_summary(*news.module, *news.record),
                                    alert_programs(*news.record)});
    }
}
