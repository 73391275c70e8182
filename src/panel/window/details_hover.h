#pragma once

#include "stats/module_details.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class ConfigManager;
class DetailsCard;
class FigureAlerts;
class FigureHistory;
class QTimer;
class QWidget;
class FigureSet;
struct ModuleDescriptor;

// Opens a module's details card when the pointer has rested on its block
// for a moment, and closes it when the pointer has left the block and the
// card, on any press, and when the panel goes. It never opens while a
// button is down, so a drag shows no card. Its timers are child objects
// named "DetailsRest" and "DetailsGrace"; the card is made at its first
// opening and nothing of it is read or painted while it is closed.
class DetailsHover : public QObject {
    Q_OBJECT

public:
    static constexpr int REST_MS = 500;
    static constexpr int GRACE_MS = 300;

    // Everything given outlives the hover.
    DetailsHover(QWidget& panel, const ConfigManager& cfg, const FigureHistory& history,
                 FigureSet& figures, const FigureAlerts& alerts);
    ~DetailsHover() override;

    // Watches the pointer over a block placed in the row, the block of
    // `module`. The blocks of the row before are forgotten as they go.
    void watch_block(QWidget& block, const ModuleDescriptor& module);
    // Closes the card and forgets the rest under way: nothing opens until
    // the pointer enters a block again (the one it is on only after
    // leaving it).
    void dismiss();
    // A tick: an open card reads its details and shows them anew.
    void refresh();
    // The card while it is open; null otherwise.
    DetailsCard* open_card() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The module of a watched block; null for any other widget.
    const ModuleDescriptor* module_of(const QWidget& block) const;
    void block_entered(QWidget& block);
    void block_left(QWidget& block);
    void rest_ended();
    void open(QWidget& block, const ModuleDescriptor& module);
    void place_card();
    void show_details();
    void read_details(const ModuleDescriptor& module);

    QWidget& panel;
    const ConfigManager& cfg;
    const FigureHistory& history;
    const FigureAlerts& alerts;
    DetailsReader reader;
    ModuleDetails details;
    QTimer* rest;
    QTimer* grace;
    // Closes the card at any press while it is open.
    QObject* presses;
    // The block the pointer rests on, and the one the open card is for.
    QPointer<QWidget> resting_on;
    QPointer<QWidget> card_block;
    // The block the pointer was on at the last press, until it leaves it.
    QPointer<QWidget> quiet_block;
    std::unique_ptr<DetailsCard> card;
    struct WatchedBlock {
        QPointer<QWidget> block;
        const ModuleDescriptor* module;
    };
    std::vector<WatchedBlock> watched;
};
