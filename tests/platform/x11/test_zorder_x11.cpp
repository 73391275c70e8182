#include "panel/window/system_korvel.h"
#include "panel/window/native_window.h"
#include "platform/window_stacking.h"
#include "support/panel_fixture.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// Runs on the offscreen platform and, through run_on_xvfb.sh, on an X server
// with and without a window manager; each case skips on the platform it is
// not for.
class TestZOrderX11 : public QObject {
    Q_OBJECT

private slots:
    void offscreen_apply_does_nothing();
    void bad_window_fails_silently_data();
    void bad_window_fails_silently();
    void level_restacks_data();
    void level_restacks();
    void panel_level_change_data();
    void panel_level_change();

private:
    xcb_connection_t* connection() const;
    xcb_atom_t atom(const char* name) const;
    xcb_window_t root() const;
    std::vector<std::uint32_t> property(xcb_window_t window, const char* name,
                                        xcb_atom_t type) const;
    bool window_manager_running() const;
    std::vector<xcb_window_t> stack_bottom_up() const;
    int panel_side(const QWidget& panel, const QWidget& other) const;
    bool lowest(const QWidget& window) const;
    bool has_state(const QWidget& window, const char* name) const;
    QStringList level_states_of(const QWidget& window) const;
    void sync_and_deliver_errors() const;
};

namespace {

struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

bool on_xcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The live native window: Qt replaces it when the stays-on-top flag changes.
std::uintptr_t handle_of(const QWidget& window)
{
    const QWindow* native = window.windowHandle();
    return static_cast<std::uintptr_t>(native ? native->winId() : window.winId());
}

// A window id on the application's own X connection, as the panel hands it
// to the stacking call (no connection off X11).
NativeWindow on_app_connection(std::uintptr_t id)
{
    return NativeWindow{application_x11_connection(), id};
}

// A stored level text as the panel reads it: any text but the three is
// "normal".
StackingLevel level_named(const QString& text)
{
    if (text == QLatin1String("top"))
        return StackingLevel::TOP;
    if (text == QLatin1String("bottom"))
        return StackingLevel::BOTTOM;
    return StackingLevel::NORMAL;
}

void show_panel_like(QWidget& window, const QRect& geometry)
{
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    window.setGeometry(geometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Counts the X errors that reach the program: the platform plugin hands
// each to the native event filters before it logs it.
class XErrorCounter : public QAbstractNativeEventFilter {
public:
    XErrorCounter() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~XErrorCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const bool is_error = type == "xcb_generic_event_t" &&
            static_cast<const xcb_generic_event_t*>(message)->response_type == 0;
        errors += is_error ? 1 : 0;
        return false;
    }
    int errors = 0;
};

// From here on the test fails on any message: stacking stays silent.
void fail_on_any_warning()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

} // namespace

xcb_connection_t* TestZOrderX11::connection() const
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t TestZOrderX11::atom(const char* name) const
{
    const auto cookie = xcb_intern_atom(connection(), 0, std::strlen(name), name);
    XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection(), cookie, nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

xcb_window_t TestZOrderX11::root() const
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

std::vector<std::uint32_t> TestZOrderX11::property(xcb_window_t window, const char* name,
                                                   xcb_atom_t type) const
{
    const auto cookie = xcb_get_property(connection(), 0, window, atom(name), type, 0, 1024);
    XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection(), cookie, nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(first,
                                      first + xcb_get_property_value_length(reply.get()) / 4);
}

bool TestZOrderX11::window_manager_running() const
{
    return !property(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

// A window manager lists the client windows that it stacks in frames of its
// own; without one the root's children are the top-level windows.
std::vector<xcb_window_t> TestZOrderX11::stack_bottom_up() const
{
    if (window_manager_running())
        return property(root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
    XcbPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root()), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return std::vector<xcb_window_t>(first, first + xcb_query_tree_children_length(tree.get()));
}

// Where the panel stands: 1 above the other window, -1 below it, and 0
// when one of them is not in the stack.
int TestZOrderX11::panel_side(const QWidget& panel, const QWidget& other) const
{
    const std::vector<xcb_window_t> stack = stack_bottom_up();
    const auto panel_at = std::find(stack.begin(), stack.end(), handle_of(panel));
    const auto other_at = std::find(stack.begin(), stack.end(), handle_of(other));
    if (panel_at == stack.end() || other_at == stack.end())
        return 0;
    return panel_at > other_at ? 1 : -1;
}

bool TestZOrderX11::lowest(const QWidget& window) const
{
    const std::vector<xcb_window_t> stack = stack_bottom_up();
    return !stack.empty() && stack.front() == handle_of(window);
}

bool TestZOrderX11::has_state(const QWidget& window, const char* name) const
{
    const auto window_id = static_cast<xcb_window_t>(handle_of(window));
    const std::vector<std::uint32_t> held = property(window_id, "_NET_WM_STATE", XCB_ATOM_ATOM);
    return std::find(held.begin(), held.end(), atom(name)) != held.end();
}

// The states that tell the level. Qt adds the older KDE stays-on-top state
// to ABOVE for its own flag; anywhere else it would be a leftover.
QStringList TestZOrderX11::level_states_of(const QWidget& window) const
{
    QStringList states;
    for (const char* name : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_BELOW"}) {
        if (has_state(window, name))
            states << name;
    }
    if (!states.contains("_NET_WM_STATE_ABOVE") && has_state(window, "_NET_WM_STATE_STAYS_ON_TOP"))
        states << "_NET_WM_STATE_STAYS_ON_TOP";
    return states;
}

// A round trip puts every error of earlier requests into the event queue,
// where the platform plugin reports it.
void TestZOrderX11::sync_and_deliver_errors() const
{
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
    QCoreApplication::processEvents();
    QTest::qWait(50);
}

void TestZOrderX11::offscreen_apply_does_nothing()
{
    if (on_xcb())
        QSKIP("for the offscreen platform");
    QWidget panel;
    const QRect geometry(40, 30, 402, 60);
    show_panel_like(panel, geometry);
    fail_on_any_warning();
    for (const char* level : {"top", "bottom", "normal", "Top", ""}) {
        make_window_stacking()->apply(on_app_connection(handle_of(panel)), level_named(level));
        make_window_stacking()->apply(on_app_connection(0), level_named(level));
        make_window_stacking()->apply(on_app_connection(0xdeadbeef), level_named(level));
    }
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.geometry(), geometry);
}

void TestZOrderX11::bad_window_fails_silently_data()
{
    QTest::addColumn<quint64>("handle");
    QTest::newRow("zero") << quint64(0);
    QTest::newRow("no such window") << quint64(0xdeadbeef);
    QTest::newRow("wider than an X id") << quint64(0x1'0000'0000ULL);
    QTest::newRow("all ones") << quint64(~0ULL);
}

void TestZOrderX11::bad_window_fails_silently()
{
    if (!on_xcb())
        QSKIP("needs an X server");
    QFETCH(quint64, handle);
    fail_on_any_warning();
    XErrorCounter x_errors;
    for (const char* level : {"top", "bottom", "normal"})
        make_window_stacking()->apply(on_app_connection(static_cast<std::uintptr_t>(handle)),
                                      level_named(level));
    sync_and_deliver_errors();
    QCOMPARE(x_errors.errors, 0);
    QCOMPARE(xcb_connection_has_error(connection()), 0);
}

void TestZOrderX11::level_restacks_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("other_raised_between");
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("panel_above");
    QTest::addColumn<QStringList>("states");
    const QStringList none;
    QTest::newRow("top rises over a later window")
        << "bottom" << true << "top" << true << QStringList{"_NET_WM_STATE_ABOVE"};
    QTest::newRow("bottom sinks below all")
        << "top" << false << "bottom" << false << QStringList{"_NET_WM_STATE_BELOW"};
    QTest::newRow("normal after top rises over ordinary windows")
        << "top" << true << "normal" << true << none;
    QTest::newRow("unknown level after top acts as normal")
        << "top" << true << "Top" << true << none;
    QTest::newRow("normal after bottom keeps its place")
        << "bottom" << false << "normal" << false << none;
    QTest::newRow("normal after normal keeps its place")
        << "normal" << true << "normal" << false << none;
}

void TestZOrderX11::level_restacks()
{
    if (!on_xcb())
        QSKIP("needs an X server");
    QFETCH(QString, before);
    QFETCH(bool, other_raised_between);
    QFETCH(QString, level);
    QFETCH(bool, panel_above);
    QFETCH(QStringList, states);

    QWidget panel;
    QWidget other;
    const QRect geometry(40, 30, 402, 60);
    show_panel_like(panel, geometry);
    show_panel_like(other, QRect(0, 0, 300, 200));
    QTRY_COMPARE(panel_side(panel, other), -1);
    fail_on_any_warning();
    XErrorCounter x_errors;
    make_window_stacking()->apply(on_app_connection(handle_of(panel)), level_named(before));
    QTRY_COMPARE(panel_side(panel, other), before == "top" ? 1 : -1);
    if (other_raised_between) {
        other.raise();
        QTRY_COMPARE(panel_side(panel, other),
                     before == "top" && window_manager_running() ? 1 : -1);
    }
    make_window_stacking()->apply(on_app_connection(handle_of(panel)), level_named(level));
    sync_and_deliver_errors();
    QCOMPARE(x_errors.errors, 0);

    // A window manager carries the requests out in its own time.
    QTRY_COMPARE(level_states_of(panel), states);
    QTRY_COMPARE(panel_side(panel, other), panel_above ? 1 : -1);
    if (level == "bottom")
        QTRY_VERIFY(lowest(panel));
    QCOMPARE(panel.geometry(), geometry);
    QVERIFY(panel.isVisible());
}

void TestZOrderX11::panel_level_change_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("panel_above");
    QTest::addColumn<QStringList>("states");
    const QStringList above{"_NET_WM_STATE_ABOVE"};
    const QStringList below{"_NET_WM_STATE_BELOW"};
    for (const char* from : {"bottom", "normal", "top"}) {
        const QString start(from);
        QTest::addRow("%s to top", from) << start << "top" << true << above;
        QTest::addRow("%s to bottom", from) << start << "bottom" << false << below;
        // Only a panel that was on top comes forward; the others keep
        // their place under the window raised over them.
        QTest::addRow("%s to normal", from)
            << start << "normal" << (start == "top") << QStringList();
    }
}

// The panel's own sequence, as a level change from the settings runs it:
// new window flags, shown again, stacked; then a row rebuild stacks again.
void TestZOrderX11::panel_level_change()
{
    if (!on_xcb())
        QSKIP("needs an X server");
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, panel_above);
    QFETCH(QStringList, states);

    PanelFixture rig;
    SystemKorvel& panel = rig.panel();
    rig.store().set(SettingKey::WINDOW_LEVEL, from.toStdString());
    panel.apply_window_flags();
    panel.move(60, 20);
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QWidget other;
    show_panel_like(other, QRect(0, 0, 500, 300));
    other.raise();
    QTRY_COMPARE(panel_side(panel, other), from == "top" && window_manager_running() ? 1 : -1);
    const QRect geometry = panel.geometry();

    XErrorCounter x_errors;
    rig.store().set(SettingKey::WINDOW_LEVEL, to.toStdString());
    panel.apply_window_flags();
    QTRY_COMPARE(level_states_of(panel), states);
    QTRY_COMPARE(panel_side(panel, other), panel_above ? 1 : -1);
    QTRY_COMPARE(panel.geometry(), geometry);
    panel.refresh_layout();
    sync_and_deliver_errors();
    QCOMPARE(x_errors.errors, 0);
    QCOMPARE(level_states_of(panel), states);
    QCOMPARE(panel_side(panel, other), panel_above ? 1 : -1);
    QVERIFY(panel.isVisible());
}

QTEST_MAIN(TestZOrderX11)
#include "test_zorder_x11.moc"
