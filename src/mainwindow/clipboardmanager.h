// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// True when a clipboard manager runs that takes the clipboard over from a program that quits.
// On X11 that is an owner of the CLIPBOARD_MANAGER selection, which Qt hands the clipboard to
// at exit. Elsewhere (Wayland, no display) nothing says so, and none is assumed.
bool ClipboardManagerRunning();
