// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/filestamp.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t Prime = 0x100000001b3ULL;

TFileStamp FromStat(const struct stat &Info)
{
    TFileStamp Stamp;
    Stamp.Exists = true;
    Stamp.Size = static_cast<std::int64_t>(Info.st_size);
    Stamp.ModifiedNs = static_cast<std::int64_t>(Info.st_mtim.tv_sec) * 1'000'000'000
        + static_cast<std::int64_t>(Info.st_mtim.tv_nsec);
    Stamp.Device = static_cast<std::uint64_t>(Info.st_dev);
    Stamp.Inode = static_cast<std::uint64_t>(Info.st_ino);
    return Stamp;
}

// The stat part of a stamp; Exists stays false when there is nothing to stat.
TFileStamp StatStamp(const std::string &Path)
{
    struct stat Info;
    if (stat(Path.c_str(), &Info) != 0)
        return {};
    return FromStat(Info);
}

std::uint64_t Mix(std::uint64_t H)
{
    H ^= H >> 32;
    H *= 0xd6e8feb86659fd93ULL;
    H ^= H >> 32;
    return H;
}

// Hashes the regular file Path from start to end; false when it cannot be read as one.
bool HashFile(const std::string &Path, std::int64_t &Size, std::uint64_t &Hash)
{
    const int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0)
        return false;
    struct stat Info;
    bool Read = fstat(Fd, &Info) == 0 && S_ISREG(Info.st_mode);
    TStreamHash Stream;
    Size = 0;
    while (Read) {
        char Chunk[65536];
        const ssize_t Got = read(Fd, Chunk, sizeof Chunk);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got <= 0) {
            Read = Got == 0;
            break;
        }
        Stream.Update(Chunk, static_cast<std::size_t>(Got));
        Size += Got;
    }
    close(Fd);
    Hash = Stream.Final();
    return Read;
}

} // namespace

void TStreamHash::Update(const char *P, std::size_t Size)
{
    Total_ += Size;
    if (Pending_ > 0) {
        const std::size_t Take = std::min(Size, sizeof Buffer_ - Pending_);
        std::memcpy(Buffer_ + Pending_, P, Take);
        Pending_ += Take;
        P += Take;
        Size -= Take;
        if (Pending_ < sizeof Buffer_)
            return;
        Blocks(Buffer_, 1);
        Pending_ = 0;
    }
    const std::size_t Count = Size / sizeof Buffer_;
    Blocks(P, Count);
    P += Count * sizeof Buffer_;
    Size -= Count * sizeof Buffer_;
    std::memcpy(Buffer_, P, Size);
    Pending_ = Size;
}

std::uint64_t TStreamHash::Final()
{
    if (Pending_ > 0) {
        std::memset(Buffer_ + Pending_, 0, sizeof Buffer_ - Pending_);
        Blocks(Buffer_, 1);
    }
    std::uint64_t H = 0xcbf29ce484222325ULL ^ Total_;
    for (const std::uint64_t Lane : Lanes_)
        H = Mix((H ^ Lane) * Prime);
    return H;
}

// Eight lanes of eight bytes each, so that the multiplications of a block do not wait on one
// another. Each step is a bijection of its lane's state, so a word that differs always leaves
// a different state behind it, and the lanes are folded together one after the other. The
// lanes stay in registers for a whole run of blocks.
void TStreamHash::Blocks(const char *P, std::size_t Count)
{
    std::uint64_t L[8];
    std::memcpy(L, Lanes_, sizeof L);
    for (; Count > 0; --Count, P += sizeof Buffer_) {
        for (std::size_t I = 0; I < 8; ++I) {
            std::uint64_t Word;
            std::memcpy(&Word, P + 8 * I, 8);
            L[I] = (L[I] ^ Word) * Prime;
            L[I] ^= L[I] >> 29;
        }
    }
    std::memcpy(Lanes_, L, sizeof L);
}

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
    TStreamHash Stream;
    Stream.Update(Bytes.data(), Bytes.size());
    return Stream.Final();
}

TFileStamp StampFile(const std::string &Path, std::int64_t HashLimit)
{
    TFileStamp Stamp = StatStamp(Path);
    if (!Stamp.Exists || Stamp.Size > HashLimit)
        return Stamp;
    // A directory, a device, no permission to read: the stat alone tells changes. Otherwise
    // the bytes read count, should the file have grown since the stat.
    std::int64_t Size = 0;
    std::uint64_t Hash = 0;
    if (HashFile(Path, Size, Hash))
        return StampRead(Stamp, Size, Hash, HashLimit);
    return Stamp;
}

TFileStamp StatOpenFile(int Fd)
{
    struct stat Info;
    if (fstat(Fd, &Info) != 0)
        return {};
    return FromStat(Info);
}

TFileStamp StampRead(TFileStamp Stat, std::int64_t Size, std::uint64_t Hash, std::int64_t HashLimit)
{
    // As StampFile: the limit applies to the size the stat saw, the stamp to the bytes read.
    if (!Stat.Exists || Stat.Size > HashLimit)
        return Stat;
    Stat.Size = Size;
    Stat.Hash = Hash;
    Stat.Hashed = true;
    return Stat;
}
