#include "platform/window_stacking.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// X11 has no SetWindowPos: the window manager keeps windows above or below
// the others through the freedesktop _NET_WM_STATE hints, and without one
// the panel restacks itself among the root's children. Every request whose
// answer is awaited is a plain X request, which the server always answers;
// nothing waits on the window manager.

namespace {

struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

enum Atom {
    WM_STATE,
    STATE_ABOVE,
    STATE_STAYS_ON_TOP,
    STATE_BELOW,
    SUPPORTING_WM_CHECK,
    WINDOW_TYPE,
    TYPE_DESKTOP,
    ATOM_COUNT
};
using AtomTable = std::array<xcb_atom_t, ATOM_COUNT>;

constexpr std::array<const char*, ATOM_COUNT> ATOM_NAMES = {"_NET_WM_STATE",
                                                            "_NET_WM_STATE_ABOVE",
                                                            "_NET_WM_STATE_STAYS_ON_TOP",
                                                            "_NET_WM_STATE_BELOW",
                                                            "_NET_SUPPORTING_WM_CHECK",
                                                            "_NET_WM_WINDOW_TYPE",
                                                            "_NET_WM_WINDOW_TYPE_DESKTOP"};

constexpr std::uint32_t STATE_REMOVE = 0;
constexpr std::uint32_t STATE_ADD = 1;
constexpr std::uint32_t SOURCE_APPLICATION = 1;
constexpr std::uint32_t MAX_LISTED_ATOMS = 64;

std::optional<AtomTable> intern_atoms(xcb_connection_t* connection)
{
    std::array<xcb_intern_atom_cookie_t, ATOM_COUNT> cookies{};
    for (std::size_t i = 0; i < ATOM_COUNT; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(ATOM_NAMES[i]), ATOM_NAMES[i]);
    AtomTable atoms{};
    bool complete = true;
    for (std::size_t i = 0; i < ATOM_COUNT; ++i) {
        xcb_generic_error_t* error = nullptr;
        XcbPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], &error));
        std::free(error);
        complete = complete && reply;
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return complete ? std::optional<AtomTable>(atoms) : std::nullopt;
}

// The application has one X connection for its whole run; the atoms are
// looked up once for it and again only if it is replaced.
const AtomTable* atoms_for(xcb_connection_t* connection)
{
    static xcb_connection_t* interned_on = nullptr;
    static AtomTable atoms{};
    if (interned_on != connection) {
        const std::optional<AtomTable> fresh = intern_atoms(connection);
        if (!fresh)
            return nullptr;
        atoms = *fresh;
        interned_on = connection;
    }
    return &atoms;
}

struct WindowFacts {
    xcb_window_t root = XCB_WINDOW_NONE;
    bool mapped = false;
    bool override_redirect = false;
    std::vector<xcb_atom_t> states;
    std::vector<xcb_atom_t> types;
};

std::vector<xcb_atom_t> atom_list(const xcb_get_property_reply_t* reply)
{
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return {};
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
    return std::vector<xcb_atom_t>(first, first + std::max(count, 0));
}

// One round trip that also proves the window exists: a bad id comes back
// as an error to each reply here instead of an X error event later.
std::optional<WindowFacts> read_window(xcb_connection_t* connection, xcb_window_t window,
                                       const AtomTable& atoms)
{
    const auto geometry_cookie = xcb_get_geometry(connection, window);
    const auto attributes_cookie = xcb_get_window_attributes(connection, window);
    const auto state_cookie = xcb_get_property(connection, 0, window, atoms[WM_STATE],
                                               XCB_ATOM_ATOM, 0, MAX_LISTED_ATOMS);
    const auto type_cookie = xcb_get_property(connection, 0, window, atoms[WINDOW_TYPE],
                                              XCB_ATOM_ATOM, 0, MAX_LISTED_ATOMS);
    xcb_generic_error_t* errors[4] = {};
    XcbPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometry_cookie, &errors[0]));
    XcbPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, attributes_cookie, &errors[1]));
    XcbPtr<xcb_get_property_reply_t> state(
        xcb_get_property_reply(connection, state_cookie, &errors[2]));
    XcbPtr<xcb_get_property_reply_t> types(
        xcb_get_property_reply(connection, type_cookie, &errors[3]));
    for (xcb_generic_error_t* error : errors)
        std::free(error);
    if (!geometry || !attributes || !state || !types)
        return std::nullopt;
    WindowFacts facts;
    facts.root = geometry->root;
    facts.mapped = attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    facts.override_redirect = attributes->override_redirect != 0;
    facts.states = atom_list(state.get());
    facts.types = atom_list(types.get());
    return facts;
}

std::optional<xcb_window_t> window_property(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
    xcb_generic_error_t* error = nullptr;
    XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof(xcb_window_t)))
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A window manager that has gone away can leave its check window id behind
// on the root; only a check window that names itself proves one is running.
bool window_manager_running(xcb_connection_t* connection, xcb_window_t root, const AtomTable& atoms)
{
    const std::optional<xcb_window_t> check =
        window_property(connection, root, atoms[SUPPORTING_WM_CHECK]);
    if (!check || *check == XCB_WINDOW_NONE)
        return false;
    return window_property(connection, *check, atoms[SUPPORTING_WM_CHECK]) == check;
}

enum class Restack { KEEP, RAISE, LOWER };

struct LevelPlan {
    std::vector<xcb_atom_t> remove;
    xcb_atom_t add = XCB_ATOM_NONE;
    Restack restack = Restack::KEEP;
};

bool contains(const std::vector<xcb_atom_t>& states, xcb_atom_t atom)
{
    return std::find(states.begin(), states.end(), atom) != states.end();
}

bool on_top(const std::vector<xcb_atom_t>& states, const AtomTable& atoms)
{
    return contains(states, atoms[STATE_ABOVE]) || contains(states, atoms[STATE_STAYS_ON_TOP]);
}

LevelPlan plan_for(StackingLevel level, const WindowFacts& facts, const AtomTable& atoms,
                   bool managed)
{
    if (level == StackingLevel::TOP)
        return {{atoms[STATE_BELOW]}, atoms[STATE_ABOVE], Restack::RAISE};
    if (level == StackingLevel::BOTTOM) {
        // A manager keeps a desktop window below all others already; among
        // the desktop windows, such as the one that draws the wallpaper and
        // the icons, the panel belongs on top.
        const bool desktop = managed && contains(facts.types, atoms[TYPE_DESKTOP]);
        return {{atoms[STATE_ABOVE], atoms[STATE_STAYS_ON_TOP]},
                atoms[STATE_BELOW],
                desktop ? Restack::RAISE : Restack::LOWER};
    }
    // Leaving the always-on-top group puts the panel at the top of the
    // ordinary windows; a panel that was not in it stays where it is.
    const Restack restack = on_top(facts.states, atoms) ? Restack::RAISE : Restack::KEEP;
    return {{atoms[STATE_ABOVE], atoms[STATE_STAYS_ON_TOP], atoms[STATE_BELOW]},
            XCB_ATOM_NONE,
            restack};
}

std::vector<xcb_atom_t> planned_states(std::vector<xcb_atom_t> states, const LevelPlan& plan)
{
    for (xcb_atom_t atom : plan.remove)
        states.erase(std::remove(states.begin(), states.end(), atom), states.end());
    if (plan.add != XCB_ATOM_NONE && !contains(states, plan.add))
        states.push_back(plan.add);
    return states;
}

void write_states(xcb_connection_t* connection, xcb_window_t window, const AtomTable& atoms,
                  const std::vector<xcb_atom_t>& states)
{
    if (states.empty()) {
        xcb_delete_property(connection, window, atoms[WM_STATE]);
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms[WM_STATE], XCB_ATOM_ATOM,
                        32, static_cast<std::uint32_t>(states.size()), states.data());
}

void send_state_change(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
                       xcb_atom_t wm_state, std::uint32_t action, xcb_atom_t state)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = wm_state;
    message.data.data32[0] = action;
    message.data.data32[1] = state;
    message.data.data32[3] = SOURCE_APPLICATION;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

void send_plan(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root,
               const AtomTable& atoms, const LevelPlan& plan)
{
    for (xcb_atom_t state : plan.remove)
        send_state_change(connection, window, root, atoms[WM_STATE], STATE_REMOVE, state);
    if (plan.add != XCB_ATOM_NONE)
        send_state_change(connection, window, root, atoms[WM_STATE], STATE_ADD, plan.add);
}

// Without a window manager this restacks the window among the root's
// children; with one it becomes a request that the manager carries out.
void restack(xcb_connection_t* connection, xcb_window_t window, Restack how)
{
    if (how == Restack::KEEP)
        return;
    const std::uint32_t mode = how == Restack::RAISE ? XCB_STACK_MODE_ABOVE : XCB_STACK_MODE_BELOW;
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
}

void apply_level(xcb_connection_t* connection, xcb_window_t window, StackingLevel level)
{
    const AtomTable* atoms = atoms_for(connection);
    if (!atoms)
        return;
    const std::optional<WindowFacts> facts = read_window(connection, window, *atoms);
    if (!facts)
        return;
    const bool managed =
        !facts->override_redirect && window_manager_running(connection, facts->root, *atoms);
    const LevelPlan plan = plan_for(level, *facts, *atoms, managed);
    // A manager owns the state of the windows it shows and only hears
    // requests; it reads the property itself when it takes a window on. The
    // messages follow the map request that showing the window sent, so a
    // manager that is just taking the window on still gets them after that.
    if (!managed || !facts->mapped) {
        const std::vector<xcb_atom_t> states = planned_states(facts->states, plan);
        if (states != facts->states)
            write_states(connection, window, *atoms, states);
    }
    if (managed)
        send_plan(connection, window, facts->root, *atoms, plan);
    restack(connection, window, plan.restack);
    xcb_flush(connection);
}

} // namespace

namespace {

class X11Stacking final : public WindowStacking {
public:
    void apply(const NativeWindow& window, StackingLevel level) override
    {
        xcb_connection_t* connection = window.x11_connection;
        // X window ids are 32 bits wide; a larger id names no window.
        if (!connection || xcb_connection_has_error(connection) || window.id > UINT32_MAX)
            return;
        apply_level(connection, static_cast<xcb_window_t>(window.id), level);
    }
};

} // namespace

std::unique_ptr<WindowStacking> make_window_stacking()
{
    return std::make_unique<X11Stacking>();
}
