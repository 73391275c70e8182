#include "panel/system_korvel.h"

#include <QContextMenuEvent>

void SystemKorvel::show_menu() {}

void SystemKorvel::open_settings_dialog() {}

void SystemKorvel::contextMenuEvent(QContextMenuEvent*)
{
    show_menu();
}
