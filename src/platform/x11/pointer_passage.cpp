#include "platform/pointer_passage.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

// The frames get an empty input region of the SHAPE extension, as the
// window itself has one. The one request needed is written out here, so the
// build needs no more of xcb than its core.

namespace {

// As the X server's SHAPE extension numbers them.
constexpr std::uint8_t SHAPE_RECTANGLES = 1;
constexpr std::uint8_t SHAPE_MASK = 2;
constexpr std::uint8_t SHAPE_SET = 0;
constexpr std::uint8_t SHAPE_INPUT = 2;
constexpr std::uint8_t UNSORTED = 0;
// Frames inside frames, as some managers nest them; never more than this.
constexpr int MAX_FRAMES = 8;

xcb_extension_t shape_extension = {"SHAPE", 0};

// The two requests of the extension used here, ShapeRectangles with no
// rectangle (an empty region) and ShapeMask with no bitmap (no region: all
// of the window), share their first sixteen bytes; the mask's bitmap
// follows them.
struct ShapeRequest {
    std::uint8_t major_opcode;
    std::uint8_t minor_opcode;
    std::uint16_t length;
    std::uint8_t operation;
    std::uint8_t destination_kind;
    std::uint8_t ordering; // ShapeRectangles only; padding in ShapeMask
    std::uint8_t pad;
    xcb_window_t destination;
    std::int16_t x_offset;
    std::int16_t y_offset;
    std::uint32_t source_bitmap; // ShapeMask only
};
constexpr std::size_t RECTANGLES_HEADER_SIZE = offsetof(ShapeRequest, source_bitmap);

// Empties the window's input region, or takes the region away so that the
// window takes the pointer over all of itself again.
void set_input_region(xcb_connection_t* connection, xcb_window_t window, bool empty)
{
    ShapeRequest request{};
    request.operation = SHAPE_SET;
    request.destination_kind = SHAPE_INPUT;
    request.ordering = UNSORTED;
    request.destination = window;
    request.source_bitmap = XCB_NONE;
    iovec parts[4] = {};
    parts[2].iov_base = &request;
    parts[2].iov_len = empty ? RECTANGLES_HEADER_SIZE : sizeof(request);
    const xcb_protocol_request_t kind = {2, &shape_extension, empty ? SHAPE_RECTANGLES : SHAPE_MASK,
                                         1};
    xcb_send_request(connection, 0, parts + 2, &kind);
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

std::optional<xcb_query_tree_reply_t> tree_of(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_generic_error_t* error = nullptr;
    std::unique_ptr<xcb_query_tree_reply_t, FreeReply> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), &error));
    std::free(error);
    return reply ? std::optional(*reply) : std::nullopt;
}

class X11PointerPassage final : public PointerPassage {
public:
    void open_frames(const NativeWindow& window, bool open) override
    {
        xcb_connection_t* connection = window.x11_connection;
        if (!connection || xcb_connection_has_error(connection) || window.id == 0 ||
            window.id > UINT32_MAX)
            return;
        const xcb_query_extension_reply_t* shape =
            xcb_get_extension_data(connection, &shape_extension);
        if (!shape || !shape->present)
            return;
        auto here = static_cast<xcb_window_t>(window.id);
        for (int depth = 0; depth < MAX_FRAMES; ++depth) {
            const std::optional<xcb_query_tree_reply_t> tree = tree_of(connection, here);
            if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
                break;
            here = tree->parent;
            set_input_region(connection, here, open);
        }
        xcb_flush(connection);
    }
};

} // namespace

std::unique_ptr<PointerPassage> make_pointer_passage()
{
    return std::make_unique<X11PointerPassage>();
}
