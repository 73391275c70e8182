#pragma once

#include "stats/alert_record.h"

#include <QString>
#include <QStringList>

#include <vector>

struct ModuleDescriptor;

// An alert as its figure's card lists it: "14:02:11 · 97 % for 12 s ·
// firefox-esr 61 %, cc1plus 30 %", "so far" after the time while it lasts.
QString alert_line(const ModuleDescriptor& module, const AlertRecord& record);
// An alert as the desktop tells it: "CPU 97 % for 12 s".
QString alert_summary(const ModuleDescriptor& module, const AlertRecord& record);
// The programs behind it, as plain text: "firefox-esr 61 %, cc1plus 30 %";
// empty where none are recorded.
QString alert_programs(const AlertRecord& record);
// The alerts into a card's rows, newest first.
QStringList alert_lines(const ModuleDescriptor& module, const std::vector<AlertRecord>& records);
