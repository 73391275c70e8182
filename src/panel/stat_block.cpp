#include "panel/stat_block.h"

#include "stats/sampler.h"

#include <QLabel>
#include <QProgressBar>

namespace {

// QProgressBar::setValue repaints the bar at once, outside the one paint
// that the tick's label changes share. With the bar's updates held back for
// the call, the change joins that paint instead. A value equal to the
// current one changes nothing, as with setValue itself.
void set_bar(QProgressBar* bar, int value)
{
    if (value == bar->value() || value < bar->minimum() || value > bar->maximum())
        return;
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true); // schedules an ordinary update
}

} // namespace

void show_figures(const StatBlock& block, const ModuleFigures& figures)
{
    if (figures.bar)
        set_bar(block.bar, *figures.bar);
    if (figures.text)
        block.val->setText(*figures.text);
}
