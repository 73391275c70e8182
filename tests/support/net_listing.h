#pragma once

#include "platform/network_traffic.h"

#include <QString>
#include <QStringList>

// "eth0=5/6 wlan0=7/8": each interface of the counters, in their order, with
// the bytes it received and sent.
inline QString listed(const NetCounters& counters)
{
    QStringList entries;
    for (const InterfaceBytes& each : counters.interfaces)
        entries << QStringLiteral("%1=%2/%3")
                       .arg(QString::fromStdString(each.name))
                       .arg(each.received)
                       .arg(each.sent);
    return entries.join(' ');
}
