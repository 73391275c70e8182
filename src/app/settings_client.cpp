#include "app/settings_client.h"

#include "app/settings_request.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace {

// A panel that is still starting has its lock before it listens.
constexpr int RETRY_PAUSE_MS = 50;

bool connect_before(QLocalSocket& socket, const QString& socket_name,
                    const QDeadlineTimer& deadline)
{
    while (true) {
        socket.connectToServer(socket_name);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            return true;
        socket.abort();
        if (deadline.remainingTime() <= RETRY_PAUSE_MS)
            return false;
        QThread::msleep(RETRY_PAUSE_MS);
    }
}

bool reply_before(QLocalSocket& socket, const QDeadlineTimer& deadline)
{
    const std::string_view version = KORVEL_VERSION;
    const std::string reply = settings_reply(version);
    QByteArray received;
    while (received.size() < qsizetype(reply.size()) && !deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
        received += socket.read(qint64(reply.size()) - received.size());
    }
    return is_settings_reply(std::string_view(received.constData(), received.size()), version);
}

} // namespace

bool ask_for_settings(const QString& socket_name, int timeout_ms)
{
    if (socket_name.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeout_ms);
    QLocalSocket socket;
    if (!connect_before(socket, socket_name, deadline))
        return false;
    socket.write(QByteArray::fromStdString(settings_request(KORVEL_VERSION)));
    // A request that cannot go out gets no reply, which is what counts.
    socket.waitForBytesWritten(int(deadline.remainingTime()));
    return reply_before(socket, deadline);
}
