/* Prints the extended window style of each visible top-level window that a
 * process of the given executable name owns, one line a window:
 * "<hwnd> <exstyle in hex> [transparent] [layered]".
 * usage: window_style_probe.exe NAME.exe
 * Exits 1 when no such window is found. */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

static const wchar_t* wanted;
static int found;

static int owned_by_wanted(HWND window)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return 0;
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    int owned = 0;
    if (QueryFullProcessImageNameW(process, 0, path, &size)) {
        const wchar_t* name = wcsrchr(path, L'\\');
        owned = _wcsicmp(name ? name + 1 : path, wanted) == 0;
    }
    CloseHandle(process);
    return owned;
}

static BOOL CALLBACK report(HWND window, LPARAM unused)
{
    (void)unused;
    if (!IsWindowVisible(window) || !owned_by_wanted(window))
        return TRUE;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    printf("%p %lx%s%s\n", (void*)window, (unsigned long)style,
           (style & WS_EX_TRANSPARENT) ? " transparent" : "",
           (style & WS_EX_LAYERED) ? " layered" : "");
    found = 1;
    return TRUE;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    wanted = argv[1];
    EnumWindows(report, 0);
    return found ? 0 : 1;
}
