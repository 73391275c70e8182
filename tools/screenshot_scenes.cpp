// Renders the README's screenshots from scripted figures on the offscreen
// platform, for scripts/screenshots.sh:
//
//   screenshot_scenes OUT_DIR
//
// Each panel scene is a panel over its own settings, played two minutes of
// scripted ticks and composited over a plain gradient (the panel is
// translucent); the card scenes add a module's details card, opened as the
// pointer's rest opens it (the CPU's with the programs of a scripted
// process list); the dialog scenes are the settings dialog's four
// tabs. Nothing is read from this machine: not its figures, its clock, its
// settings nor its autostart entry. The fonts are whatever fontconfig
// offers, which the script narrows to one package.
#include "panel/window/system_korvel.h"
#include "platform/autostart.h"
#include "settings/config_manager.h"
#include "ui/language.h"
#include "ui/settings_dialog.h"

#include "scene_script.h"
#include "support/panel_parts.h"
#include "support/scripted_readers.h"

#include <QApplication>
#include <QDir>
#include <QCursor>
#include <QLinearGradient>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A desktop-like backdrop, top to bottom, and how much of it shows around
// the panel.
const QColor BACKDROP_TOP(0x4a, 0x5a, 0x70);
const QColor BACKDROP_BOTTOM(0x1f, 0x26, 0x33);
constexpr int MARGIN = 16;
// Two minutes of ticks: the details card's history line is full.
constexpr long TICKS = 120;

const char* const ALL_FIVE = R"({"show_disk": true, "show_net": true})";
const char* const ALL_SEVEN =
    R"({"show_disk": true, "show_net": true, "show_temp": true, "show_gpu": true})";

// The system's autostart as a screenshot shows it: off, starting in a
// fixed directory, and never changed.
class ShownAutostart final : public Autostart {
public:
    AutostartState state() override { return AutostartState::OFF; }
    std::optional<UserMessage> turn_on() override { return refusal; }
    std::optional<UserMessage> turn_off() override { return refusal; }
    const std::string& working_dir() const override { return dir; }

private:
    std::string dir = "/home/you/.local/share/korvel";
    UserMessage refusal{"not changed while rendering screenshots", {}};
};

// Qt's messages, less the offscreen platform's notes that it has no window
// system to raise windows or pass size hints to.
void quiet_offscreen_notes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// A panel over its settings and the scripted figures, all owned together.
class Scene {
public:
    explicit Scene(const char* settings)
        : store(dir.filePath(QString::fromLatin1(ConfigManager::DEFAULT_FILENAME)).toStdString(),
                settings)
        , figures(scripted_readers(script.stats, script.details), script.clock,
                  &scripted_process_list)
        , panel(store, figures)
    {
        settle();
    }

    void play(long first, long count)
    {
        for (long n = first; n < first + count; ++n) {
            script.play_tick(n);
            run_tick(*tick_timer(panel));
            QCoreApplication::processEvents();
        }
        settle();
    }

    // The pointer rests on the module's block until its card opens.
    void rest_on(const char* module_key)
    {
        QWidget* block = module_block(panel, module_key);
        // The pointer moves onto the block; the hover takes the window system's
        // word for where it is.
        QCursor::setPos(block->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::processEvents();
        run_tick(*panel.findChild<QTimer*>(QStringLiteral("DetailsRest")));
        settle();
    }

    ConfigManager& settings() { return store; }
    QWidget& window() { return panel; }

private:
    QTemporaryDir dir;
    ConfigManager store;
    SceneScript script;
    FigureSet figures;
    SystemKorvel panel;
};

// The open details card, if any.
QWidget* open_card()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("DetailsCard") && window->isVisible())
            return window;
    }
    return nullptr;
}

// The windows as the desktop shows them, over the backdrop with a margin
// of it around them all.
QImage composite(const std::vector<QWidget*>& windows)
{
    QRect area;
    for (const QWidget* window : windows)
        area |= window->geometry();
    area.adjust(-MARGIN, -MARGIN, MARGIN, MARGIN);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, area.height());
    gradient.setColorAt(0, BACKDROP_TOP);
    gradient.setColorAt(1, BACKDROP_BOTTOM);
    painter.fillRect(image.rect(), gradient);
    for (QWidget* window : windows)
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    return image;
}

bool save(const QImage& image, const QDir& out, const char* name)
{
    const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "screenshot_scenes: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

bool panel_shot(const QDir& out, const char* name, const char* settings)
{
    Scene scene(settings);
    scene.play(0, TICKS);
    return save(composite({&scene.window()}), out, name);
}

bool card_shot(const QDir& out, const char* name, const char* module_key)
{
    Scene scene(ALL_FIVE);
    scene.play(0, TICKS - 2);
    scene.rest_on(module_key);
    // Two ticks with the card open: what measures between two readings
    // (each core's load) has its figures.
    scene.play(TICKS - 2, 2);
    QWidget* card = open_card();
    if (!card) {
        std::fprintf(stderr, "screenshot_scenes: no details card opened for %s\n", module_key);
        return false;
    }
    return save(composite({&scene.window(), card}), out, name);
}

// The dialog's four tabs, in the language of `code` ("" for English);
// their files' names end in "-CODE" for another language.
bool dialog_shots(const QDir& out, const std::string& code = std::string())
{
    if (use_language(code) != code) {
        std::fprintf(stderr, "screenshot_scenes: no translation for %s\n", code.c_str());
        return false;
    }
    Scene scene(ALL_SEVEN);
    SettingsDialog dialog(
        scene.settings(), [](const ModuleDescriptor&) { return std::optional<QString>(); },
        std::make_unique<ShownAutostart>());
    // As on a desktop, where a second start reaches the panel.
    dialog.set_second_start_heard(true);
    dialog.show();
    settle();
    auto* tabs = dialog.findChild<QTabWidget*>();
    const char* const names[] = {"settings-modules", "settings-design", "settings-colors",
                                 "settings-alerts"};
    if (!tabs || tabs->count() != 4) {
        std::fprintf(stderr, "screenshot_scenes: the dialog has not its four tabs\n");
        return false;
    }
    const std::string ending = code.empty() ? code : "-" + code;
    bool saved = true;
    for (int tab = 0; tab < tabs->count() && saved; ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        saved = save(dialog.grab().toImage(), out, (names[tab] + ending).c_str());
    }
    use_language(std::string());
    return saved;
}

bool render_all(const QDir& out)
{
    return panel_shot(out, "panel-defaults", "{}") &&
           panel_shot(out, "panel-all-modules", ALL_FIVE) &&
           panel_shot(out, "panel-all-seven", ALL_SEVEN) &&
           panel_shot(out, "panel-scale-125",
                      R"({"show_disk": true, "show_net": true, "ui_scale": 125})") &&
           panel_shot(out, "panel-flat",
                      R"({"show_disk": true, "show_net": true, "fake_glass": false})") &&
           // An alert that needs no sustain time: the ticks play faster
           // than the clock the alerts go by.
           panel_shot(out, "panel-alert",
                      R"({"show_disk": true, "show_net": true, "cpu_alert_level": 20, )"
                      R"("cpu_alert_seconds": 0})") &&
           card_shot(out, "card-cpu", "cpu") && card_shot(out, "card-net", "net") &&
           dialog_shots(out) && dialog_shots(out, "de") && dialog_shots(out, "ja");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_offscreen_notes);
    QApplication app(argc, argv);
    // The style the panel gets on a Linux desktop without a theme of its own.
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_scenes OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "screenshot_scenes: no directory %s\n", argv[1]);
        return 2;
    }
    return render_all(out) ? 0 : 1;
}
