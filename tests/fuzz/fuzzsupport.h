// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

// What the fuzz targets share: a scratch directory, quiet core messages, and the check that
// ends a run with the input that broke it.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/codepages.h"
#include "platform/messages.h"
#include "platform/safefile.h"
#include "platform/safefile_internal.h"
#include "userbase/userrecord.h"

namespace fuzz {

inline void Check(bool Condition)
{
    if (!Condition)
        std::abort();
}

// A directory of this process for the files a target writes, made once.
inline const std::string &ScratchDir()
{
    // In memory (on disk, every rename over a file waits for its data), and never destroyed:
    // the exit handler that removes the directory still needs its name.
    static const std::string &Dir = *new std::string([] {
        std::string Template = "/dev/shm/nurvel-fuzz-XXXXXX";
        Check(mkdtemp(Template.data()) != nullptr);
        std::atexit([] { std::filesystem::remove_all(ScratchDir()); });
        SetMessageHook([](const std::string &) {}); // the readers' notices
        // Scratch files need no flush to disk; without it a save costs microseconds.
        SafeFileCalls().Fsync = [](int) { return 0; };
        return Template;
    }());
    return Dir;
}

inline std::string ScratchFile(std::string_view Name)
{
    return ScratchDir() + "/" + std::string(Name);
}

// A Western (false) or a Cyrillic (true) code page pair; built only when it changes.
inline void SelectPair(bool Cyrillic)
{
    static int Selected = -1;
    if (Selected != static_cast<int>(Cyrillic))
        SelectCodePages(Cyrillic ? TCodePagePair {866, 1251} : TCodePagePair {437, 1252});
    Selected = Cyrillic;
}

inline std::string_view BytesOf(const TUserRecord &Record)
{
    return {reinterpret_cast<const char *>(&Record), sizeof Record};
}

} // namespace fuzz
