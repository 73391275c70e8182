#include "platform/fullscreen_watch.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

// The window manager names the active window on the root (_NET_ACTIVE_WINDOW)
// and keeps each window's full-screen state in its _NET_WM_STATE. Both are
// properties, so a change of either is a PropertyNotify to whoever selected
// property changes on that window: the root for a new active window, the
// active window for its state, and its ConfigureNotify for the size a
// manager gives it after the state. The connection is Qt's own, whose event
// masks on the root and on its own windows stay as Qt set them.

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

enum Atom { ACTIVE_WINDOW, WM_STATE, STATE_FULLSCREEN, ATOM_COUNT };
constexpr std::array<const char*, ATOM_COUNT> ATOM_NAMES = {"_NET_ACTIVE_WINDOW", "_NET_WM_STATE",
                                                            "_NET_WM_STATE_FULLSCREEN"};
constexpr std::uint32_t MAX_LISTED_ATOMS = 64;
constexpr std::uint32_t ACTIVE_WINDOW_EVENTS =
    XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

template <typename T>
Reply<T> take_reply(T* reply, xcb_generic_error_t* error)
{
    std::free(error);
    return Reply<T>(reply);
}

std::optional<std::array<xcb_atom_t, ATOM_COUNT>> intern_atoms(xcb_connection_t* connection)
{
    std::array<xcb_intern_atom_cookie_t, ATOM_COUNT> cookies{};
    for (std::size_t i = 0; i < ATOM_COUNT; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(ATOM_NAMES[i]), ATOM_NAMES[i]);
    std::array<xcb_atom_t, ATOM_COUNT> atoms{};
    bool complete = true;
    for (std::size_t i = 0; i < ATOM_COUNT; ++i) {
        xcb_generic_error_t* error = nullptr;
        auto reply = take_reply(xcb_intern_atom_reply(connection, cookies[i], &error), error);
        complete = complete && reply;
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return complete ? std::optional(atoms) : std::nullopt;
}

std::optional<std::uint32_t> own_event_mask(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_generic_error_t* error = nullptr;
    auto reply = take_reply(xcb_get_window_attributes_reply(
                                connection, xcb_get_window_attributes(connection, window), &error),
                            error);
    return reply ? std::optional(reply->your_event_mask) : std::nullopt;
}

void set_event_mask(xcb_connection_t* connection, xcb_window_t window, std::uint32_t mask)
{
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
}

// Where a window lies on the root, whatever frame a manager put it in.
std::optional<DesktopArea> area_of(xcb_connection_t* connection, xcb_window_t window,
                                   xcb_window_t root)
{
    const auto geometry_cookie = xcb_get_geometry(connection, window);
    const auto place_cookie = xcb_translate_coordinates(connection, window, root, 0, 0);
    xcb_generic_error_t* error = nullptr;
    auto geometry = take_reply(xcb_get_geometry_reply(connection, geometry_cookie, &error), error);
    error = nullptr;
    auto place =
        take_reply(xcb_translate_coordinates_reply(connection, place_cookie, &error), error);
    if (!geometry || !place)
        return std::nullopt;
    return DesktopArea{place->dst_x, place->dst_y, geometry->width, geometry->height};
}

class X11FullscreenWatch final : public FullscreenWatch {
public:
    ~X11FullscreenWatch() override
    {
        stop_following_active();
        if (connection && !xcb_connection_has_error(connection))
            xcb_flush(connection);
    }

    void watch(const NativeWindow& window) override
    {
        if (!window.x11_connection || xcb_connection_has_error(window.x11_connection) ||
            window.id == 0 || window.id > UINT32_MAX)
            return;
        if (window.x11_connection != connection && !start_on(window.x11_connection, window))
            return;
        pill = static_cast<xcb_window_t>(window.id);
        follow_active();
    }

    bool take_event(const void* message) override
    {
        if (!connection || !message)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY:
            return property_changed(*static_cast<const xcb_property_notify_event_t*>(message));
        case XCB_CONFIGURE_NOTIFY:
            return active != XCB_WINDOW_NONE &&
                static_cast<const xcb_configure_notify_event_t*>(message)->window == active;
        case XCB_DESTROY_NOTIFY:
            return destroyed(*static_cast<const xcb_destroy_notify_event_t*>(message));
        default:
            return false;
        }
    }

    bool fullscreen_on_pill_screen() override
    {
        if (!connection || xcb_connection_has_error(connection) || pill == XCB_WINDOW_NONE)
            return false;
        const std::optional<DesktopArea> pill_area = area_of(connection, pill, root);
        return pill_area && stands_aside_for(active_window(), *pill_area);
    }

private:
    bool start_on(xcb_connection_t* fresh, const NativeWindow& window)
    {
        const auto found = intern_atoms(fresh);
        xcb_generic_error_t* error = nullptr;
        auto geometry = take_reply(
            xcb_get_geometry_reply(fresh, xcb_get_geometry(fresh, window.id), &error), error);
        const std::optional<std::uint32_t> root_mask =
            geometry ? own_event_mask(fresh, geometry->root) : std::nullopt;
        if (!found || !root_mask)
            return false;
        connection = fresh;
        atoms = *found;
        root = geometry->root;
        if (!(*root_mask & XCB_EVENT_MASK_PROPERTY_CHANGE))
            set_event_mask(connection, root, *root_mask | XCB_EVENT_MASK_PROPERTY_CHANGE);
        return true;
    }

    bool property_changed(const xcb_property_notify_event_t& event)
    {
        if (event.window == root && event.atom == atoms[ACTIVE_WINDOW]) {
            follow_active();
            return true;
        }
        return active != XCB_WINDOW_NONE && event.window == active && event.atom == atoms[WM_STATE];
    }

    bool destroyed(const xcb_destroy_notify_event_t& event)
    {
        if (active == XCB_WINDOW_NONE || event.window != active)
            return false;
        // Its mask went with it.
        active = XCB_WINDOW_NONE;
        added_events = 0;
        return true;
    }

    std::optional<xcb_window_t> named_active_window()
    {
        const auto cookie =
            xcb_get_property(connection, 0, root, atoms[ACTIVE_WINDOW], XCB_ATOM_WINDOW, 0, 1);
        xcb_generic_error_t* error = nullptr;
        auto reply = take_reply(xcb_get_property_reply(connection, cookie, &error), error);
        if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
            xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof(xcb_window_t)))
            return std::nullopt;
        const xcb_window_t named =
            *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        return named == XCB_WINDOW_NONE ? std::nullopt : std::optional(named);
    }

    // Selects the active window's property and structure changes, adding
    // only what this connection had not selected there already, so that
    // what is taken away again is only this watch's own.
    void follow_active()
    {
        const xcb_window_t named = named_active_window().value_or(XCB_WINDOW_NONE);
        if (named == active)
            return;
        stop_following_active();
        const std::optional<std::uint32_t> mask =
            named == XCB_WINDOW_NONE ? std::nullopt : own_event_mask(connection, named);
        if (!mask)
            return;
        active = named;
        added_events = ACTIVE_WINDOW_EVENTS & ~*mask;
        if (added_events != 0)
            set_event_mask(connection, active, *mask | added_events);
        xcb_flush(connection);
    }

    void stop_following_active()
    {
        if (active != XCB_WINDOW_NONE && added_events != 0 &&
            !xcb_connection_has_error(connection)) {
            const std::optional<std::uint32_t> mask = own_event_mask(connection, active);
            if (mask)
                set_event_mask(connection, active, *mask & ~added_events);
        }
        active = XCB_WINDOW_NONE;
        added_events = 0;
    }

    bool has_fullscreen_state(xcb_window_t window)
    {
        const auto cookie = xcb_get_property(connection, 0, window, atoms[WM_STATE], XCB_ATOM_ATOM,
                                             0, MAX_LISTED_ATOMS);
        xcb_generic_error_t* error = nullptr;
        auto reply = take_reply(xcb_get_property_reply(connection, cookie, &error), error);
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
            return false;
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count =
            xcb_get_property_value_length(reply.get()) / static_cast<int>(sizeof(xcb_atom_t));
        const xcb_atom_t* last = first + std::max(count, 0);
        return std::find(first, last, atoms[STATE_FULLSCREEN]) != last;
    }

    std::optional<ActiveWindow> active_window()
    {
        if (active == XCB_WINDOW_NONE)
            return std::nullopt;
        const std::optional<DesktopArea> area = area_of(connection, active, root);
        if (!area)
            return std::nullopt;
        return ActiveWindow{has_fullscreen_state(active), *area};
    }

    xcb_connection_t* connection = nullptr;
    std::array<xcb_atom_t, ATOM_COUNT> atoms{};
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t pill = XCB_WINDOW_NONE;
    xcb_window_t active = XCB_WINDOW_NONE;
    std::uint32_t added_events = 0;
};

} // namespace

std::unique_ptr<FullscreenWatch> make_fullscreen_watch()
{
    return std::make_unique<X11FullscreenWatch>();
}
