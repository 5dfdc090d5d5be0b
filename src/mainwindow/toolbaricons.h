// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <QIcon>

// The pictures of the toolbar buttons, drawn here so that they look alike on every desktop
// and need no icon theme.
enum class TToolbarPicture {
    NewBase,
    OpenBase,
    SaveBase,
    Cut,
    Copy,
    Paste,
    AddUser,
    RemoveUser,
    OptionsDialog,
    Info
};

QIcon ToolbarIcon(TToolbarPicture Picture);
