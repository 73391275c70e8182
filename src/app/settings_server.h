#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// The name of the local socket that the panel of a settings file listens
// on: one per file, the same for every start in that directory; empty
// where the system offers no place that is the user's alone.
QString settings_socket_name(const QString& settings_path);

// Listens, for the panel that holds a settings file's lock, for second
// starts asking it to open its settings dialog. Only the user reaches the
// socket; a client that sends anything but the request, or too little for
// too long, is dropped without an answer, and none ever blocks the panel.
class SettingsServer : public QObject {
    Q_OBJECT

public:
    // How long a client has to send its whole request.
    static constexpr int REQUEST_TIMEOUT_MS = 1000;
    // Clients served at once; more are dropped as they come.
    static constexpr int MAX_CLIENTS = 8;

    explicit SettingsServer(QObject* parent = nullptr);
    ~SettingsServer() override;

    // Takes the socket name, clearing what a killed panel left there: the
    // caller holds the settings file's lock, so no live panel has it.
    bool listen(const QString& socket_name);
    void close();
    bool listening() const;

signals:
    // A valid request arrived; it has been answered.
    void settings_requested();

private:
    void take_clients();

    QLocalServer* server;
    int clients = 0;
};
