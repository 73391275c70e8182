#include "platform/windows/disk_space.h"

#include "platform/windows/text_conversion.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// Keeps Windows from asking the user to insert a disk while the calling
// thread looks at a removable drive that is empty.
class NoCriticalErrorDialogs {
public:
    NoCriticalErrorDialogs()
    {
        const DWORD quiet_mode = GetThreadErrorMode() | SEM_FAILCRITICALERRORS;
        restore = SetThreadErrorMode(quiet_mode, &previous_mode) != FALSE;
    }
    ~NoCriticalErrorDialogs()
    {
        // Should this fail, the thread merely stays quiet about empty drives.
        if (restore)
            (void)SetThreadErrorMode(previous_mode, nullptr);
    }
    NoCriticalErrorDialogs(const NoCriticalErrorDialogs&) = delete;
    NoCriticalErrorDialogs& operator=(const NoCriticalErrorDialogs&) = delete;

private:
    DWORD previous_mode = 0;
    bool restore = false;
};

} // namespace

std::string system_drive_root()
{
    return std::string(SYSTEM_DRIVE) + '\\';
}

std::optional<DiskSpace> read_disk_space(const std::string& path)
{
    const std::optional<std::wstring> wide_path = win_text::utf8_to_wide(path);
    if (!wide_path || wide_path->empty())
        return std::nullopt;
    ULARGE_INTEGER available_to_caller{}, total{}, total_free{};
    NoCriticalErrorDialogs no_dialogs;
    if (!GetDiskFreeSpaceExW(wide_path->c_str(), &available_to_caller, &total, &total_free))
        return std::nullopt;
    if (total.QuadPart == 0)
        return std::nullopt;
    return DiskSpace{available_to_caller.QuadPart, total.QuadPart, total_free.QuadPart};
}
