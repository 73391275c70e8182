// A language chosen while the settings dialog is open: its texts all fit
// at once, and again when the user goes back to English; and the panel
// keeps, in every shipped language, the sizes it has in English.

#include "platform/autostart.h"
#include "settings/config_manager.h"
#include "stats/module_table.h"
#include "support/panel_fixture.h"
#include "support/settled_geometry.h"
#include "ui/language.h"
#include "ui/settings_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The longest texts the dialog shows under a module.
std::optional<QString> reason_of(const ModuleDescriptor& module)
{
    const QByteArray key(module.key);
    if (key == "temp")
        return QStringLiteral("no temperature sensor found");
    if (key == "gpu")
        return QStringLiteral("Intel GPU load needs perf counters");
    if (key == "io")
        return QStringLiteral("disk counters cannot be read");
    return std::nullopt;
}

// A sign-in entry that another program holds: the dialog then says so in
// its longest note.
class OthersAutostart final : public Autostart {
public:
    AutostartState state() override { return AutostartState::SOMEONE_ELSES; }
    std::optional<UserMessage> turn_on() override { return std::nullopt; }
    std::optional<UserMessage> turn_off() override { return std::nullopt; }
    const std::string& working_dir() const override { return dir; }

private:
    std::string dir = "/home/ann/.local/share/korvel";
};

QByteArray settings_at(int ui_scale)
{
    return QStringLiteral(R"({"ui_scale": %1, "show_disk": true, "show_net": true,)"
                          R"( "show_temp": true, "show_gpu": true, "show_io": true})")
        .arg(ui_scale)
        .toUtf8();
}

QString described(const QWidget& widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(widget.metaObject()->className()), text, widget.objectName());
}

// Each visible text of `page` that wants more room than it has: a label,
// a button or check box, a combo box (for its longest entry) or a spin box
// narrower than its size hint, or a wrapped label shorter than its lines.
QStringList cut_texts(const QWidget& page)
{
    QStringList cut;
    const auto check = [&cut](const QWidget& widget, const QString& text) {
        if (!widget.isVisible() || text.isEmpty())
            return;
        const QSize wanted = widget.sizeHint();
        if (wanted.width() > widget.width() || wanted.height() > widget.height())
            cut << described(widget, text) +
                    QStringLiteral(" wants %1x%2, has %3x%4")
                        .arg(wanted.width())
                        .arg(wanted.height())
                        .arg(widget.width())
                        .arg(widget.height());
    };
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (!label->wordWrap())
            check(*label, label->text());
        else if (label->isVisible() && label->heightForWidth(label->width()) > label->height())
            cut << described(*label, label->text()) + QStringLiteral(" has lines cut off");
    }
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>())
        check(*button, button->text());
    for (const QComboBox* combo : page.findChildren<QComboBox*>())
        check(*combo, combo->currentText());
    for (const QSpinBox* spin : page.findChildren<QSpinBox*>())
        check(*spin, spin->text());
    return cut;
}

// What of the dialog does not fit: tab by tab, and the tab bar.
QString dialog_faults(QDialog& dialog)
{
    QStringList faults;
    auto* tabs = dialog.findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settled_size(dialog);
        for (const QString& cut : cut_texts(*tabs->currentWidget()))
            faults << tabs->tabText(tab) + QStringLiteral(": ") + cut;
    }
    const QTabBar* bar = tabs->tabBar();
    if (bar->sizeHint().width() > bar->width())
        faults << QStringLiteral("the tab bar wants %1 pixels, has %2")
                      .arg(bar->sizeHint().width())
                      .arg(bar->width());
    return faults.join(QStringLiteral("; "));
}

void add_language_rows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("ui_scale");
    for (int scale : {70, 160}) {
        for (const ShippedLanguage& language : shipped_languages())
            QTest::addRow("%s at %d %%", language.code, scale)
                << QString::fromLatin1(language.code) << scale;
    }
}

// The language of the row, and that Qt has a font for its script: without
// one, each character is measured as an empty box and nothing is proven.
void use_row_language(const QString& language)
{
    QCOMPARE(QString::fromStdString(use_language(language.toStdString())), language);
    const std::pair<const char*, QFontDatabase::WritingSystem> scripts[] = {
        {"zh_CN", QFontDatabase::SimplifiedChinese}, {"ja", QFontDatabase::Japanese}};
    for (const auto& [code, script] : scripts) {
        if (language == QLatin1String(code) && QFontDatabase::families(script).isEmpty())
            QFAIL("no font for the language's script: install fonts-droid-fallback");
    }
}

} // namespace

class TestLanguageChangeFit : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { use_language(std::string()); }

    void dialog_data() { add_language_rows(); }

    // Opened in English, the language chosen then, and back to English.
    void dialog()
    {
        QFETCH(QString, language);
        QFETCH(int, ui_scale);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings_at(ui_scale));
        file.close();
        ConfigManager cfg(path.toStdString());
        SettingsDialog dialog(cfg, reason_of, std::make_unique<OthersAutostart>());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog_faults(dialog), QString());
        use_row_language(language);
        QCOMPARE(dialog_faults(dialog), QString());
        use_row_language(QString());
        QCOMPARE(dialog_faults(dialog), QString());
    }

    void panel_size_data() { add_language_rows(); }

    // Every module on: the panel's size is the same in every language.
    void panel_size()
    {
        QFETCH(QString, language);
        QFETCH(int, ui_scale);
        QSize english;
        {
            PanelFixture in_english(settings_at(ui_scale));
            english = settled_size(in_english.panel());
        }
        use_row_language(language);
        PanelFixture translated(settings_at(ui_scale));
        QCOMPARE(settled_size(translated.panel()), english);
    }
};

QTEST_MAIN(TestLanguageChangeFit)
#include "test_language_change_fit.moc"
