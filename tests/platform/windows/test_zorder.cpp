// Stacking of real top-level windows through WinZOrder::apply.

#include "platform/windows/win_zorder.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Shared by register_window_class() and the CreateWindowExW calls below. The class must be
// registered before the first window is made, which initTestCase() sees to.
const wchar_t* const WINDOW_CLASS = L"KorvelZOrderTest";

bool register_window_class()
{
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    // The default procedure is enough, because the cases look at stacking, visibility and
    // activation, not at painting or input.
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = WINDOW_CLASS;
    return RegisterClassExW(&window_class) != 0;
}

// Handles what is already queued for this thread's windows and returns. PeekMessageW reports an
// empty queue instead of waiting, so a case cannot hang here.
void pump_messages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Windows made by one test case, destroyed when it ends.
class Windows {
public:
    ~Windows()
    {
        // QVERIFY returns from a case at the first failure, so cleanup sits in the destructor.
        // DestroyWindow works only on the thread that created the window.
        for (HWND window : made)
            DestroyWindow(window);
        pump_messages();
    }

    // Makes a 120 by 30 popup at the given x. The cases pass 10, 200 and 400, so their windows lie
    // side by side without overlapping. The result may be null, and callers must then return.
    HWND make(int x, bool shown = true)
    {
        HWND window = CreateWindowExW(0, WINDOW_CLASS, L"korvel", WS_POPUP, x, 40, 120, 30, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
        if (window == nullptr) {
            // qFail() records the failure but does not leave the function, and the QFAIL macro
            // would insert a bare return that does not fit an HWND result.
            QTest::qFail("CreateWindowExW failed", __FILE__, __LINE__);
            return nullptr;
        }
        made.push_back(window);
        if (shown)
            ShowWindow(window, SW_SHOWNOACTIVATE);
        pump_messages();
        return window;
    }

    // This case's windows, topmost first.
    std::vector<HWND> stacking() const
    {
        std::vector<HWND> order;
        // Walks the top-level windows from the top down and keeps those in made. Windows of other
        // programs in between are skipped and cannot upset a comparison.
        for (HWND window = GetTopWindow(nullptr); window != nullptr;
             window = GetWindow(window, GW_HWNDNEXT))
            for (HWND ours : made)
                if (window == ours)
                    order.push_back(window);
        return order;
    }

private:
    std::vector<HWND> made;
};

// Only the exact texts "top" and "bottom" select those levels. Any other text, such as "Top" or
// "bottom ", falls through to NORMAL.
void apply(HWND window, const std::string& level)
{
    const StackingLevel stacking = level == "top" ? StackingLevel::TOP
        : level == "bottom"                       ? StackingLevel::BOTTOM
                                                  : StackingLevel::NORMAL;
    WinZOrder::apply(NativeWindow{nullptr, reinterpret_cast<std::uintptr_t>(window)}, stacking);
    pump_messages();
}

// Asks the system for the window's extended style, so the answer shows the effect of the call and
// not what was requested.
bool is_topmost(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// Compares position and size in screen coordinates. A failed GetWindowRect counts as a difference.
bool same_rect(HWND window, const RECT& expected)
{
    RECT now{};
    return GetWindowRect(window, &now) && EqualRect(&now, &expected);
}

// The starting position, topmost first, made by the plain Win32 call.
void arrange(const std::vector<HWND>& order)
{
    // The first window goes to the top and each later one directly below its predecessor: {other,
    // panel} puts other on top, then panel under it.
    HWND insert_after = HWND_TOP;
    for (HWND window : order) {
        // The zeros for position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE.
        // Without these flags each window would shrink and jump to the screen corner.
        SetWindowPos(window, insert_after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        insert_after = window;
    }
    pump_messages();
}

void top_stays_above_ordinary_windows()
{
    Windows windows;
    HWND panel = windows.make(10);
    HWND other = windows.make(200);
    if (!panel || !other)
        return;
    // The panel starts below, so the level has to raise it for the case to pass.
    arrange({other, panel});
    RECT before{};
    QVERIFY(GetWindowRect(panel, &before));

    apply(panel, "top");
    QVERIFY(is_topmost(panel));
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    QVERIFY((windows.stacking() == std::vector<HWND>{panel, other}));
    QVERIFY(same_rect(panel, before));

    // Another window brought forward later stays below it.
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pump_messages();
    // HWND_TOP raises an ordinary window only to the top of the ordinary ones, so a topmost panel
    // still comes first.
    QVERIFY((windows.stacking() == std::vector<HWND>{panel, other}));
}

void normal_takes_always_on_top_away()
{
    // Besides "normal" itself, these are near misses of the other levels, which must act as normal
    // too.
    const char* levels[] = {"normal", "Top", "TOP", "", "above", "bottom "};
    for (const char* level : levels) {
        Windows windows;
        HWND panel = windows.make(10);
        HWND other = windows.make(200);
        if (!panel || !other)
            return;
        // Makes the panel topmost first, so that there is a flag for the second call to take away.
        apply(panel, "top");
        RECT before{};
        QVERIFY(GetWindowRect(panel, &before));

        apply(panel, level);
        QVERIFY2(!is_topmost(panel), level);
        // Put above all windows that are not always on top.
        QVERIFY2((windows.stacking() == std::vector<HWND>{panel, other}), level);
        QVERIFY2(same_rect(panel, before), level);
    }
}

void normal_keeps_the_place_of_an_ordinary_window()
{
    Windows windows;
    HWND lowest = windows.make(10);
    HWND panel = windows.make(200);
    HWND highest = windows.make(400);
    if (!lowest || !panel || !highest)
        return;
    arrange({highest, panel, lowest});
    const std::vector<HWND> before = windows.stacking();
    QVERIFY((before == std::vector<HWND>{highest, panel, lowest}));
    // The direct neighbours may belong to other programs. Comparing them also catches a move past
    // a foreign window, which stacking() would not show.
    const HWND above = GetWindow(panel, GW_HWNDPREV);
    const HWND below = GetWindow(panel, GW_HWNDNEXT);

    apply(panel, "normal");
    QVERIFY(!is_topmost(panel));
    QVERIFY(windows.stacking() == before);
    QVERIFY(GetWindow(panel, GW_HWNDPREV) == above);
    QVERIFY(GetWindow(panel, GW_HWNDNEXT) == below);
}

void bottom_goes_behind_everything()
{
    // Starting from "top" checks that the topmost flag is dropped as well. Starting from "normal"
    // checks the plain move down.
    const char* starting_levels[] = {"top", "normal"};
    for (const char* start : starting_levels) {
        Windows windows;
        HWND other = windows.make(200);
        HWND panel = windows.make(10);
        if (!panel || !other)
            return;
        arrange({panel, other});
        apply(panel, start);
        RECT before{};
        QVERIFY(GetWindowRect(panel, &before));

        apply(panel, "bottom");
        QVERIFY2(!is_topmost(panel), start);
        QVERIFY2((windows.stacking() == std::vector<HWND>{other, panel}), start);
        // No next window means that nothing on the desktop is lower, which is stricter than the
        // order of this case's own two windows.
        QVERIFY2(GetWindow(panel, GW_HWNDNEXT) == nullptr, start);
        QVERIFY2(same_rect(panel, before), start);
    }
}

void hidden_window_is_shown_without_activation()
{
    const char* levels[] = {"top", "normal", "bottom"};
    for (const char* level : levels) {
        Windows windows;
        HWND active = windows.make(200);
        HWND panel = windows.make(10, false);
        if (!panel || !active)
            return;
        SetActiveWindow(active);
        pump_messages();
        // Reads back which window is active instead of assuming that the request succeeded. The
        // later check only needs this answer to stay the same.
        const HWND active_before = GetActiveWindow();
        QVERIFY2(!IsWindowVisible(panel), level);

        apply(panel, level);
        QVERIFY2(IsWindowVisible(panel) != FALSE, level);
        QVERIFY2(GetActiveWindow() == active_before, level);
    }
}

void bad_handles_fail_silently()
{
    Windows windows;
    HWND first = windows.make(10);
    HWND second = windows.make(200);
    if (!first || !second)
        return;
    // Created directly and not through make(), so the dead handle never enters the list that
    // stacking() and the destructor use.
    HWND destroyed = CreateWindowExW(0, WINDOW_CLASS, L"gone", WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
    QVERIFY(destroyed != nullptr && DestroyWindow(destroyed));
    const std::vector<HWND> before = windows.stacking();

    // Null, an arbitrary number, a handle that was valid until just now, and all bits set. Each is
    // tried with all three levels, which makes twelve calls.
    const std::uintptr_t handles[] = {0, 0xdeadbeef, reinterpret_cast<std::uintptr_t>(destroyed),
                                      ~std::uintptr_t{0}};
    const StackingLevel levels[] = {StackingLevel::TOP, StackingLevel::NORMAL,
                                    StackingLevel::BOTTOM};
    for (std::uintptr_t handle : handles)
        for (StackingLevel level : levels)
            WinZOrder::apply(NativeWindow{nullptr, handle}, level);
    pump_messages();
    // The two live windows serve as witnesses: a call on a bad handle must neither reorder them
    // nor make one topmost.
    QVERIFY(windows.stacking() == before);
    QVERIFY(!is_topmost(first) && !is_topmost(second));
}

} // namespace

// Qt Test runs initTestCase() first and skips the cases if it fails. The slots forward to the free
// functions of the same names, and the leading :: is essential, since without it each slot would
// call itself.
class TestWindowsZOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(register_window_class()); }
    void top_stays_above_ordinary_windows() { ::top_stays_above_ordinary_windows(); }
    void normal_takes_always_on_top_away() { ::normal_takes_always_on_top_away(); }
    void normal_keeps_the_place_of_an_ordinary_window()
    {
        ::normal_keeps_the_place_of_an_ordinary_window();
    }
    void bottom_goes_behind_everything() { ::bottom_goes_behind_everything(); }
    void hidden_window_is_shown_without_activation()
    {
        ::hidden_window_is_shown_without_activation();
    }
    void bad_handles_fail_silently() { ::bad_handles_fail_silently(); }
};

// Runs the tests without creating an application object, so messages are handled only where
// pump_messages() is called.
QTEST_APPLESS_MAIN(TestWindowsZOrder)
#include "test_zorder.moc"
