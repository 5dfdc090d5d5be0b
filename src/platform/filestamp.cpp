// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/filestamp.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t Prime = 0x100000001b3ULL;

// The hash's constants: the lanes' start, the words that each stripe of a block mixes into its
// lanes (stripe K takes words K to K + 7, so that the same bytes in two stripes weigh
// differently), and those of the scramble. Any well mixed odd-looking 64-bit values do; these
// come from a fixed seed.
constexpr std::size_t LaneCount = 8;
constexpr std::size_t StripeBytes = 64;
constexpr std::size_t BlockStripes = 16;
constexpr std::size_t StripeWords = BlockStripes + LaneCount - 1;
constexpr std::uint64_t ScrambleFactor = 0x9E3779B1u; // 32 bits: a vector multiply of 32 x 64

struct THashWords
{
    std::uint64_t Start[LaneCount];
    std::uint64_t Stripe[StripeWords];
    std::uint64_t Scramble[LaneCount];
};

constexpr THashWords MakeHashWords()
{
    THashWords Words {};
    std::uint64_t State = 0x6e757276656c2121ULL;
    auto Next = [&State] {
        State += 0x9e3779b97f4a7c15ULL;
        std::uint64_t Z = State;
        Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebULL;
        return Z ^ (Z >> 31);
    };
    for (std::uint64_t &Word : Words.Start)
        Word = Next();
    for (std::uint64_t &Word : Words.Stripe)
        Word = Next();
    for (std::uint64_t &Word : Words.Scramble)
        Word = Next();
    return Words;
}

constexpr THashWords HashWords = MakeHashWords();

// Each word W of a stripe adds W to its neighbour lane and the product of the two halves of
// W ^ key to its own. With the other bytes fixed, both are a bijection of a lane's state, and
// so is the scramble (a shift-xor, an xor and an odd multiply): a word that differs always
// leaves a different set of lanes behind it. The products spread a change over all 64 bits;
// the scramble carries the high bits down, where the next products see them.
void PortableStripes(std::uint64_t *Lanes, std::size_t &Stripe, const char *P, std::size_t Count)
{
    std::uint64_t L[LaneCount];
    std::memcpy(L, Lanes, sizeof L);
    for (; Count > 0; --Count, P += StripeBytes) {
        const std::uint64_t *Key = HashWords.Stripe + Stripe;
        for (std::size_t I = 0; I < LaneCount; ++I) {
            std::uint64_t Word;
            std::memcpy(&Word, P + 8 * I, 8);
            const std::uint64_t Keyed = Word ^ Key[I];
            L[I ^ 1] += Word;
            L[I] += (Keyed & 0xFFFFFFFFu) * (Keyed >> 32);
        }
        if (++Stripe == BlockStripes) {
            Stripe = 0;
            for (std::size_t I = 0; I < LaneCount; ++I) {
                L[I] ^= L[I] >> 47;
                L[I] ^= HashWords.Scramble[I];
                L[I] *= ScrambleFactor;
            }
        }
    }
    std::memcpy(Lanes, L, sizeof L);
}

#if defined(__x86_64__)

// The same with the lanes in two 256-bit registers, where the processor has AVX2: a block in
// the cache goes four to five times as fast.
__attribute__((target("avx2"))) __m256i Load256(const void *P)
{
    return _mm256_loadu_si256(static_cast<const __m256i *>(P));
}

__attribute__((target("avx2"))) __m256i Stripe256(__m256i Lanes, __m256i Word, __m256i Key)
{
    const __m256i Keyed = _mm256_xor_si256(Word, Key);
    Lanes = _mm256_add_epi64(Lanes, _mm256_mul_epu32(Keyed, _mm256_srli_epi64(Keyed, 32)));
    // Each word to its neighbour lane: the two 64-bit halves of every 128 bits swapped.
    return _mm256_add_epi64(Lanes, _mm256_shuffle_epi32(Word, 0x4E));
}

__attribute__((target("avx2"))) __m256i Scramble256(__m256i Lanes, const std::uint64_t *Scramble)
{
    Lanes = _mm256_xor_si256(Lanes, _mm256_srli_epi64(Lanes, 47));
    Lanes = _mm256_xor_si256(Lanes, Load256(Scramble));
    const __m256i Factor = _mm256_set1_epi64x(ScrambleFactor);
    const __m256i Low = _mm256_mul_epu32(Lanes, Factor);
    const __m256i High = _mm256_mul_epu32(_mm256_srli_epi64(Lanes, 32), Factor);
    return _mm256_add_epi64(Low, _mm256_slli_epi64(High, 32));
}

__attribute__((target("avx2"))) void VectorStripes(std::uint64_t *Lanes, std::size_t &Stripe,
                                                   const char *P, std::size_t Count)
{
    __m256i A = Load256(Lanes);
    __m256i B = Load256(Lanes + 4);
    for (; Count > 0; --Count, P += StripeBytes) {
        const std::uint64_t *Key = HashWords.Stripe + Stripe;
        A = Stripe256(A, Load256(P), Load256(Key));
        B = Stripe256(B, Load256(P + 32), Load256(Key + 4));
        if (++Stripe == BlockStripes) {
            Stripe = 0;
            A = Scramble256(A, HashWords.Scramble);
            B = Scramble256(B, HashWords.Scramble + 4);
        }
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(Lanes), A);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(Lanes + 4), B);
}

#endif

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

TStreamHash::TStreamHash(bool Portable)
    : Stripes_(PortableStripes)
{
#if defined(__x86_64__)
    // Asked once; the processor's features are read first, should a stamp be made before main.
    static const bool Avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
    if (Avx2 && !Portable)
        Stripes_ = VectorStripes;
#else
    static_cast<void>(Portable);
#endif
    std::memcpy(Lanes_, HashWords.Start, sizeof Lanes_);
}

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
        Stripes_(Lanes_, Stripe_, Buffer_, 1);
        Pending_ = 0;
    }
    const std::size_t Count = Size / sizeof Buffer_;
    Stripes_(Lanes_, Stripe_, P, Count);
    P += Count * sizeof Buffer_;
    Size -= Count * sizeof Buffer_;
    std::memcpy(Buffer_, P, Size);
    Pending_ = Size;
}

std::uint64_t TStreamHash::Final()
{
    if (Pending_ > 0) {
        std::memset(Buffer_ + Pending_, 0, sizeof Buffer_ - Pending_);
        Stripes_(Lanes_, Stripe_, Buffer_, 1);
    }
    // One lane after the other, each step a bijection of H: lanes that differ in one place
    // always give another hash. The byte count tells a zero-padded tail from real zeros.
    std::uint64_t H = 0xcbf29ce484222325ULL ^ Total_;
    for (const std::uint64_t Lane : Lanes_)
        H = Mix((H ^ Lane) * Prime);
    return H;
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
