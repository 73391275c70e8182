#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second panel from starting on the same settings file: a lock file
// beside it, held for as long as the panel runs and removed when it ends.
class InstanceLock {
public:
    enum class State {
        Held, // this process holds it
        HeldElsewhere, // a running panel holds it
        Unavailable, // none can be made or taken over (a read-only directory, ...)
    };

    explicit InstanceLock(const QString& settings_path);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return lock_state; }
    // Gives the lock up before the end of the process.
    void release() { lock.unlock(); }
    // The process that holds the lock, when another does; else 0.
    qint64 holder() const;

    static QString lock_path(const QString& settings_path);

private:
    State try_lock();

    QLockFile lock;
    State lock_state;
};
