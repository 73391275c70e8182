#include "platform/windows/system_library.h"

SystemLibrary::SystemLibrary(const wchar_t* file_name)
    : file_name_(file_name)
{
}

SystemLibrary::~SystemLibrary()
{
    // Should this fail, the DLL merely stays mapped until the process ends.
    if (module_ != nullptr)
        (void)FreeLibrary(module_);
}

FARPROC SystemLibrary::address(const char* name)
{
    if (!tried_) {
        tried_ = true;
        module_ = LoadLibraryExW(file_name_, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (module_ == nullptr)
        return nullptr;
    return GetProcAddress(module_, name);
}
