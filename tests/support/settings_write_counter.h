#pragma once
// Counts the rewrites of one file as the kernel reports them: each save puts
// a finished file under the name, linked in when the name is new, renamed
// over the old file otherwise. The events queue up as they happen, so none
// is lost between two looks, and no clock resolution gets in the way.

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

class SettingsWriteCounter {
public:
    explicit SettingsWriteCounter(const QString& path)
        : name(QFileInfo(path).fileName().toLocal8Bit())
        , fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        const QByteArray dir = QFileInfo(path).absolutePath().toLocal8Bit();
        watching = fd >= 0 && inotify_add_watch(fd, dir.constData(), IN_CREATE | IN_MOVED_TO) >= 0;
    }
    ~SettingsWriteCounter()
    {
        if (fd >= 0)
            close(fd);
    }
    SettingsWriteCounter(const SettingsWriteCounter&) = delete;
    SettingsWriteCounter& operator=(const SettingsWriteCounter&) = delete;

    bool valid() const { return watching; }

    // Writes since the last call.
    int take()
    {
        int writes = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = read(fd, buffer, sizeof buffer);
            if (length <= 0)
                return writes;
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                if (event->len > 0 && name == event->name)
                    ++writes;
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    QByteArray name;
    int fd;
    bool watching = false;
};
