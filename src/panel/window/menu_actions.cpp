#include "panel/window/system_korvel.h"

#include "ui/panel_menu.h"
#include "ui/settings_dialog.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

void SystemKorvel::show_menu()
{
    // Anchored at the button's bottom-left corner, not at the pointer, so a
    // right click and a button click open the menu in the same place.
    const QPoint anchor = settings_btn->mapToGlobal(QPoint(0, settings_btn->height()));
    switch (run_panel_menu(this, anchor)) {
    case MenuChoice::SETTINGS:
        open_settings_dialog();
        break;
    case MenuChoice::EXIT:
        QApplication::quit();
        break;
    case MenuChoice::NONE:
        break;
    }
}

void SystemKorvel::open_settings_dialog()
{
    // Made afresh for every opening; QPointer because the panel owns the
    // dialog too and may already have taken it down when the run returns.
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
