#include "app/instance_lock.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// A lock file without a readable owner is one whose writer died between
// creating and filling it; after this long nobody is still filling it.
constexpr qint64 UNREADABLE_LOCK_AGE_MS = 10'000;

bool unreadable_and_old(const QLockFile& lock)
{
    if (lock.getLockInfo(nullptr, nullptr, nullptr))
        return false;
    const QDateTime modified = QFileInfo(lock.fileName()).lastModified();
    return modified.isValid() &&
        qAbs(modified.msecsTo(QDateTime::currentDateTime())) > UNREADABLE_LOCK_AGE_MS;
}

} // namespace

InstanceLock::InstanceLock(const QString& settings_path)
    : lock(lock_path(settings_path))
{
    // A panel runs for days: its lock must never go stale by age. Qt still
    // takes over a lock whose process is gone (killed, crashed, rebooted).
    lock.setStaleLockTime(0);
    lock_state = try_lock();
}

QString InstanceLock::lock_path(const QString& settings_path)
{
    return settings_path + QStringLiteral(".lock");
}

InstanceLock::State InstanceLock::try_lock()
{
    if (lock.tryLock(0))
        return State::Held;
    if (lock.error() != QLockFile::LockFailedError)
        return State::Unavailable;
    if (unreadable_and_old(lock) && lock.removeStaleLockFile() && lock.tryLock(0))
        return State::Held;
    // Qt cannot clear a stale lock where it may not delete; and where
    // nothing can be written, two panels cannot undo each other's changes.
    if (!QFileInfo(QFileInfo(lock.fileName()).absolutePath()).isWritable())
        return State::Unavailable;
    return State::HeldElsewhere;
}

qint64 InstanceLock::holder() const
{
    qint64 pid = 0;
    if (lock_state != State::HeldElsewhere || !lock.getLockInfo(&pid, nullptr, nullptr))
        return 0;
    return pid;
}
