// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The core shows a few notices itself ("Error while opening the file ..."). It does so through
// this hook, which the GUI installs (a message box) and tests replace. Texts are UTF-8.

using TMessageHook = std::function<void(const std::string &Text)>;

// Installs Hook and returns the previous one. An empty hook restores the default, which
// writes the text to standard error.
TMessageHook SetMessageHook(TMessageHook Hook);

void ShowMessage(std::string_view Text);
