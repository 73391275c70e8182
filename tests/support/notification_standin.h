#pragma once

// A notification service of the test's own, owning the desktop's name on
// the test's private session bus through a connection apart from the
// program's. It records every call, and answers each at once or, while
// holding, not until it is told to.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QList>
#include <QStringList>
#include <QVariantMap>

// One Notify call as the service received it.
struct ReceivedNotify {
    QString app_name;
    uint replaces_id = 0;
    QString app_icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expire_timeout = 0;
};

class NotificationStandIn final : public QDBusVirtualObject {
public:
    static constexpr const char* SERVICE = "org.freedesktop.Notifications";
    static constexpr const char* PATH = "/org/freedesktop/Notifications";

    explicit NotificationStandIn(const QString& connection_name)
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection_name))
    {
    }
    ~NotificationStandIn() override { leave(); }

    bool connected() const { return bus.isConnected(); }
    QDBusConnection connection() const { return bus; }

    // Takes the name (and answers with `capabilities`) until leave().
    bool serve(const QStringList& capabilities)
    {
        listed_capabilities = capabilities;
        return bus.registerVirtualObject(QString::fromLatin1(PATH), this) &&
            bus.registerService(QString::fromLatin1(SERVICE));
    }
    void leave()
    {
        bus.unregisterService(QString::fromLatin1(SERVICE));
        bus.unregisterObject(QString::fromLatin1(PATH));
    }

    // Answers with values of other types than the calls return.
    void answer_wrong_types() { wrong_types = true; }
    // While holding, calls are kept unanswered; release() answers them.
    void hold() { holding = true; }
    void release()
    {
        holding = false;
        const QList<QDBusMessage> kept = std::exchange(held, {});
        for (const QDBusMessage& call : kept)
            answer(call);
    }

    int calls_of(const QString& member) const
    {
        int count = 0;
        for (const QDBusMessage& call : received)
            count += call.member() == member ? 1 : 0;
        return count;
    }
    QList<ReceivedNotify> notifies() const
    {
        QList<ReceivedNotify> found;
        for (const QDBusMessage& call : received) {
            if (call.member() == QLatin1String("Notify") && call.arguments().size() == 8)
                found.append(read_notify(call.arguments()));
        }
        return found;
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        received.append(message);
        if (holding)
            held.append(message);
        else
            answer(message);
        return true;
    }

private:
    static ReceivedNotify read_notify(const QList<QVariant>& args)
    {
        ReceivedNotify notify;
        notify.app_name = args[0].toString();
        notify.replaces_id = args[1].toUInt();
        notify.app_icon = args[2].toString();
        notify.summary = args[3].toString();
        notify.body = args[4].toString();
        notify.actions = args[5].toStringList();
        notify.hints = qdbus_cast<QVariantMap>(args[6]);
        notify.expire_timeout = args[7].toInt();
        return notify;
    }

    void answer(const QDBusMessage& call)
    {
        const QString member = call.member();
        if (wrong_types) {
            bus.send(call.createReply(QVariant(-7)));
        } else if (member == QLatin1String("GetCapabilities")) {
            bus.send(call.createReply(QVariant(listed_capabilities)));
        } else if (member == QLatin1String("Notify")) {
            const uint replaces = call.arguments().value(1).toUInt();
            bus.send(call.createReply(QVariant::fromValue(replaces != 0 ? replaces : ++last_id)));
        } else {
            bus.send(call.createErrorReply(QDBusError::UnknownMethod, member));
        }
    }

    QDBusConnection bus;
    QStringList listed_capabilities;
    bool holding = false;
    bool wrong_types = false;
    QList<QDBusMessage> received;
    QList<QDBusMessage> held;
    uint last_id = 0;
};
