#pragma once

#include <QPoint>

class QWidget;

// The entries of the panel menu, and none for a menu closed without one.
enum class MenuChoice { NONE, SETTINGS, EXIT };

// Shows the panel menu with its top-left corner at `position` (global) and
// runs it modally; reports the entry chosen. The menu is made afresh, in
// the language of the moment, for every run and gone when this returns.
MenuChoice run_panel_menu(QWidget* parent, QPoint position);
