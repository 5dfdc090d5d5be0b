// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The stamp that tells a change by another program from none, and the hash behind it.
#include "platform/filestamp.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>

#include "support/tempdir.h"

namespace {

constexpr std::int64_t Limit = 1 << 20;

std::string Pattern(std::size_t Size)
{
    std::string Bytes(Size, '\0');
    for (std::size_t I = 0; I < Size; ++I)
        Bytes[I] = static_cast<char>(I * 7 + 3);
    return Bytes;
}

// Puts the file's modification time back, as a writer within one clock tick would leave it.
void SetModified(const std::string &Path, const TFileStamp &As)
{
    timespec Times[2];
    Times[0].tv_sec = 0;
    Times[0].tv_nsec = UTIME_OMIT;
    Times[1].tv_sec = As.ModifiedNs / 1'000'000'000;
    Times[1].tv_nsec = As.ModifiedNs % 1'000'000'000;
    ASSERT_EQ(utimensat(AT_FDCWD, Path.c_str(), Times, 0), 0);
}

TEST(FileStamp, TellsEveryChangeOfTheBytesAndNothingElse)
{
    const std::string Base = Pattern(3 * 624);
    const struct
    {
        const char *Name;
        std::function<void(const TTempDir &, const std::string &, const TFileStamp &)> Change;
        bool SameContent;
        bool SameStat;
    } Cases[] = {
        {"nothing", [](auto &, auto &, auto &) {}, true, true},
        {"the same bytes written again in place",
         [&](auto &, const std::string &Path, const TFileStamp &Old) {
             WriteFileBytes(Path, Base);
             SetModified(Path, Old);
         },
         true, true},
        {"the same bytes renamed over it",
         [&](const TTempDir &Dir, const std::string &Path, auto &) {
             WriteFileBytes(Dir.File("new"), Base);
             ASSERT_EQ(std::rename(Dir.File("new").c_str(), Path.c_str()), 0);
         },
         true, false},
        {"one byte in the middle, same size and time",
         [&](auto &, const std::string &Path, const TFileStamp &Old) {
             std::string Changed = Base;
             Changed[700] ^= 1;
             WriteFileBytes(Path, Changed);
             SetModified(Path, Old);
         },
         false, true},
        {"the last byte, same size and time",
         [&](auto &, const std::string &Path, const TFileStamp &Old) {
             std::string Changed = Base;
             Changed.back() ^= static_cast<char>(0x80);
             WriteFileBytes(Path, Changed);
             SetModified(Path, Old);
         },
         false, true},
        {"a record more",
         [&](auto &, const std::string &Path, auto &) {
             WriteFileBytes(Path, Base + Pattern(624));
         },
         false, false},
        {"removed", [](auto &, const std::string &Path, auto &) { std::remove(Path.c_str()); },
         false, false},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TTempDir Dir;
        const std::string Path = Dir.File("users.brv");
        WriteFileBytes(Path, Base);
        const TFileStamp Old = StampFile(Path, Limit);
        ASSERT_TRUE(Old.Exists);
        EXPECT_TRUE(Old.Hashed);
        EXPECT_EQ(Old.Size, 3 * 624);
        Case.Change(Dir, Path, Old);
        const TFileStamp Now = StampFile(Path, Limit);
        EXPECT_EQ(Now.SameContent(Old), Case.SameContent);
        EXPECT_EQ(Old.SameContent(Now), Case.SameContent);
        EXPECT_EQ(Now.SameStat(Old), Case.SameStat);
    }
}

// Above the limit the bytes are not read; the stat alone then tells a change.
TEST(FileStamp, ALargerFileIsToldByItsStat)
{
    TTempDir Dir;
    const std::string Path = Dir.File("big");
    WriteFileBytes(Path, Pattern(4096));
    const TFileStamp Old = StampFile(Path, 1000);
    EXPECT_TRUE(Old.Exists);
    EXPECT_FALSE(Old.Hashed);
    EXPECT_TRUE(StampFile(Path, 1000).SameContent(Old));
    TFileStamp Later = Old;
    Later.ModifiedNs += 1;
    SetModified(Path, Later);
    EXPECT_FALSE(StampFile(Path, 1000).SameContent(Old));

    EXPECT_FALSE(StampFile(Dir.File("missing"), 1000).Exists);
    EXPECT_TRUE(StampFile(Dir.File("missing"), 1000).SameContent(TFileStamp {}));
}

// Every single bit flipped, at every place of a buffer and at every length's tail, gives
// another hash; a hash that only added or xored bytes together would repeat itself here.
TEST(FileStamp, HashTellsEverySingleBitAndOrder)
{
    const std::string Base = Pattern(3 * 624 + 5);
    std::set<std::uint64_t> Seen {HashBytes(Base)};
    for (std::size_t Byte = 0; Byte < Base.size(); ++Byte)
        for (int Bit = 0; Bit < 8; ++Bit) {
            std::string Changed = Base;
            Changed[Byte] = static_cast<char>(Changed[Byte] ^ (1 << Bit));
            EXPECT_TRUE(Seen.insert(HashBytes(Changed)).second) << Byte << ':' << Bit;
        }
    // Two records swapped, and zeros of different lengths.
    const std::string A = Pattern(624), B = Pattern(1248).substr(624);
    EXPECT_NE(HashBytes(A + B), HashBytes(B + A));
    for (std::size_t Length = 0; Length < 20; ++Length)
        EXPECT_TRUE(Seen.insert(HashBytes(std::string(Length, '\0'))).second) << Length;
}

// Over sizes around the stripe (64 bytes) and block (1 KB) edges and a loader's piece: a bit
// flipped at the start, the middle or the end always shows; the hash fed in pieces cut
// anywhere is the hash of the whole; and the plain code gives what the vector code gives.
TEST(FileStamp, HashOfEverySizeTellsOneBitAndIgnoresTheCuts)
{
    const std::size_t Sizes[]
        = {1, 7, 8, 63, 64, 65, 127, 1023, 1024, 1025, 1088, 2047, 4096, 16389, 199680, 199681};
    for (const std::size_t Size : Sizes) {
        SCOPED_TRACE(Size);
        const std::string Base = Pattern(Size);
        const std::uint64_t Hash = HashBytes(Base);
        TStreamHash Portable(true);
        Portable.Update(Base.data(), Base.size());
        EXPECT_EQ(Portable.Final(), Hash);
        for (const std::size_t Byte : {std::size_t {0}, Size / 2, Size - 1})
            for (int Bit = 0; Bit < 8; ++Bit) {
                std::string Changed = Base;
                Changed[Byte] = static_cast<char>(Changed[Byte] ^ (1 << Bit));
                EXPECT_NE(HashBytes(Changed), Hash) << Byte << ':' << Bit;
            }
        for (const std::size_t Cut :
             {std::size_t {1}, std::size_t {13}, std::size_t {64}, std::size_t {1000}, Size / 3}) {
            TStreamHash Stream;
            for (std::size_t At = 0; At < Size; At += std::max<std::size_t>(Cut, 1))
                Stream.Update(Base.data() + At, std::min(std::max<std::size_t>(Cut, 1), Size - At));
            EXPECT_EQ(Stream.Final(), Hash) << Cut;
        }
    }
    // A run of zeros one stripe longer or shorter, and the same bytes one block later.
    EXPECT_NE(HashBytes(std::string(1024, '\0')), HashBytes(std::string(1088, '\0')));
    const std::string Stripe = Pattern(64);
    EXPECT_NE(HashBytes(Stripe + std::string(1024, '\0')),
              HashBytes(std::string(1024, '\0') + Stripe));
}

} // namespace
