#include "panel/notices/desktop_notices.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>

namespace {

QDBusMessage notifications_call(const QString& method)
{
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    return QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                          service, method);
}

// The body is the programs' names, which any local user chooses: where the
// service reads markup, they must reach it as text, never as a link or an
// image. The summary is always plain text to the service.
QDBusMessage notify_call(const DesktopNotice& notice, uint replaces_id, bool reads_markup)
{
    const QString korvel = QStringLiteral("korvel");
    const QVariantMap hints{{QStringLiteral("desktop-entry"), korvel},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    QDBusMessage call = notifications_call(QStringLiteral("Notify"));
    call << QStringLiteral("Korvel") << replaces_id << korvel << notice.summary
         << (reads_markup ? notice.body.toHtmlEscaped() : notice.body) << QStringList() << hints
         << -1;
    return call;
}

// The desktop's notification service on the session bus. Every call is
// asynchronous, so a slow or hung service never holds the panel, and a
// failed one is simply not seen: nothing is logged. The bus is not touched
// until the first notice told while notices are on.
class DbusDesktopNotices final : public DesktopNotices {
public:
    void set_enabled(bool on) override;
    void tell(const DesktopNotice& notice) override;

private:
    enum class Capabilities { UNKNOWN, ASKED, KNOWN };

    void ask_capabilities(const QDBusConnection& bus);
    void capabilities_answered(const QDBusPendingReply<QStringList>& reply);
    void send(const QDBusConnection& bus, const DesktopNotice& notice);
    void notify_answered(const QString& figure, quint64 sent_in,
                         const QDBusPendingReply<uint>& reply);
    template <typename Reply, typename Handler>
    void on_answer(const QDBusPendingCall& call, Handler handler);

    bool enabled = false;
    // Counts the times notices were switched off: the answer to a notice
    // sent before that is stale and changes nothing.
    quint64 switched_off = 0;
    // Whether the service reads markup in a body is asked once and kept;
    // a failed question is asked again at a later notice, as the service
    // may have started since.
    Capabilities capabilities = Capabilities::UNKNOWN;
    bool reads_markup = false;
    // Notices told while the question is open, the newest of each figure.
    std::map<QString, DesktopNotice> waiting;
    // The service's id of each figure's last notice, which the next one of
    // that figure replaces rather than stacking beside it.
    QHash<QString, uint> shown_ids;
    // Parent of the watchers of calls in flight: they go with this object,
    // and so never answer into a destroyed one.
    QObject calls;
};

void DbusDesktopNotices::set_enabled(bool on)
{
    if (enabled && !on) {
        ++switched_off;
        waiting.clear();
    }
    enabled = on;
}

void DbusDesktopNotices::tell(const DesktopNotice& notice)
{
    if (!enabled)
        return;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (capabilities == Capabilities::KNOWN) {
        send(bus, notice);
        return;
    }
    waiting[notice.figure] = notice;
    if (capabilities == Capabilities::UNKNOWN)
        ask_capabilities(bus);
}

template <typename Reply, typename Handler>
void DbusDesktopNotices::on_answer(const QDBusPendingCall& call, Handler handler)
{
    auto* watcher = new QDBusPendingCallWatcher(call, &calls);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &calls,
                     [handler](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         handler(Reply(*answered));
                     });
}

void DbusDesktopNotices::ask_capabilities(const QDBusConnection& bus)
{
    capabilities = Capabilities::ASKED;
    on_answer<QDBusPendingReply<QStringList>>(
        bus.asyncCall(notifications_call(QStringLiteral("GetCapabilities"))),
        [this](const QDBusPendingReply<QStringList>& reply) { capabilities_answered(reply); });
}

void DbusDesktopNotices::capabilities_answered(const QDBusPendingReply<QStringList>& reply)
{
    std::map<QString, DesktopNotice> told;
    told.swap(waiting);
    if (reply.isError()) {
        // No service answers: what waited goes unseen.
        capabilities = Capabilities::UNKNOWN;
        return;
    }
    capabilities = Capabilities::KNOWN;
    reads_markup = reply.value().contains(QStringLiteral("body-markup"));
    const QDBusConnection bus = QDBusConnection::sessionBus();
    for (const auto& [figure, notice] : told)
        send(bus, notice);
}

void DbusDesktopNotices::send(const QDBusConnection& bus, const DesktopNotice& notice)
{
    const QString figure = notice.figure;
    const quint64 sent_in = switched_off;
    on_answer<QDBusPendingReply<uint>>(
        bus.asyncCall(notify_call(notice, shown_ids.value(figure), reads_markup)),
        [this, figure, sent_in](const QDBusPendingReply<uint>& reply) {
            notify_answered(figure, sent_in, reply);
        });
}

void DbusDesktopNotices::notify_answered(const QString& figure, quint64 sent_in,
                                         const QDBusPendingReply<uint>& reply)
{
    if (reply.isError()) {
        // The service went or refused: the next notice asks afresh
        // whichever service answers then, and replaces nothing of this one.
        if (capabilities == Capabilities::KNOWN)
            capabilities = Capabilities::UNKNOWN;
        shown_ids.remove(figure);
        return;
    }
    if (sent_in != switched_off)
        return;
    shown_ids.insert(figure, reply.value());
}

} // namespace

std::unique_ptr<DesktopNotices> make_desktop_notices(PanelMenuOpener)
{
    return std::make_unique<DbusDesktopNotices>();
}
