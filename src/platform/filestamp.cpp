// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/filestamp.h"

#include "platform/safefile.h"

#include <cstring>

#include <sys/stat.h>

namespace {

// The stat part of a stamp; Exists stays false when there is nothing to stat.
TFileStamp StatStamp(const std::string &Path)
{
    TFileStamp Stamp;
    struct stat Info;
    if (stat(Path.c_str(), &Info) != 0)
        return Stamp;
    Stamp.Exists = true;
    Stamp.Size = static_cast<std::int64_t>(Info.st_size);
    Stamp.ModifiedNs = static_cast<std::int64_t>(Info.st_mtim.tv_sec) * 1'000'000'000
        + static_cast<std::int64_t>(Info.st_mtim.tv_nsec);
    Stamp.Device = static_cast<std::uint64_t>(Info.st_dev);
    Stamp.Inode = static_cast<std::uint64_t>(Info.st_ino);
    return Stamp;
}

std::uint64_t Mix(std::uint64_t H)
{
    H ^= H >> 32;
    H *= 0xd6e8feb86659fd93ULL;
    H ^= H >> 32;
    return H;
}

} // namespace

bool TFileStamp::SameContent(const TFileStamp &Other) const
{
    if (Exists != Other.Exists)
        return false;
    if (!Exists)
        return true;
    if (Size != Other.Size)
        return false;
    if (Hashed && Other.Hashed)
        return Hash == Other.Hash;
    return SameStat(Other);
}

bool TFileStamp::SameStat(const TFileStamp &Other) const
{
    return Exists == Other.Exists && Size == Other.Size && ModifiedNs == Other.ModifiedNs
        && Device == Other.Device && Inode == Other.Inode;
}

std::uint64_t HashBytes(std::string_view Bytes)
{
    // Eight bytes a step: each step is a bijection of the state, so a word that differs
    // always leaves a different state behind it.
    constexpr std::uint64_t Prime = 0x100000001b3ULL;
    std::uint64_t H = 0xcbf29ce484222325ULL ^ Bytes.size();
    const char *P = Bytes.data();
    std::size_t Left = Bytes.size();
    for (; Left >= 8; P += 8, Left -= 8) {
        std::uint64_t Word;
        std::memcpy(&Word, P, 8);
        H = (H ^ Word) * Prime;
        H ^= H >> 29;
    }
    std::uint64_t Tail = 0;
    std::memcpy(&Tail, P, Left);
    H = (H ^ Tail) * Prime;
    return Mix(H);
}

TFileStamp StampFile(const std::string &Path, std::int64_t HashLimit)
{
    TFileStamp Stamp = StatStamp(Path);
    if (!Stamp.Exists || Stamp.Size > HashLimit)
        return Stamp;
    try {
        const std::string Bytes = ReadWholeFile(Path);
        // The bytes read count, should the file have grown since the stat.
        Stamp.Size = static_cast<std::int64_t>(Bytes.size());
        Stamp.Hash = HashBytes(Bytes);
        Stamp.Hashed = true;
    } catch (const std::exception &) {
        // A directory, a device, no permission to read: the stat alone tells changes.
    }
    return Stamp;
}
