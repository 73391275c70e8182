#include "panel/system_korvel.h"

#include <QTimer>

void SystemKorvel::init_logic()
{
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &SystemKorvel::update_stats);
    timer->start(1000);
    QTimer::singleShot(100, this, &SystemKorvel::update_stats);
}

void SystemKorvel::update_stats()
{
    const StatsSample sample = sampler.take_sample(cfg);
    for (std::size_t i = 0; i < MODULE_COUNT; ++i) {
        const auto block = modules.find(MODULE_TABLE[i].key);
        if (sample[i] && block != modules.end())
            show_figures(block->second, *sample[i]);
    }
}
