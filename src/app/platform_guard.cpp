#include "app/platform_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler previous_handler = nullptr;
std::function<void()> failure_handler;
std::vector<HeldMessage> held_messages;

// What the platform plugin said went wrong, e.g. "could not connect to
// display :3"; Qt's closing verdict only repeats it with the wrong advice.
// A plugin that was found but could not start may have said why outside
// Qt's platform categories just before the loader's line ("Failed to create
// wl_display (Connection refused)" from the Wayland plugin).
QString first_platform_complaint()
{
    const HeldMessage* plugin_said = nullptr;
    for (const HeldMessage& message : held_messages) {
        if (message.type == QtDebugMsg)
            continue;
        if (!message.category.startsWith("qt.qpa")) {
            plugin_said = &message;
            continue;
        }
        const bool found_but_failed =
            message.text.contains(QLatin1String("even though it was found"));
        const HeldMessage& cause = found_but_failed && plugin_said ? *plugin_said : message;
        return cause.text.section(u'\n', 0, 0);
    }
    return QStringLiteral("no Qt platform plugin could start");
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString line =
            QStringLiteral("korvel: cannot open a display: %1\n").arg(first_platform_complaint());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        if (failure_handler)
            failure_handler();
        std::_Exit(1);
    }
    held_messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

PlatformStartGuard::PlatformStartGuard(std::function<void()> on_failure)
{
    failure_handler = std::move(on_failure);
    previous_handler = qInstallMessageHandler(hold_message);
}

void PlatformStartGuard::finish()
{
    if (!active)
        return;
    active = false;
    qInstallMessageHandler(previous_handler);
    failure_handler = nullptr;
    for (const HeldMessage& message : held_messages) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        previous_handler(message.type, context, message.text);
    }
    held_messages.clear();
}
