#pragma once

// Modal runs (menus, dialogs) block the test until they are closed, so the
// test hands its actions to a timer that waits for the window to come up.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `act` on the active modal window (or, for popups, the active popup)
// once it is of type T. Returns a flag that turns true when `act` has run.
// Should the window never show, everything modal is closed after a few
// seconds so that a broken build fails instead of hanging.
template <typename T>
std::shared_ptr<bool> when_shown(std::function<void(T*)> act, bool popup = false)
{
    auto ran = std::make_shared<bool>(false);
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, popup, ran, ticks] {
        QWidget* shown =
            popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (auto* target = qobject_cast<T*>(shown)) {
            timer->stop();
            timer->deleteLater();
            *ran = true;
            act(target);
            return;
        }
        if (++*ticks < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (QWidget* popup_widget = QApplication::activePopupWidget())
            popup_widget->close();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    timer->start();
    return ran;
}

// A context-menu request on `target`, as a right click (or, with the
// keyboard reason, the menu key) makes it.
inline void request_context_menu(QWidget* target,
                                 QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
{
    const QPoint inside(2, 2);
    QContextMenuEvent event(reason, inside, target->mapToGlobal(inside));
    QApplication::sendEvent(target, &event);
}

// Chooses the entry of an open menu that reads `text`, by the keyboard;
// false when the menu has none.
inline bool choose_menu_entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return true;
        }
    }
    return false;
}

// Opens the window of type T as a user does: a context-menu request on
// `target`, then the menu's `entry`; runs `act` on it once it shows. Returns
// once the menu's run, and so T's, has ended, with the flag of when_shown.
template <typename T>
std::shared_ptr<bool> open_from_menu(QWidget* target, const QString& entry,
                                     std::function<void(T*)> act)
{
    auto ran = when_shown<T>(std::move(act));
    when_shown<QMenu>(
        [entry](QMenu* menu) {
            if (!choose_menu_entry(menu, entry))
                menu->close();
        },
        true);
    request_context_menu(target);
    return ran;
}

// The offscreen platform warns about every raise and keyboard grab that a
// popup or dialog asks for; those say nothing about the program.
inline void quiet_offscreen_warnings()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                next(type, context, message);
        });
}

inline QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
