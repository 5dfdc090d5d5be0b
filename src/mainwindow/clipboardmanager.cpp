// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "mainwindow/clipboardmanager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

#if NURVEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

bool ClipboardManagerRunning()
{
#if NURVEL_HAVE_XCB
    // Both pointers may be null: there is no application object yet, or Qt runs on a platform
    // other than X11. Either way the answer is false.
    auto *X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *Connection = X11 ? X11->connection() : nullptr;
    if (!Connection)
        return false;
    static const char Name[] = "CLIPBOARD_MANAGER";
    // Only if it exists: an atom nobody ever made has no owner either.
    xcb_intern_atom_reply_t *Atom = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 1, std::strlen(Name), Name), nullptr);
    if (!Atom)
        return false;
    // The atom is copied out first, because the caller owns an xcb reply and must free it.
    const xcb_atom_t Selection = Atom->atom;
    std::free(Atom);
    if (Selection == XCB_ATOM_NONE)
        return false;
    // This asks the X server and waits for its answer; a null reply, as after a lost connection,
    // counts as no manager.
    xcb_get_selection_owner_reply_t *Owner = xcb_get_selection_owner_reply(
        Connection, xcb_get_selection_owner(Connection, Selection), nullptr);
    if (!Owner)
        return false;
    const bool Running = Owner->owner != XCB_WINDOW_NONE;
    std::free(Owner);
    return Running;
#else
    return false;
#endif
}
