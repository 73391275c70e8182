#include "panel/figures/block_accessibility.h"

#include "panel/figures/alert_tint.h"
#include "panel/figures/stat_block.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

// Marks a block's widget; holds the figure last announced.
constexpr char BLOCK_PROPERTY[] = "korvel_announced_value";

bool is_block(const QObject* object)
{
    return object != nullptr && object->property(BLOCK_PROPERTY).isValid();
}

QString label_text(const QWidget* block, const char* object_name)
{
    const auto* label =
        block->findChild<QLabel*>(QString::fromLatin1(object_name), Qt::FindDirectChildrenOnly);
    return label != nullptr ? label->text() : QString();
}

// The figure as a screen reader says it: with a word where it is in alert.
QString description_of(const QWidget* block)
{
    QString value = label_text(block, "Value");
    const std::optional<AlertSide> side = block_alert(*block);
    if (!side)
        return value;
    // The battery's figure ends in a blank where no charging mark follows.
    value = value.trimmed();
    if (*side == AlertSide::LOW)
        //: A screen reader's description of the battery's block in alert: "12%, low".
        return QCoreApplication::translate("Panel", "%1, low").arg(value);
    //: A screen reader's description of a block whose figure is in alert: "95%, high".
    return QCoreApplication::translate("Panel", "%1, high").arg(value);
}

// The block as a label with no children of its own: named by its title,
// described by its figure.
class BlockAccessible final : public QAccessibleWidget {
public:
    explicit BlockAccessible(QWidget* block)
        : QAccessibleWidget(block, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return label_text(widget(), "Title");
        case QAccessible::Description:
            return description_of(widget());
        case QAccessible::Value:
            return label_text(widget(), "Value");
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A part of a block (title, value, bar). Qt drops the accessibility events
// of an invalid interface, so a new value text or bar position reaches
// assistive technology only through the block's one notification.
class BlockPart final : public QAccessibleWidget {
public:
    explicit BlockPart(QWidget* part)
        : QAccessibleWidget(part)
    {
    }

    bool isValid() const override { return false; }
};

QAccessibleInterface* block_interfaces(const QString&, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (is_block(widget))
        return new BlockAccessible(widget);
    if (is_block(widget->parentWidget()))
        return new BlockPart(widget);
    return nullptr;
}

} // namespace

void expose_panel(QWidget& panel, QWidget& settings_button)
{
    panel.setAccessibleName(QStringLiteral("Korvel"));
    //: The gear button's name for screen readers; it opens the panel menu.
    settings_button.setAccessibleName(QCoreApplication::translate("Panel", "Settings"));
}

void expose_block(QWidget& block_widget)
{
    static const bool factory_installed = [] {
        QAccessible::installFactory(block_interfaces);
        return true;
    }();
    Q_UNUSED(factory_installed);
    block_widget.setProperty(BLOCK_PROPERTY, QString());
    // A label made with its text has its interface already, made before it
    // joined the block; without it, the next query goes to the factory.
    const auto parts = block_widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* part : parts) {
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(part))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void announce_block_value(const StatBlock& block)
{
    if (!QAccessible::isActive())
        return;
    const QString text = description_of(block.widget);
    if (block.widget->property(BLOCK_PROPERTY).toString() == text)
        return;
    block.widget->setProperty(BLOCK_PROPERTY, text);
    QAccessibleEvent event(block.widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}
