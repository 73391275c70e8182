#include "platform/fullscreen_watch.h"

#include <QtTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

// The X11 full-screen watch on a private X server with no window manager:
// the test writes the window manager's properties itself, on a connection
// of its own that it hands to the watch, and hands the watch every event
// that connection receives, as the application's event filter does.
class TestFullscreenX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void follows_the_active_window_and_its_state();
    void keeps_the_event_masks_it_found();
    void no_active_window_hides_nothing();

private:
    xcb_atom_t atom(const char* name) const;
    xcb_window_t make_window(std::int16_t x, std::int16_t y, std::uint16_t width,
                             std::uint16_t height, std::uint32_t events);
    std::uint32_t own_mask(xcb_window_t window) const;
    void set_active(xcb_window_t window);
    void set_fullscreen(xcb_window_t window, bool fullscreen);
    void move(xcb_window_t window, std::int16_t x, std::int16_t y);
    // Hands every event that has come to the watch; true when one of them
    // may have changed its answer.
    bool deliver();

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t pill = XCB_WINDOW_NONE;
    std::unique_ptr<FullscreenWatch> watch;
};

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

constexpr std::uint32_t NO_EVENTS = 0;

} // namespace

void TestFullscreenX11::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (run_on_xvfb.sh)");
    connection = xcb_connect(nullptr, nullptr);
    QVERIFY(connection && !xcb_connection_has_error(connection));
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void TestFullscreenX11::cleanupTestCase()
{
    if (connection)
        xcb_disconnect(connection);
}

void TestFullscreenX11::init()
{
    // A 640x480 screen; the pill near its bottom.
    pill = make_window(100, 400, 300, 60, NO_EVENTS);
    xcb_delete_property(connection, root, atom("_NET_ACTIVE_WINDOW"));
    watch = make_fullscreen_watch();
    watch->watch(NativeWindow{connection, pill});
    deliver();
}

void TestFullscreenX11::cleanup()
{
    watch.reset();
    if (connection)
        xcb_destroy_window(connection, pill);
}

xcb_atom_t TestFullscreenX11::atom(const char* name) const
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t TestFullscreenX11::make_window(std::int16_t x, std::int16_t y, std::uint16_t width,
                                            std::uint16_t height, std::uint32_t events)
{
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, x, y, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_map_window(connection, window);
    return window;
}

std::uint32_t TestFullscreenX11::own_mask(xcb_window_t window) const
{
    Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply ? reply->your_event_mask : 0;
}

void TestFullscreenX11::set_active(xcb_window_t window)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
}

void TestFullscreenX11::set_fullscreen(xcb_window_t window, bool fullscreen)
{
    const xcb_atom_t states[] = {atom("_NET_WM_STATE_ABOVE"), atom("_NET_WM_STATE_FULLSCREEN")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, fullscreen ? 2 : 1, states);
}

void TestFullscreenX11::move(xcb_window_t window, std::int16_t x, std::int16_t y)
{
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
}

bool TestFullscreenX11::deliver()
{
    // A round trip: every event the requests so far caused has come.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        changed = watch->take_event(event) || changed;
        std::free(event);
    }
    return changed;
}

void TestFullscreenX11::follows_the_active_window_and_its_state()
{
    const xcb_window_t film = make_window(0, 0, 640, 480, NO_EVENTS);
    set_active(film);
    QVERIFY(deliver());
    QVERIFY(!watch->fullscreen_on_pill_screen());

    set_fullscreen(film, true);
    QVERIFY(deliver());
    QVERIFY(watch->fullscreen_on_pill_screen());

    // Moved off the pill's place, as onto another screen.
    move(film, 640, 0);
    QVERIFY(deliver());
    QVERIFY(!watch->fullscreen_on_pill_screen());
    move(film, 0, 0);
    QVERIFY(deliver());
    QVERIFY(watch->fullscreen_on_pill_screen());

    // Another window takes the focus, and gives it back.
    const xcb_window_t other = make_window(10, 10, 100, 100, NO_EVENTS);
    set_active(other);
    QVERIFY(deliver());
    QVERIFY(!watch->fullscreen_on_pill_screen());
    set_active(film);
    QVERIFY(deliver());
    QVERIFY(watch->fullscreen_on_pill_screen());

    set_fullscreen(film, false);
    QVERIFY(deliver());
    QVERIFY(!watch->fullscreen_on_pill_screen());

    // Closed while full-screen and active.
    set_fullscreen(film, true);
    QVERIFY(deliver());
    QVERIFY(watch->fullscreen_on_pill_screen());
    xcb_destroy_window(connection, film);
    QVERIFY(deliver());
    QVERIFY(!watch->fullscreen_on_pill_screen());

    // A change on a window the watch does not follow says nothing.
    set_fullscreen(other, true);
    QVERIFY(!deliver());
    xcb_destroy_window(connection, other);
    deliver();
}

// The connection is the application's: what it had selected on the root
// and on its own windows stays selected, and only what the watch added goes
// when it follows another window.
void TestFullscreenX11::keeps_the_event_masks_it_found()
{
    const std::uint32_t root_mask = own_mask(root);
    QVERIFY(root_mask & XCB_EVENT_MASK_PROPERTY_CHANGE);
    watch.reset();
    const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &structure);
    watch = make_fullscreen_watch();
    watch->watch(NativeWindow{connection, pill});
    QCOMPARE(own_mask(root), structure | XCB_EVENT_MASK_PROPERTY_CHANGE);

    const xcb_window_t own =
        make_window(0, 0, 640, 480, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_PROPERTY_CHANGE);
    set_active(own);
    deliver();
    QCOMPARE(own_mask(own),
             XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_PROPERTY_CHANGE |
                 XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    set_active(pill);
    deliver();
    QCOMPARE(own_mask(own), XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_destroy_window(connection, own);
}

void TestFullscreenX11::no_active_window_hides_nothing()
{
    // No window manager names an active window; the window that is
    // full-screen is never looked at.
    const xcb_window_t film = make_window(0, 0, 640, 480, NO_EVENTS);
    set_fullscreen(film, true);
    deliver();
    QVERIFY(!watch->fullscreen_on_pill_screen());
    // A name that is no window.
    set_active(0x7ffffff);
    deliver();
    QVERIFY(!watch->fullscreen_on_pill_screen());
    xcb_destroy_window(connection, film);
}

QTEST_GUILESS_MAIN(TestFullscreenX11)
#include "test_fullscreen_x11.moc"
