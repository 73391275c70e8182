#include "panel/window/system_korvel.h"

#include "panel/figures/module_row.h"

#include <QTimer>

void SystemKorvel::init_logic()
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("TickTimer"));
    connect(timer, &QTimer::timeout, this, &SystemKorvel::update_stats);
    timer->start(1000);
    QTimer::singleShot(100, this, &SystemKorvel::update_stats);
}

void SystemKorvel::update_stats()
{
    row->show(sampler.take_sample(cfg));
}
