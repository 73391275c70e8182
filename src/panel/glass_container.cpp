#include "panel/glass_container.h"

#include "settings/config_manager.h"

GlassContainer::GlassContainer(ConfigManager& cfg, QWidget* parent)
    : QFrame(parent)
    , cfg(cfg)
{
    setObjectName(QStringLiteral("MainWidget"));
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAutoFillBackground(false);
}

QColor hex_to_qcolor(const std::string&, int alpha)
{
    return QColor(10, 10, 10, alpha);
}

void GlassContainer::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
}
