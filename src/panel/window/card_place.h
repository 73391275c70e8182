#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a details card of size `card` opens for the block at `block` in the
// pill at `pill`, all in global device-independent coordinates, on the
// screens' usable rectangles `screens`. It sits `gap` pixels below the
// pill, or above it where the screen has no room below; its left edge lines
// up with the block's and moves only as far as needed to keep the card
// inside the screen that holds the block's centre (the nearest screen when
// none does). With no screen it stays where the rule puts it.
QPoint card_position(const QRect& block, const QRect& pill, const QSize& card,
                     const QList<QRect>& screens, int gap);
