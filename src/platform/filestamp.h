// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a file held when it was last read or written, so that a change by another program can
// be told from none: its size, modification time, identity and a hash of its bytes.
struct TFileStamp
{
    bool Exists = false;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0; // modification time, nanoseconds since the epoch
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool Hashed = false; // false for a file larger than the hash limit, or unreadable
    std::uint64_t Hash = 0;

    // Same bytes: equal sizes and hashes; without hashes, equal sizes, times and identity.
    // A file touched or rewritten with the bytes it had keeps its content.
    bool SameContent(const TFileStamp &Other) const;
    // Nothing that stat shows has moved: neither the bytes' size and time nor the file's
    // identity (a rename over the path gives another inode).
    bool SameStat(const TFileStamp &Other) const;
};

// A fast, non-cryptographic 64-bit hash of Bytes: any change of a single bit changes it.
std::uint64_t HashBytes(std::string_view Bytes);

// The stamp of Path as it is now, following links. The bytes are read and hashed when the
// file is at most HashLimit bytes long. A missing file gives Exists false; a file that cannot
// be read gives its stat alone.
TFileStamp StampFile(const std::string &Path, std::int64_t HashLimit);
