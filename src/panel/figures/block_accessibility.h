#pragma once

class QWidget;
struct StatBlock;

// What assistive technology (AT-SPI on Linux, UI Automation on Windows)
// sees of the panel: the window as "Korvel", the gear as "Settings", and
// each stat block as one element named after its module ("CPU") whose
// description is the figure it shows ("12%"), with a word while the figure
// is in alert ("95%, high"; "12%, low" for the battery). The block stands for its
// title, value and bar, which are not offered on their own.

// Names the panel and its gear button.
void expose_panel(QWidget& panel, QWidget& settings_button);

// Makes a new block's widget that one element.
void expose_block(QWidget& block_widget);

// Tells assistive technology that the block's figure or its alert changed: one
// notification when its text differs from the one last told, none
// otherwise, and nothing at all while no assistive technology listens.
void announce_block_value(const StatBlock& block);
