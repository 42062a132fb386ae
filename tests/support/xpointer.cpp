#include "xpointer.h"

#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace dalvora::test {

namespace {

xcb_extension_t xtest{"XTEST", 0};
constexpr uint8_t kFakeInput = 2;

// The XTEST FakeInput request after its major opcode and length, which xcb fills in.
struct FakeInput {
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint8_t type;
    uint8_t detail;
    uint8_t pad0[2];
    uint32_t time;
    uint32_t root;
    uint8_t pad1[8];
    int16_t rootX;
    int16_t rootY;
    uint8_t pad2[7];
    uint8_t deviceId;
};
static_assert(sizeof(FakeInput) == 36);

} // namespace

XPointer::XPointer()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xtest);
    if (!ext || !ext->present) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XPointer::~XPointer()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void XPointer::fake(int type, int detail, QPoint at)
{
    FakeInput request;
    std::memset(&request, 0, sizeof request);
    request.type = uint8_t(type);
    request.detail = uint8_t(detail);
    request.root = m_root;
    request.rootX = int16_t(at.x());
    request.rootY = int16_t(at.y());
    static const xcb_protocol_request_t protocol{1, &xtest, kFakeInput, 1};
    // xcb_send_request writes its own header into the two vectors before the request.
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    xcb_send_request(m_connection, 0, parts + 2, &protocol);
}

// A round trip: the server has handled every request sent before it.
void XPointer::sync()
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void XPointer::moveTo(QPoint at)
{
    if (!m_connection)
        return;
    fake(XCB_MOTION_NOTIFY, 0, at);
    sync();
}

void XPointer::click(QPoint at, int button)
{
    if (!m_connection)
        return;
    moveTo(at);
    fake(XCB_BUTTON_PRESS, button);
    fake(XCB_BUTTON_RELEASE, button);
    sync();
}

} // namespace dalvora::test
