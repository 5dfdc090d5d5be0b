// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Replaces the file Path with Data without ever leaving a half-written file: the data go to a
// new file in the same directory, are flushed to disk, and only then renamed over Path, which
// keeps its permission bits. On any failure the new file is removed, Path stays byte for byte
// as it was, and EInOutError carries the system's message.
void ReplaceFileContents(const std::string &Path, std::string_view Data);

// What a replacement may do besides: give the new file a mode and owner of its own, and ask a
// last time before its rename.
struct TReplaceOptions
{
    // The permission bits of the new file, set before its rename, instead of the old file's.
    std::optional<std::uint32_t> Mode;
    // Its owner and group, set before the mode where the system allows it (root: always; others
    // only a group of their own), instead of the old file's.
    std::optional<std::uint32_t> Owner;
    std::optional<std::uint32_t> Group;
    // Called once the new file is written, flushed and closed, just before the rename: false
    // removes the new file and leaves Path as it was.
    std::function<bool()> BeforeRename;
};

// ReplaceFileContents with Options; false when BeforeRename held the rename back.
bool ReplaceFileContents(const std::string &Path, std::string_view Data,
                         const TReplaceOptions &Options);

// Reads the whole regular file Path. Throws EInOutError for a missing file, a directory, a
// FIFO, a device or a read error; never blocks on a special file.
std::string ReadWholeFile(const std::string &Path);
