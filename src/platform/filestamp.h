// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstddef>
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

// The hash of HashBytes fed piece by piece: the pieces' bytes in order give the hash of all of
// them at once, however they are cut.
class TStreamHash
{
public:
    // Portable: the same hash through the plain code, for the tests, where the processor's
    // vector instructions would otherwise take it.
    explicit TStreamHash(bool Portable = false);

    void Update(const char *P, std::size_t Size);
    std::uint64_t Final();

private:
    // Stripes of 64 bytes go into eight 64-bit lanes; after every 16 stripes (a block) the
    // lanes are scrambled. Stripe counts the stripes of the block so far.
    using TStripes
        = void (*)(std::uint64_t *Lanes, std::size_t &Stripe, const char *P, std::size_t Count);

    TStripes Stripes_;
    std::uint64_t Lanes_[8];
    std::size_t Stripe_ = 0;
    char Buffer_[64];
    std::size_t Pending_ = 0;
    std::uint64_t Total_ = 0;
};

// A fast, non-cryptographic 64-bit hash of Bytes: any change of a single bit changes it.
std::uint64_t HashBytes(std::string_view Bytes);

// The stat part of the stamp of the open file Fd, for StampRead to complete once the file is
// read; Exists stays false when it cannot be statted.
TFileStamp StatOpenFile(int Fd);
// Stat, completed by a read of the whole file that gave Size bytes hashing to Hash: exactly
// what StampFile(Path, HashLimit) gives for the file Stat was taken of.
TFileStamp StampRead(TFileStamp Stat, std::int64_t Size, std::uint64_t Hash,
                     std::int64_t HashLimit);

// The stamp of Path as it is now, following links. The bytes are read and hashed when the
// file is at most HashLimit bytes long. A missing file gives Exists false; a file that cannot
// be read gives its stat alone.
TFileStamp StampFile(const std::string &Path, std::int64_t HashLimit);
