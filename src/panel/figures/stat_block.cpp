#include "panel/figures/stat_block.h"

#include "stats/module_figures.h"

#include <QLabel>
#include <QProgressBar>

namespace {

// QProgressBar::setValue repaints the bar at once, outside the one paint
// that the tick's label changes share. With the bar's updates held back for
// the call, the change joins that paint instead. A value equal to the
// current one changes nothing, as with setValue itself.
bool set_bar(QProgressBar* bar, int value)
{
    if (value == bar->value() || value < bar->minimum() || value > bar->maximum())
        return false;
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true); // schedules an ordinary update
    return true;
}

// An unchanged text is not set again: nothing is laid out or painted.
bool set_text(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return false;
    label->setText(text);
    return true;
}

} // namespace

bool show_figures(const StatBlock& block, const ModuleFigures& figures)
{
    const bool bar_changed = figures.bar && set_bar(block.bar, *figures.bar);
    const bool text_changed = figures.text && set_text(block.val, *figures.text);
    // A module without a figure says why when the pointer rests on it.
    const QString reason = figures.unavailable ? reason_text(*figures.unavailable) : QString();
    if (block.widget->toolTip() != reason)
        block.widget->setToolTip(reason);
    return bar_changed || text_changed;
}
