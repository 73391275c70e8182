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
    sampler.update_stats(cfg, modules);
}
