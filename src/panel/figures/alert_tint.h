#pragma once

#include "stats/alert_state.h"

#include <QColor>

#include <optional>

class QWidget;

// A stat block's alert look: while its figure is in alert, the block's
// background takes a tint of the alert colour, framed in that colour so
// that it shows on a light desktop as on a dark one and beside every
// module colour. A block that never was in alert has no tint at all, so
// its pixels are the ones it always had.

// Shows the look for `side`, or takes it away for none, and marks the block
// for its accessible description.
void show_block_alert(QWidget& block, std::optional<AlertSide> side, const QColor& colour);

// The side the block is marked in alert on.
std::optional<AlertSide> block_alert(const QWidget& block);
