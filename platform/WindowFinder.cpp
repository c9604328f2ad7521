/*
 * Talks to the X server through xcb to list, find and raise windows. Each public call opens its
 * own connection and closes it on return, so nothing is kept between calls and a window id may be
 * out of date when it is used. Searching by title goes through topLevels, which falls back to
 * stackingOrder when no client list is published. Raising only posts requests: true means they
 * were sent, not that the window came up.
 */
#include "platform/WindowFinder.h"

#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Owns the connection and closes it when it goes out of scope. Pass it by reference, since a copy
// would disconnect the same connection a second time.
struct Connection {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    Connection()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        // xcb_connect returns an object even on failure, and that object must still be
        // disconnected to free it.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            c = nullptr;
            return;
        }
        // The display string chooses the screen: ":0.1" gives number 1, so the iterator steps
        // once.
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        root = it.data ? it.data->root : 0;
    }
    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }
    explicit operator bool() const { return c && root; }

    xcb_atom_t atom(const char *name) const
    {
        // The 0 asks the server to create an unknown name, so XCB_ATOM_NONE comes back only when
        // the request fails. Each call waits for a reply.
        auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) const
    {
        // The length counts 32-bit units, so at most 16384 bytes are read and a longer value
        // arrives cut. A property of another type than the one asked for yields no bytes, which
        // callers see as empty.
        auto cookie = xcb_get_property(c, 0, w, prop, type, 0, 4096);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(c, cookie, nullptr), &std::free);
        if (!reply || reply->type == XCB_ATOM_NONE)
            return {};
        const int len = xcb_get_property_value_length(reply.get());
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), len);
    }
};

bool isViewable(const Connection &x, xcb_window_t w)
{
    auto cookie = xcb_get_window_attributes(x.c, w);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(x.c, cookie, nullptr), &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

QVector<uint32_t> topLevels(const Connection &x)
{
    QVector<uint32_t> result;
    const QByteArray list = x.property(x.root, x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (!list.isEmpty()) {
        // The list holds 32-bit ids packed one after another, so 12 bytes give three windows.
        const auto *ids = reinterpret_cast<const uint32_t *>(list.constData());
        for (int i = 0; i < list.size() / 4; ++i)
            result.append(ids[i]);
        return result;
    }
    // Without a window manager: the root's children that are application
    // windows. Toolkits keep hidden helper windows there too (Qt's client
    // leader carries the application's name), which have no WM_CLASS and are
    // never mapped.
    for (uint32_t w : WindowFinder::stackingOrder())
        if (isViewable(x, w) || !x.property(w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).isEmpty())
            result.append(w);
    return result;
}

QString titleOf(const Connection &x, xcb_window_t w)
{
    // The UTF-8 name comes first because the older WM_NAME is read as Latin-1 and cannot hold
    // every character.
    const QByteArray netName = x.property(w, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING"));
    if (!netName.isEmpty())
        return QString::fromUtf8(netName);
    return QString::fromLatin1(x.property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

// The event goes to the root window, where a window manager listens through the substructure
// masks; the window it concerns is named only inside the event.
void sendRootMessage(const Connection &x, xcb_window_t w, xcb_atom_t type, uint32_t d0, uint32_t d1,
                     uint32_t d2)
{
    xcb_client_message_event_t ev;
    // Clears the data words not set below, so they go out as zero.
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = type;
    ev.data.data32[0] = d0;
    ev.data.data32[1] = d1;
    ev.data.data32[2] = d2;
    xcb_send_event(x.c, 0, x.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
}

} // namespace

QVector<uint32_t> WindowFinder::stackingOrder()
{
    Connection x;
    QVector<uint32_t> result;
    if (!x)
        return result;
    // The server lists the root's direct children from bottom to top. Under a window manager that
    // reparents, these can be frames rather than the application's own windows.
    auto cookie = xcb_query_tree(x.c, x.root);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
        xcb_query_tree_reply(x.c, cookie, nullptr), &std::free);
    if (!reply)
        return result;
    const xcb_window_t *children = xcb_query_tree_children(reply.get());
    for (int i = 0; i < xcb_query_tree_children_length(reply.get()); ++i)
        result.append(children[i]);
    return result;
}

QVector<uint32_t> WindowFinder::findByTitle(const QString &title)
{
    Connection x;
    QVector<uint32_t> result;
    if (!x)
        return result;
    // The title must match exactly, including case, and several windows may share it. The result
    // keeps the order of topLevels.
    for (uint32_t w : topLevels(x))
        if (titleOf(x, w) == title)
            result.append(w);
    return result;
}

bool WindowFinder::restoreAndRaise(uint32_t window)
{
    Connection x;
    if (!x)
        return false;
    // Un-minimise: take the hidden state away and map the window again.
    constexpr uint32_t NetWmStateRemove = 0;
    sendRootMessage(x, window, x.atom("_NET_WM_STATE"), NetWmStateRemove, x.atom("_NET_WM_STATE_HIDDEN"), 0);
    xcb_map_window(x.c, window);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    // Without a sibling given, this mode puts the window above all its siblings.
    xcb_configure_window(x.c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // Source indication 2: a request on the user's behalf (a pager/tool).
    sendRootMessage(x, window, x.atom("_NET_ACTIVE_WINDOW"), 2, XCB_CURRENT_TIME, 0);
    // Requests wait in xcb's buffer until flushed; without this the destructor could close the
    // connection before they left.
    xcb_flush(x.c);
    return true;
}
