#pragma once
// The panel's parts as a test finds them: by their object names in the
// widget tree, as a style sheet or an accessibility tool would.

#include "panel/backdrop/glass_container.h"
#include "panel/window/system_korvel.h"

#include <QLabel>
#include <QLayout>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

inline QPushButton* settings_button(const QWidget& panel)
{
    return panel.findChild<QPushButton*>(QStringLiteral("SettingsButton"));
}

inline GlassContainer* backdrop(const QWidget& panel)
{
    return panel.findChild<GlassContainer*>(QStringLiteral("MainWidget"));
}

// The row's layout inside the backdrop.
inline QLayout* row_layout(const QWidget& panel)
{
    return backdrop(panel)->layout();
}

// The block of a module that is in the row ("cpu", ...); null for one that
// is off.
inline QWidget* module_block(const QWidget& panel, const char* module_key)
{
    return panel.findChild<QWidget*>(QString::fromLatin1(module_key));
}

inline QLabel* value_label(const QWidget& panel, const char* module_key)
{
    return module_block(panel, module_key)->findChild<QLabel*>(QStringLiteral("Value"));
}

inline QProgressBar* module_bar(const QWidget& panel, const char* module_key)
{
    return module_block(panel, module_key)->findChild<QProgressBar*>();
}

// The blocks in the row.
inline int blocks_in_row(const QWidget& panel)
{
    return static_cast<int>(panel.findChildren<QLabel*>(QStringLiteral("Title")).size());
}

inline QTimer* tick_timer(const QWidget& panel)
{
    return panel.findChild<QTimer*>(QStringLiteral("TickTimer"));
}

// One tick now, as the panel's timer runs it when it times out.
inline void run_tick(QTimer& timer)
{
    QMetaMethod::fromSignal(&QTimer::timeout).invoke(&timer);
}
