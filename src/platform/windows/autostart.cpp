#include "platform/windows/autostart.h"

#include "platform/windows/text_conversion.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <objbase.h>
#include <knownfolders.h>

#include <cstdio>
#include <utility>

namespace {

// The shortcut's file name, as the installer names it; the approval key
// names its value after the file.
const wchar_t* const SHORTCUT_NAME = L"Korvel.lnk";

constexpr const char* CANNOT_MAKE =
    QT_TRANSLATE_NOOP("Autostart", "cannot make a shortcut (error %1)");

std::wstring wide(const std::string& text)
{
    return win_text::utf8_to_wide(text).value_or(std::wstring());
}

// `what` holds %1 for the error code, after `path` as %1 where there is one.
UserMessage failure(const char* what, HRESULT result, const std::string& path = std::string())
{
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(result));
    UserMessage message{what, {}};
    if (!path.empty())
        message.arguments.push_back(path);
    message.arguments.emplace_back(code);
    return message;
}

// COM on this thread for as long as it lives, where it is not already on in
// another mode (then the thread's own one serves).
class ComScope {
public:
    ComScope()
        : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
    {
    }
    ~ComScope()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    HRESULT result_;
};

template <typename Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (pointer)
            pointer->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface* operator->() const { return pointer; }
    Interface* pointer = nullptr;
};

// A shell link object and its file interface.
struct ShortcutObject {
    ComPointer<IShellLinkW> link;
    ComPointer<IPersistFile> file;
    HRESULT made = E_FAIL;

    ShortcutObject()
    {
        made = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link.pointer));
        if (SUCCEEDED(made))
            made = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer));
    }
};

// The target of the shortcut at `path`, as written in it; empty when there
// is none or it cannot be read.
std::wstring shortcut_target(const std::wstring& path)
{
    ShortcutObject shortcut;
    if (FAILED(shortcut.made) || FAILED(shortcut.file->Load(path.c_str(), STGM_READ)))
        return {};
    wchar_t target[MAX_PATH + 1] = {};
    if (shortcut.link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH) != S_OK)
        return {};
    return target;
}

bool same_path(const std::wstring& a, const std::wstring& b)
{
    return !a.empty() &&
        CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                             static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// Task Manager's switch: the value's first byte is even while the entry is
// on; a missing value is on too.
bool approved(const std::wstring& key)
{
    BYTE data[12] = {};
    DWORD size = sizeof data;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), SHORTCUT_NAME,
                                        RRF_RT_REG_BINARY, nullptr, data, &size);
    return status != ERROR_SUCCESS || size == 0 || (data[0] & 1) == 0;
}

} // namespace

const char* const StartupShortcut::APPROVAL_KEY =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";

StartupShortcut::StartupShortcut(std::string startup_dir, std::string approval_key,
                                 std::string program, std::string working_dir)
    : shortcut_path_(startup_dir.empty() ? std::string()
                                         : startup_dir + '\\' + win_text::utf8_of(SHORTCUT_NAME))
    , approval_key_(std::move(approval_key))
    , program_(std::move(program))
    , working_dir_(std::move(working_dir))
{
}

AutostartState StartupShortcut::state()
{
    const std::wstring path = wide(shortcut_path_);
    if (path.empty() || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return AutostartState::OFF;
    ComScope com;
    if (!same_path(shortcut_target(path), wide(program_)))
        return AutostartState::SOMEONE_ELSES;
    return approved(wide(approval_key_)) ? AutostartState::ON : AutostartState::OFF;
}

std::optional<UserMessage> StartupShortcut::turn_on()
{
    if (shortcut_path_.empty())
        return UserMessage{QT_TRANSLATE_NOOP("Autostart", "Windows gives no Startup folder"), {}};
    if (state() == AutostartState::SOMEONE_ELSES)
        return UserMessage{
            QT_TRANSLATE_NOOP("Autostart",
                              "%1 starts another program or copy; it is left as it is"),
            {shortcut_path_}};
    ComScope com;
    ShortcutObject shortcut;
    if (FAILED(shortcut.made))
        return failure(CANNOT_MAKE, shortcut.made);
    const std::wstring program = wide(program_);
    const HRESULT set = [&] {
        HRESULT result = shortcut.link->SetPath(program.c_str());
        if (SUCCEEDED(result))
            result = shortcut.link->SetWorkingDirectory(wide(working_dir_).c_str());
        if (SUCCEEDED(result))
            result = shortcut.link->SetIconLocation(program.c_str(), 0);
        if (SUCCEEDED(result))
            result = shortcut.link->SetDescription(L"Korvel system monitor panel");
        return result;
    }();
    if (FAILED(set))
        return failure(CANNOT_MAKE, set);
    const HRESULT saved = shortcut.file->Save(wide(shortcut_path_).c_str(), TRUE);
    if (FAILED(saved))
        return failure(QT_TRANSLATE_NOOP("Autostart", "cannot write %1 (error %2)"), saved,
                       shortcut_path_);
    // Switched off in Task Manager before: ticking the box switches it on.
    const LSTATUS cleared =
        RegDeleteKeyValueW(HKEY_CURRENT_USER, wide(approval_key_).c_str(), SHORTCUT_NAME);
    if (cleared != ERROR_SUCCESS && cleared != ERROR_FILE_NOT_FOUND &&
        cleared != ERROR_PATH_NOT_FOUND)
        return failure(QT_TRANSLATE_NOOP("Autostart", "cannot switch the shortcut on (error %1)"),
                       HRESULT_FROM_WIN32(cleared));
    return std::nullopt;
}

std::optional<UserMessage> StartupShortcut::turn_off()
{
    if (shortcut_path_.empty() || state() == AutostartState::SOMEONE_ELSES)
        return std::nullopt;
    if (DeleteFileW(wide(shortcut_path_).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    return failure(QT_TRANSLATE_NOOP("Autostart", "cannot remove %1 (error %2)"),
                   HRESULT_FROM_WIN32(GetLastError()), shortcut_path_);
}

std::unique_ptr<Autostart> make_autostart(const std::string& program,
                                          const std::string& working_dir)
{
    PWSTR folder = nullptr;
    std::string startup_dir;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Startup, 0, nullptr, &folder)))
        startup_dir = win_text::utf8_of(folder);
    CoTaskMemFree(folder);
    return std::make_unique<StartupShortcut>(startup_dir, StartupShortcut::APPROVAL_KEY, program,
                                             working_dir);
}
