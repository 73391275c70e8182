#include "stats/notice_pacing.h"

#include "stats/module_table.h"

NoticePacing::NoticePacing()
    : last_told(module_table().size())
{
}

bool NoticePacing::may_tell(const ModuleDescriptor& module, AlertState::Clock::time_point now)
{
    std::optional<AlertState::Clock::time_point>& last = last_told[position_of(module)];
    if (last && now - *last < QUIET_TIME)
        return false;
    last = now;
    return true;
}
