#pragma once
// The few X requests the test's X helpers share, on any connection to the test's X server.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace dalvora::test {

// A reply, freed with the owner.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> reply(T* r)
{
    return {r, &std::free};
}

inline xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A round trip: the server has carried out every request sent before it when this returns.
inline void roundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace dalvora::test
