#include "app/settings_server.h"

#include "app/settings_request.h"
#include "platform/second_start.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// The directory as the system resolves it, so that a start through a link
// to it finds the same panel as the lock file does.
QString resolved_path(const QString& settings_path)
{
    const QFileInfo file(settings_path);
    const QString directory = QFileInfo(file.absolutePath()).canonicalFilePath();
    return directory.isEmpty() ? file.absoluteFilePath()
                               : QDir(directory).filePath(file.fileName());
}

// One client, from its connection until it is answered or dropped; it owns
// the socket.
class PendingRequest : public QObject {
public:
    PendingRequest(QLocalSocket* socket, std::function<void()> on_request, QObject* parent)
        : QObject(parent)
        , socket(socket)
        , on_request(std::move(on_request))
    {
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, &PendingRequest::read);
        // What came with the hang-up is read before the client goes.
        connect(socket, &QLocalSocket::disconnected, this, [this] {
            read();
            finish();
        });
        // A child of this: it goes with the client and never fires late.
        QTimer::singleShot(SettingsServer::REQUEST_TIMEOUT_MS, this, &PendingRequest::finish);
        read();
    }

private:
    void read()
    {
        if (answered || finished)
            return;
        // Never more than one byte past the limit is kept from any client.
        received += socket->read(qint64(SETTINGS_REQUEST_LIMIT) + 1 - received.size());
        const std::string_view version = KORVEL_VERSION;
        switch (read_settings_request(std::string_view(received.constData(), received.size()),
                                      version)) {
        case RequestReading::INCOMPLETE:
            return;
        case RequestReading::INVALID:
            finish();
            return;
        case RequestReading::VALID:
            break;
        }
        answered = true;
        socket->write(QByteArray::fromStdString(settings_reply(version)));
        socket->flush();
        // Closes once the reply is out; finish() follows its hang-up.
        socket->disconnectFromServer();
        on_request();
    }

    void finish()
    {
        if (finished)
            return;
        finished = true;
        if (!answered)
            socket->abort();
        deleteLater();
    }

    QLocalSocket* socket;
    std::function<void()> on_request;
    QByteArray received;
    bool answered = false;
    bool finished = false;
};

} // namespace

QString settings_socket_name(const QString& settings_path)
{
    // A hash keeps the name short enough for a socket path whatever the
    // directory's length, and says nothing of the directory to other users.
    const QByteArray hash =
        QCryptographicHash::hash(resolved_path(settings_path).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    const std::string stem = "korvel-" + hash.toStdString();
    return QString::fromStdString(private_socket_name(stem));
}

SettingsServer::SettingsServer(QObject* parent)
    : QObject(parent)
    , server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SettingsServer::take_clients);
}

SettingsServer::~SettingsServer()
{
    close();
}

bool SettingsServer::listen(const QString& socket_name)
{
    if (socket_name.isEmpty())
        return false;
    if (server->listen(socket_name))
        return true;
    QLocalServer::removeServer(socket_name);
    return server->listen(socket_name);
}

void SettingsServer::close()
{
    // Removes the socket file too, so nothing is left in the runtime
    // directory once the panel ends.
    server->close();
}

bool SettingsServer::listening() const
{
    return server->isListening();
}

void SettingsServer::take_clients()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        if (clients >= MAX_CLIENTS) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* request = new PendingRequest(
            socket, [this] { emit settings_requested(); }, this);
        ++clients;
        connect(request, &QObject::destroyed, this, [this] { --clients; });
    }
}
