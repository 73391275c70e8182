#include "panel/system_korvel.h"

#include "ui/settings_dialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {

const char* const MENU_STYLE = "QMenu { background-color: #1e1e1e; color: white; border: 1px solid "
                               "#444; border-radius: 5px; } "
                               "QMenu::item { padding: 5px 20px; } "
                               "QMenu::item:selected { background-color: #333; }";

} // namespace

void SystemKorvel::show_menu()
{
    // Built afresh for every opening; QPointer because the panel owns the
    // menu too and may already have taken it down when the run returns.
    QPointer<QMenu> menu = new QMenu(this);
    menu->setStyleSheet(QString::fromLatin1(MENU_STYLE));

    QAction* settings_action = menu->addAction(QStringLiteral("Settings"));
    connect(settings_action, &QAction::triggered, this, &SystemKorvel::open_settings_dialog);
    QAction* exit_action = menu->addAction(QStringLiteral("Exit"));
    connect(exit_action, &QAction::triggered, qApp, &QApplication::quit);

    // Anchored at the button's bottom-left corner, not at the pointer, so a
    // right click and a button click open the menu in the same place.
    menu->exec(settings_btn->mapToGlobal(QPoint(0, settings_btn->height())));
    delete menu.data();
}

void SystemKorvel::open_settings_dialog()
{
    QPointer<SettingsDialog> dialog = new SettingsDialog(cfg, this);
    connect(dialog, &SettingsDialog::style_updated, this, &SystemKorvel::apply_styles);
    connect(dialog, &SettingsDialog::layout_updated, this, &SystemKorvel::on_layout_changed);
    connect(dialog, &SettingsDialog::level_updated, this, &SystemKorvel::apply_window_flags);
    dialog->exec();
    delete dialog.data();
}

void SystemKorvel::contextMenuEvent(QContextMenuEvent*)
{
    // Where the platform opens the menu at the right press (X11), the menu
    // takes the release, so a left drag under way ends here, as its release
    // would have ended it. Where it opens at the release (Windows), the
    // release has already ended the drag and this finds none.
    end_drag();
    show_menu();
}
