#pragma once

#include <QColor>

// WCAG's contrast ratio between two opaque colours, 1 to 21.
double contrast_ratio(const QColor& first, const QColor& second);

// The text colour to write on `backdrop`: `wanted` where it stands out by
// at least 4.5:1, else white or black, whichever stands out more (one of
// them always does).
QColor readable_on(const QColor& backdrop, const QColor& wanted);
