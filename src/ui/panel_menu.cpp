#include "ui/panel_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace {

const char* const MENU_STYLE = "QMenu { background-color: #1e1e1e; color: white; border: 1px solid "
                               "#444; border-radius: 5px; } "
                               "QMenu::item { padding: 5px 20px; } "
                               "QMenu::item:selected { background-color: #333; }";

} // namespace

MenuChoice run_panel_menu(QWidget* parent, QPoint position)
{
    // QPointer because the parent owns the menu too and may already have
    // taken it down when the run returns.
    QPointer<QMenu> menu = new QMenu(parent);
    menu->setStyleSheet(QString::fromLatin1(MENU_STYLE));
    //: The panel menu's entry that opens the settings dialog.
    const QAction* settings_action =
        menu->addAction(QCoreApplication::translate("PanelMenu", "Settings"));
    //: The panel menu's entry that ends the panel.
    const QAction* exit_action = menu->addAction(QCoreApplication::translate("PanelMenu", "Exit"));

    const QAction* chosen = menu->exec(position);
    MenuChoice choice = MenuChoice::NONE;
    if (chosen && chosen == settings_action)
        choice = MenuChoice::SETTINGS;
    else if (chosen && chosen == exit_action)
        choice = MenuChoice::EXIT;
    delete menu.data();
    return choice;
}
