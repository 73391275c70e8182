#include "support/panel_fixture.h"
#include "support/panel_parts.h"
#include "support/scripted_stats.h"

#include <QAccessible>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

// Accessibility updates as assistive technology would get them: the
// object, and the block's description when the update was sent.
struct Update {
    QObject* object;
    QAccessible::Event type;
    QString description;
};
std::vector<Update> updates;

// Qt's AT-SPI bridge sends an update only when the event has an interface,
// which it has not where the object's interface is invalid (a block's
// parts). Qt 6.4 drops those updates before they reach this handler, Qt 6.8
// only in the bridge: either way no screen reader gets them.
void record_update(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr)
        return;
    updates.push_back({event->object(), event->type(), iface->text(QAccessible::Description)});
}

QAccessibleInterface* interface_of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestBlockAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelFixture> rig;
    ScriptedStats* stats = nullptr;

    // Updates per object since the last call, and only those.
    static std::map<QObject*, int> take_counts()
    {
        std::map<QObject*, int> counts;
        for (const Update& update : updates)
            ++counts[update.object];
        updates.clear();
        return counts;
    }

private slots:
    void init()
    {
        rig = std::make_unique<PanelFixture>(R"({"show_disk": true, "show_net": true})");
        stats = &rig->stats();
        stats->cpu = 10;
        stats->memory = 40;
        stats->disk = 50;
        // Qt's bridge turns on once the accessibility bus answers.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        rig->hold_ticks(); // the first tick has shown the figures
        updates.clear();
        QAccessible::installUpdateHandler(record_update);
    }

    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        rig.reset();
        updates.clear();
    }

    void names_and_figures()
    {
        SystemKorvel& panel = rig->panel();
        rig->tick();
        QCOMPARE(interface_of(&panel)->text(QAccessible::Name), QStringLiteral("Korvel"));
        QCOMPARE(interface_of(settings_button(panel))->text(QAccessible::Name),
                 QStringLiteral("Settings"));
        const std::map<const char*, std::pair<QString, QString>> expected{
            {"cpu", {"CPU", "10%"}}, {"ram", {"RAM", "40%"}}, {"disk", {"SSD", "50%"}}};
        for (const auto& [key, name_and_figure] : expected) {
            QAccessibleInterface* block = interface_of(module_block(panel, key));
            QCOMPARE(block->role(), QAccessible::StaticText);
            QCOMPARE(block->text(QAccessible::Name), name_and_figure.first);
            QCOMPARE(block->text(QAccessible::Description), name_and_figure.second);
            QCOMPARE(block->childCount(), 0);
        }
    }

    // One update a tick for a block whose text changed, none for the others,
    // and none from a block's labels or bar.
    void one_update_per_changed_figure()
    {
        SystemKorvel& panel = rig->panel();
        QObject* cpu = module_block(panel, "cpu");
        QObject* ram = module_block(panel, "ram");
        QObject* disk = module_block(panel, "disk");

        rig->tick(); // the figures of the first tick again
        QVERIFY(take_counts().empty());

        stats->cpu = 20;
        stats->memory = 41;
        rig->tick();
        const std::vector<Update> sent = updates;
        const std::map<QObject*, int> counts = take_counts();
        QCOMPARE(counts.at(cpu), 1);
        QCOMPARE(counts.at(ram), 1);
        QVERIFY(counts.count(disk) == 0);
        for (const Update& update : sent) {
            QCOMPARE(update.type, QAccessible::DescriptionChanged);
            if (update.object == cpu)
                QCOMPARE(update.description, QStringLiteral("20%"));
        }
        for (const auto& [object, count] : counts) {
            const bool is_block = object == cpu || object == ram ||
                object == module_block(panel, "net") || object == module_block(panel, "bat");
            QVERIFY2(is_block, qPrintable(object->objectName() + " sent an update"));
        }

        stats->cpu = 30;
        rig->tick();
        rig->tick();
        QCOMPARE(take_counts()[cpu], 1);
    }

    // An alert's start and end each tell the block's new description once;
    // the battery's is low, the others' high.
    void alerts_are_told()
    {
        SystemKorvel& panel = rig->panel();
        QObject* cpu = module_block(panel, "cpu");
        QObject* bat = module_block(panel, "bat");
        rig->store().set(SettingKey::CPU_ALERT_SECONDS, 0);
        rig->store().set(SettingKey::BAT_ALERT_SECONDS, 0);
        panel.apply_alert_settings();
        stats->cpu = 95;
        stats->battery_state = BatteryReading{12.0, true, false};
        rig->tick();
        QCOMPARE(interface_of(cpu)->text(QAccessible::Description), QStringLiteral("95%, high"));
        QCOMPARE(interface_of(cpu)->text(QAccessible::Value), QStringLiteral("95%"));
        QCOMPARE(interface_of(bat)->text(QAccessible::Description), QStringLiteral("12%, low"));
        QCOMPARE(updates.back().description, QStringLiteral("12%, low"));
        QVERIFY(std::any_of(updates.begin(), updates.end(), [cpu](const Update& update) {
            return update.object == cpu && update.description == QStringLiteral("95%, high");
        }));
        take_counts();
        rig->tick();
        QVERIFY(take_counts().empty());

        stats->battery_state = BatteryReading{12.0, true, true};
        rig->tick();
        // The charging mark and the alert's end in one.
        QCOMPARE(take_counts()[bat], 1);
        QCOMPARE(interface_of(bat)->text(QAccessible::Description), QStringLiteral("12% \u26a1"));
        QCOMPARE(interface_of(cpu)->text(QAccessible::Description), QStringLiteral("95%, high"));
    }

    // A row rebuild makes new blocks, which tell their first figure once.
    void rebuilt_blocks_tell_their_figure()
    {
        SystemKorvel& panel = rig->panel();
        rig->tick();
        panel.on_layout_changed();
        updates.clear();
        rig->tick();
        rig->tick();
        std::map<QObject*, int> counts = take_counts();
        QCOMPARE(counts[module_block(panel, "cpu")], 1);
        QCOMPARE(counts[module_block(panel, "disk")], 1);
    }
};

QTEST_MAIN(TestBlockAccessibility)
#include "test_block_accessibility.moc"
