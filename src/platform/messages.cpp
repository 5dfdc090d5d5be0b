// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/messages.h"

#include <cstdio>
#include <utility>

namespace {

// Sends notices through one process-wide replaceable hook, which starts out as the writer to
// standard error.
void WriteToStandardError(const std::string &Text)
{
    std::fprintf(stderr, "%s\n", Text.c_str());
}

TMessageHook &Hook()
{
    // Built at the first call, so even a message from another file's static constructor finds a
    // hook.
    static TMessageHook Current = WriteToStandardError;
    return Current;
}

} // namespace

TMessageHook SetMessageHook(TMessageHook NewHook)
{
    if (!NewHook)
        NewHook = WriteToStandardError;
    return std::exchange(Hook(), std::move(NewHook));
}

void ShowMessage(std::string_view Text)
{
    Hook()(std::string(Text));
}
