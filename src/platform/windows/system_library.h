#pragma once

// A DLL of Windows itself, loaded from the system directory only: never from
// the working directory, which holds the settings file and where anyone may
// drop a file, nor from the program's own folder.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

class SystemLibrary {
public:
    // Loads nothing yet: `function` loads the DLL the first time it is asked.
    explicit SystemLibrary(const wchar_t* file_name);
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // The exported function `name` as a `Function*`, or null when the DLL
    // or the function is missing.
    template <typename Function>
    Function* function(const char* name)
    {
        // GetProcAddress's generic pointer goes through void(*)(), the one
        // function type that converts to any other without a warning.
        return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address(name)));
    }

    // `function`, looked up once into `kept` and from there after.
    template <typename Function>
    Function* resolve(Function*& kept, const char* name)
    {
        if (kept == nullptr)
            kept = function<Function>(name);
        return kept;
    }

private:
    FARPROC address(const char* name);

    const wchar_t* file_name_;
    HMODULE module_ = nullptr;
    bool tried_ = false;
};
