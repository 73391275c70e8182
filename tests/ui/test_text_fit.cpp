#include "platform/autostart.h"
#include "platform/wall_clock.h"
#include "panel/figures/details_card.h"
#include "settings/config_manager.h"
#include "stats/figure_history.h"
#include "stats/figure_set.h"
#include "stats/module_table.h"
#include "support/modal_helpers.h"
#include "ui/language.h"
#include "ui/panel_menu.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <memory>
#include <string>

namespace {

// The smallest screen the dialog must fit on.
const QSize SMALLEST_SCREEN(1366, 768);

// Where a text of `widget` shows less than all of it: a label, button or
// check box narrower than its size hint (a wrapped label shorter than the
// height its width needs), a combo box narrower than its widest entry.
// Empty when it all shows.
QString cut_off(const QWidget& widget)
{
    const QSize hint = widget.sizeHint();
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height())
            return QStringLiteral("wrapped label \"%1\" is cut short").arg(label->text());
        return {};
    }
    QString text = label ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        text = combo->currentText();
    // A colour button is a swatch of a fixed size, with no text.
    if (widget.width() >= hint.width() || text.isEmpty())
        return {};
    return QStringLiteral("%1 \"%2\" is %3 wide, needs %4")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text)
        .arg(widget.width())
        .arg(hint.width());
}

QStringList cut_off_texts(const QWidget& page)
{
    QStringList found;
    const QList<QWidget*> parts = page.findChildren<QWidget*>();
    for (const QWidget* part : parts) {
        const bool has_text = qobject_cast<const QLabel*>(part) ||
            qobject_cast<const QAbstractButton*>(part) || qobject_cast<const QComboBox*>(part);
        if (!has_text || !part->isVisible() || part->inherits("QTabBar"))
            continue;
        if (const QString fault = cut_off(*part); !fault.isEmpty())
            found << fault;
    }
    return found;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

// Every text Korvel shows fits its place in every shipped language, at the
// smallest and the largest scale: the settings dialog's every tab, the
// panel menu and each module's details card. Texts not translated yet show
// in English, which must fit too.
class TestTextFit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ConfigManager> cfg;

private slots:
    void initTestCase() { quiet_offscreen_warnings(); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        cfg = std::make_unique<ConfigManager>(
            dir->filePath(QStringLiteral("korvel_v12_config.json")).toStdString());
    }

    void cleanup()
    {
        use_language(std::string());
        cfg.reset();
        dir.reset();
    }

    void everything_fits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("scale");
        for (int scale : {70, 160}) {
            QTest::addRow("English at %d %%", scale) << QString() << scale;
            for (const ShippedLanguage& language : shipped_languages())
                QTest::addRow("%s at %d %%", language.code, scale)
                    << QString::fromLatin1(language.code) << scale;
        }
    }

    void everything_fits()
    {
        QFETCH(QString, language);
        QFETCH(int, scale);
        cfg->set(SettingKey::UI_SCALE, scale);
        if (!language.isEmpty())
            QCOMPARE(QString::fromStdString(use_language(language.toStdString())), language);
        check_dialog(language.isEmpty());
        check_menu();
        check_cards();
    }

private:
    void check_dialog(bool english)
    {
        SettingsDialog dialog(
            *cfg, [](const ModuleDescriptor&) { return QStringLiteral("no GPU found"); }, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        settle();
        auto* tabs = dialog.findChild<QTabWidget*>();
        QVERIFY(tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            settle();
            const QStringList faults = cut_off_texts(*tabs->currentWidget());
            QVERIFY2(faults.isEmpty(), qPrintable(tabs->tabText(tab) + ": " + faults.join("; ")));
        }
        const QTabBar* bar = tabs->tabBar();
        const int last = bar->count() - 1;
        QVERIFY2(bar->tabRect(last).right() < bar->width(), "a tab lies beyond the tab bar");
        for (int tab = 0; tab <= last; ++tab)
            QVERIFY2(bar->tabRect(tab).width() >=
                         bar->fontMetrics().horizontalAdvance(bar->tabText(tab)),
                     qPrintable(bar->tabText(tab)));
        for (const QWidget* arrow : bar->findChildren<QWidget*>())
            QVERIFY2(!arrow->isVisible(), "the tab bar shows scroll arrows");
        const QSize size = dialog.frameGeometry().size();
        QVERIFY2(size.width() <= SMALLEST_SCREEN.width() &&
                     size.height() <= SMALLEST_SCREEN.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        // As wide as its four tabs need, and no wider.
        if (english)
            QCOMPARE(dialog.size(), QSize(std::max(360, dialog.minimumSizeHint().width()), 520));
    }

    void check_menu()
    {
        QWidget parent;
        QStringList faults;
        auto ran = when_shown<QMenu>(
            [&faults](QMenu* menu) {
                for (QAction* action : menu->actions()) {
                    const QRect place = menu->actionGeometry(action);
                    const int needed = menu->fontMetrics().horizontalAdvance(action->text());
                    if (action->text().isEmpty() || place.width() < needed)
                        faults << action->text();
                }
                menu->close();
            },
            true);
        run_panel_menu(&parent, QPoint(100, 100));
        QVERIFY(*ran);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // A card sizes itself to its lines: each must fit on the screen.
    void check_cards()
    {
        SystemWallClock clock;
        FigureSet figures(clock);
        const FigureHistory history;
        for (const ModuleDescriptor& module : module_table()) {
            ModuleDetails details;
            figures.of(module).start_details();
            figures.of(module).read_details(details);
            DetailsCard card(*cfg);
            card.show_module(module, history, details);
            QVERIFY2(card.width() <= SMALLEST_SCREEN.width() &&
                         card.height() <= SMALLEST_SCREEN.height(),
                     module.key);
        }
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
