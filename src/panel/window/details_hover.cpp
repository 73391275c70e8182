#include "panel/window/details_hover.h"

#include "panel/figures/details_card.h"
#include "panel/window/card_place.h"
#include "panel/ui_scale.h"
#include "settings/readings.h"
#include "stats/alert_text.h"
#include "stats/figure_alerts.h"
#include "stats/module_table.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int CARD_GAP = 6;

QTimer* single_shot(QObject* parent, const char* name, int ms)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setSingleShot(true);
    timer->setInterval(ms);
    return timer;
}

QRect global_rect(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Any press in the program, while a card is open, closes it: on the pill,
// its button, the card or a window of the program's own.
class PressWatch final : public QObject {
public:
    PressWatch(QObject* parent, DetailsHover& hover)
        : QObject(parent)
        , hover(hover)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            hover.dismiss();
        return false;
    }

private:
    DetailsHover& hover;
};

// Whether the pointer is over `widget` now. The window system's word is
// taken over an enter event's: under Wine a click that activates the
// window has been seen to send one to a block the pointer is not on.
bool pointer_over(const QWidget& widget)
{
    return widget.isVisible() && widget.rect().contains(widget.mapFromGlobal(QCursor::pos()));
}

QList<QRect> usable_screens()
{
    QList<QRect> rects;
    for (const QScreen* screen : QGuiApplication::screens())
        rects << screen->availableGeometry();
    return rects;
}

} // namespace

DetailsHover::DetailsHover(QWidget& panel, const ConfigManager& cfg, const FigureHistory& history,
                           FigureSet& figures, const FigureAlerts& alerts)
    : QObject(&panel)
    , panel(panel)
    , cfg(cfg)
    , history(history)
    , alerts(alerts)
    , reader(figures)
    , rest(single_shot(this, "DetailsRest", REST_MS))
    , grace(single_shot(this, "DetailsGrace", GRACE_MS))
    , presses(new PressWatch(this, *this))
{
    setObjectName(QStringLiteral("DetailsHover"));
    connect(rest, &QTimer::timeout, this, &DetailsHover::rest_ended);
    connect(grace, &QTimer::timeout, this, &DetailsHover::dismiss);
}

DetailsHover::~DetailsHover()
{
    qApp->removeEventFilter(presses);
}

void DetailsHover::watch_block(QWidget& block, const ModuleDescriptor& module)
{
    watched.erase(std::remove_if(watched.begin(), watched.end(),
                                 [](const WatchedBlock& each) { return !each.block; }),
                  watched.end());
    watched.push_back({&block, &module});
    block.installEventFilter(this);
}

const ModuleDescriptor* DetailsHover::module_of(const QWidget& block) const
{
    for (const WatchedBlock& each : watched) {
        if (each.block == &block)
            return each.module;
    }
    return nullptr;
}

DetailsCard* DetailsHover::open_card() const
{
    return card && card->isVisible() ? card.get() : nullptr;
}

bool DetailsHover::eventFilter(QObject* watched, QEvent* event)
{
    // Only blocks and the card are watched here.
    const bool on_card = card && watched == card.get();
    switch (event->type()) {
    case QEvent::Enter:
        if (on_card)
            grace->stop();
        else
            block_entered(*static_cast<QWidget*>(watched));
        break;
    case QEvent::Leave:
        if (on_card)
            grace->start();
        else
            block_left(*static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    return false;
}

void DetailsHover::block_entered(QWidget& block)
{
    const ModuleDescriptor* module = module_of(block);
    // After a press the block the pointer pressed on stays quiet until the
    // pointer has left it: Qt enters it anew when the button is released.
    if (!module || !pointer_over(block) || &block == quiet_block)
        return;
    grace->stop();
    resting_on = &block;
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    if (open_card()) {
        // From one block to the next, the card follows at once.
        if (card_block != &block)
            open(block, *module);
        return;
    }
    rest->start();
}

void DetailsHover::block_left(QWidget& block)
{
    if (&block == quiet_block && !pointer_over(block))
        quiet_block.clear();
    resting_on.clear();
    rest->stop();
    if (open_card())
        grace->start();
}

void DetailsHover::rest_ended()
{
    if (!resting_on || !pointer_over(*resting_on) ||
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    // Read at each opening: the switch tells the panel nothing when it
    // changes.
    if (!is_on(cfg, SettingKey::SHOW_DETAILS))
        return;
    if (const ModuleDescriptor* module = module_of(*resting_on))
        open(*resting_on, *module);
}

void DetailsHover::open(QWidget& block, const ModuleDescriptor& module)
{
    if (!card) {
        card = std::make_unique<DetailsCard>(cfg);
        card->installEventFilter(this);
    }
    const bool was_open = open_card() != nullptr;
    card_block = &block;
    reader.start();
    read_details(module);
    card->show_module(module, history, details);
    place_card();
    if (!was_open) {
        qApp->installEventFilter(presses);
        card->show();
    }
}

void DetailsHover::place_card()
{
    if (!card_block)
        return;
    card->move(card_position(global_rect(*card_block), panel.geometry(), card->size(),
                             usable_screens(), scale_pixels(cfg, CARD_GAP)));
}

void DetailsHover::refresh()
{
    if (!open_card())
        return;
    if (!card_block || !card->module()) {
        dismiss();
        return;
    }
    read_details(*card->module());
    const QSize before = card->size();
    card->show_module(*card->module(), history, details);
    if (card->size() != before)
        place_card();
}

void DetailsHover::read_details(const ModuleDescriptor& module)
{
    reader.read(module, details);
    details.alerts = alert_lines(module, alerts.records_of(module));
}

void DetailsHover::dismiss()
{
    rest->stop();
    grace->stop();
    // A press is seen twice (by the program's filter and by the panel).
    if (resting_on)
        quiet_block = resting_on;
    resting_on.clear();
    if (!open_card())
        return;
    qApp->removeEventFilter(presses);
    card->hide();
    card_block.clear();
}
