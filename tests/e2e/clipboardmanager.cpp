// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The least clipboard manager the end-to-end test needs: it owns the CLIPBOARD_MANAGER
// selection, and when a quitting program asks it to save the clipboard (SAVE_TARGETS) it
// fetches the "Nurvel Clipboard format" block, takes the clipboard over and serves that block
// (and TARGETS) from then on. Prints "ready" once it owns the selection.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The X connection and one tiny window, never mapped, are shared by the helpers, so main must set
// both before it calls them. main then loops over events: a save request goes through Fetch, which
// has the clipboard's owner write its data into a property of this window, and the bytes stay in
// main's Block. Later clipboard requests are answered out of Block by writing a property on the
// requestor's window. A selection request handled by that loop ends in one Notify, naming the
// property on success or none as a refusal.
xcb_connection_t *Connection;
xcb_window_t Window;

// Interns Name, creating the atom if the server does not have it yet, and waits for the reply. A
// failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(const char *Name)
{
    xcb_intern_atom_reply_t *Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, std::strlen(Name), Name), nullptr);
    const xcb_atom_t Result = Reply ? Reply->atom : XCB_ATOM_NONE;
    std::free(Reply);
    return Result;
}

// Any data must be written to Property before this is called, because the requestor reads it as
// soon as the event arrives. XCB_ATOM_NONE tells it that the request was refused.
void Notify(const xcb_selection_request_event_t &Request, xcb_atom_t Property)
{
    xcb_selection_notify_event_t Event {};
    Event.response_type = XCB_SELECTION_NOTIFY;
    Event.time = Request.time;
    Event.requestor = Request.requestor;
    Event.selection = Request.selection;
    Event.target = Request.target;
    Event.property = Property;
    xcb_send_event(Connection, 0, Request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&Event));
    xcb_flush(Connection);
}

// Asks the clipboard's owner for Target and waits for its answer; empty when it gives none.
std::string Fetch(xcb_atom_t Clipboard, xcb_atom_t Target, xcb_atom_t Into)
{
    // xcb buffers requests and waiting for an event does not send them, so without the flush the
    // loop could wait for an answer to a question never asked.
    xcb_convert_selection(Connection, Window, Clipboard, Target, Into, XCB_CURRENT_TIME);
    xcb_flush(Connection);
    while (xcb_generic_event_t *Event = xcb_wait_for_event(Connection)) {
        // The top bit marks events sent by another client, as selection answers are: 0x9f becomes
        // 0x1f, which is XCB_SELECTION_NOTIFY.
        const bool Answer = (Event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
        const xcb_atom_t Property
            = Answer ? reinterpret_cast<xcb_selection_notify_event_t *>(Event)->property : 0;
        std::free(Event);
        if (!Answer)
            continue;
        if (Property == XCB_ATOM_NONE)
            return {};
        // The length is counted in four-byte units, so up to 4 MB are read. The argument 1 deletes
        // the property once it has been read to its end.
        xcb_get_property_reply_t *Reply = xcb_get_property_reply(
            Connection,
            xcb_get_property(Connection, 1, Window, Into, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
            nullptr);
        std::string Bytes;
        if (Reply)
            Bytes.assign(static_cast<const char *>(xcb_get_property_value(Reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(Reply)));
        std::free(Reply);
        return Bytes;
    }
    // Reached when the connection breaks, since only then does the wait return null.
    return {};
}

} // namespace

int main()
{
    Connection = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure, so the error has to be asked for.
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_screen_t *Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    Window = xcb_generate_id(Connection);
    xcb_create_window(Connection, XCB_COPY_FROM_PARENT, Window, Screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, Screen->root_visual, 0, nullptr);
    const xcb_atom_t Manager = Atom("CLIPBOARD_MANAGER");
    const xcb_atom_t SaveTargets = Atom("SAVE_TARGETS");
    const xcb_atom_t Clipboard = Atom("CLIPBOARD");
    const xcb_atom_t Targets = Atom("TARGETS");
    const xcb_atom_t Format = Atom("Nurvel Clipboard format");
    const xcb_atom_t Saved = Atom("NURVEL_TEST_SAVED");
    xcb_set_selection_owner(Connection, Window, Manager, XCB_CURRENT_TIME);
    xcb_flush(Connection);
    // A pipe is fully buffered, so without the fflush the line would stay in this process while
    // the loop waits.
    std::printf("ready\n");
    std::fflush(stdout);

    std::string Block;
    while (xcb_generic_event_t *Event = xcb_wait_for_event(Connection)) {
        if ((Event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            const auto Request = *reinterpret_cast<xcb_selection_request_event_t *>(Event);
            xcb_atom_t Answer = XCB_ATOM_NONE;
            // Old clients may leave the property out, and the convention is then to use the target
            // atom as its name.
            const xcb_atom_t Property
                = Request.property == XCB_ATOM_NONE ? Request.target : Request.property;
            if (Request.selection == Manager && Request.target == SaveTargets) {
                // The fetch comes before taking ownership, because afterwards a conversion request
                // would come back to this window. With nothing fetched the clipboard stays with
                // its owner.
                Block = Fetch(Clipboard, Format, Saved);
                if (!Block.empty()) {
                    xcb_set_selection_owner(Connection, Window, Clipboard, XCB_CURRENT_TIME);
                    std::printf("saved %zu bytes\n", Block.size());
                    std::fflush(stdout);
                }
                Answer = Property;
            } else if (Request.selection == Clipboard && !Block.empty()) {
                if (Request.target == Targets) {
                    const xcb_atom_t List[] = {Targets, Format};
                    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Request.requestor,
                                        Property, XCB_ATOM_ATOM, 32, 2, List);
                    Answer = Property;
                } else if (Request.target == Format) {
                    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Request.requestor,
                                        Property, Format, 8,
                                        static_cast<std::uint32_t>(Block.size()), Block.data());
                    Answer = Property;
                }
            }
            // Requests that match nothing above are answered too, with XCB_ATOM_NONE, so that the
            // requestor does not wait in vain.
            Notify(Request, Answer);
        }
        std::free(Event);
    }
    return 0;
}
