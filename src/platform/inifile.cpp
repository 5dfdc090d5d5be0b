// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/inifile.h"

#include "platform/errors.h"
#include "platform/inifile_internal.h"
#include "platform/safefile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <deque>
#include <limits>

#include <sys/stat.h>

namespace {

constexpr std::size_t MaxValueLength = 255;
// Line numbers are 32-bit; a text with more lines than this is treated as unreadable.
constexpr std::size_t MaxLines = std::numeric_limits<std::int32_t>::max() / 2;

constexpr std::array<unsigned char, 256> MakeFoldTable()
{
    std::array<unsigned char, 256> Table {};
    for (int C = 0; C < 256; ++C)
        Table[C] = static_cast<unsigned char>(C >= 'A' && C <= 'Z' ? C + ('a' - 'A') : C);
    return Table;
}
constexpr std::array<unsigned char, 256> Fold = MakeFoldTable();

unsigned char Folded(char C)
{
    return Fold[static_cast<unsigned char>(C)];
}

bool IsBlank(char C)
{
    return C == ' ' || C == '\t';
}

std::string_view Trim(std::string_view S)
{
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}

// Inlined: every read compares its section's and key's names, mostly of a few bytes.
[[gnu::always_inline]] inline bool EqualNoCase(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    // Names are mostly spelled alike: compare eight bytes at a time until they differ.
    std::size_t I = 0;
    for (; I + 8 <= A.size(); I += 8) {
        std::uint64_t X;
        std::uint64_t Y;
        std::memcpy(&X, A.data() + I, 8);
        std::memcpy(&Y, B.data() + I, 8);
        if (X != Y)
            break;
    }
    for (; I < A.size(); ++I)
        if (A[I] != B[I] && Folded(A[I]) != Folded(B[I]))
            return false;
    return true;
}

constexpr std::uint64_t ByteOnes = 0x0101010101010101u;

// The high bit set in exactly the bytes of X that are zero.
constexpr std::uint64_t ZeroBytes(std::uint64_t X)
{
    constexpr std::uint64_t Low7 = 0x7f7f7f7f7f7f7f7fu;
    return ~(((X & Low7) + Low7) | X | Low7);
}

// The first byte from P on, before End, that is A or B; End when there is none. Eight bytes at
// a time: the lines of a large section are short, and a call of memchr per line costs more.
const char *FindEither(const char *P, const char *End, char A, char B)
{
    const std::uint64_t RepeatA = ByteOnes * static_cast<unsigned char>(A);
    const std::uint64_t RepeatB = ByteOnes * static_cast<unsigned char>(B);
    for (; End - P >= 8; P += 8) {
        std::uint64_t Word;
        std::memcpy(&Word, P, 8);
        const std::uint64_t Hits = ZeroBytes(Word ^ RepeatA) | ZeroBytes(Word ^ RepeatB);
        if (Hits != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return P + (std::countr_zero(Hits) >> 3);
            else
                return P + (std::countl_zero(Hits) >> 3);
        }
    }
    while (P < End && *P != A && *P != B)
        ++P;
    return P;
}

// The number of lines of Text: one more than its line feeds, counted eight bytes at a time.
std::size_t CountLines(std::string_view Text)
{
    std::size_t Count = 1;
    std::size_t I = 0;
    for (; I + 8 <= Text.size(); I += 8) {
        std::uint64_t Word;
        std::memcpy(&Word, Text.data() + I, 8);
        // The flags moved to bit 0 of their bytes and summed by a multiplication: a call of
        // popcount is a library call without the POPCNT instruction.
        Count += static_cast<std::size_t>(((ZeroBytes(Word ^ (ByteOnes * '\n')) >> 7) * ByteOnes)
                                          >> 56);
    }
    for (; I < Text.size(); ++I)
        Count += Text[I] == '\n' ? 1 : 0;
    return Count;
}

// Eight bytes at a time, with bit 5 set in every byte: names that are equal without regard to
// letter case hash alike ('@' and '`' do too, which costs a comparison, not a wrong answer).
std::uint32_t HashNoCase(std::string_view S)
{
    constexpr std::uint64_t Multiplier = 0x9e3779b97f4a7c15u;
    constexpr std::uint64_t Bit5 = 0x2020202020202020u;
    std::uint64_t H = S.size() * Multiplier;
    const char *P = S.data();
    std::size_t Left = S.size();
    while (Left >= 8) {
        std::uint64_t Word;
        std::memcpy(&Word, P, 8);
        H = (H ^ (Word | Bit5)) * Multiplier;
        H ^= H >> 32;
        P += 8;
        Left -= 8;
    }
    if (Left > 0) {
        std::uint64_t Word = 0;
        for (std::size_t I = 0; I < Left; ++I)
            Word |= static_cast<std::uint64_t>(static_cast<unsigned char>(P[I]) | 0x20u) << (8 * I);
        H = (H ^ Word) * Multiplier;
        H ^= H >> 32;
    }
    H ^= H >> 29;
    H *= 0xbf58476d1ce4e5b9u;
    H ^= H >> 32;
    return static_cast<std::uint32_t>(H);
}

// Text that goes into a line ends at the first line break or NUL: a value must not add lines
// to the file, and the old profile functions took C strings.
std::string_view LineSafe(std::string_view S)
{
    // One pass: find_first_of would look each character up in the set with a call of memchr.
    for (std::size_t I = 0; I < S.size(); ++I)
        if (S[I] == '\r' || S[I] == '\n' || S[I] == '\0')
            return S.substr(0, I);
    return S;
}

bool IsHexDigit(char C)
{
    return (C >= '0' && C <= '9') || (Folded(C) >= 'a' && Folded(C) <= 'f');
}

bool ParseInteger(std::string_view V, std::int32_t &Result)
{
    if (V.size() > 2 && V[0] == '0' && Folded(V[1]) == 'x') {
        const std::string_view Digits = V.substr(2);
        if (Digits.size() > 8 || !std::all_of(Digits.begin(), Digits.end(), IsHexDigit))
            return false;
        std::uint32_t Bits = 0;
        for (char C : Digits)
            Bits
                = Bits * 16 + static_cast<std::uint32_t>(C <= '9' ? C - '0' : Folded(C) - 'a' + 10);
        Result = static_cast<std::int32_t>(Bits);
        return true;
    }
    bool Negative = false;
    if (!V.empty() && (V[0] == '+' || V[0] == '-')) {
        Negative = V[0] == '-';
        V.remove_prefix(1);
    }
    if (V.empty())
        return false;
    const std::int64_t Limit = Negative ? std::int64_t {1} << 31 : (std::int64_t {1} << 31) - 1;
    std::int64_t Magnitude = 0;
    for (char C : V) {
        if (C < '0' || C > '9')
            return false;
        Magnitude = Magnitude * 10 + (C - '0');
        if (Magnitude > Limit)
            return false;
    }
    Result = static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
    return true;
}

// Open addressing over 32-bit hashes and section numbers: one allocation for all sections of a
// file instead of a node per section.
class TIndex
{
public:
    void Clear(std::size_t Expected)
    {
        std::size_t Size = 16;
        while (Size * 7 < Expected * 10)
            Size *= 2;
        Slots_.assign(Size, TSlot {});
        Used_ = 0;
    }

    template<typename TMatch> std::int32_t Find(std::uint32_t Hash, TMatch Match) const
    {
        const std::size_t Mask = Slots_.size() - 1;
        for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
            const TSlot &Slot = Slots_[I];
            if (Slot.Value < 0)
                return -1;
            if (Slot.Hash == Hash && Match(Slot.Value))
                return Slot.Value;
        }
    }

    // The caller has made sure that no entry matches.
    void Add(std::uint32_t Hash, std::int32_t Value)
    {
        if ((Used_ + 1) * 10 > Slots_.size() * 7)
            Grow();
        Place(Hash, Value);
        ++Used_;
    }

private:
    struct TSlot
    {
        std::uint32_t Hash = 0;
        std::int32_t Value = -1; // -1: empty
    };

    void Place(std::uint32_t Hash, std::int32_t Value)
    {
        const std::size_t Mask = Slots_.size() - 1;
        std::size_t I = Hash & Mask;
        while (Slots_[I].Value >= 0)
            I = (I + 1) & Mask;
        Slots_[I] = {Hash, Value};
    }

    void Grow()
    {
        std::vector<TSlot> Old(Slots_.size() * 2);
        Old.swap(Slots_);
        for (const TSlot &Slot : Old)
            if (Slot.Value >= 0)
                Place(Slot.Hash, Slot.Value);
    }

    std::vector<TSlot> Slots_ = std::vector<TSlot>(16);
    std::size_t Used_ = 0;
};

// Sections of up to this many keys are searched line by line; larger ones get a hash table.
constexpr std::size_t LinearKeys = 64;

// Cheap signatures of the key names of a small section (length, first, middle and last letter
// without regard to case) in a 1024-bit set: a name whose signature is new has no twin before
// it, so names are compared only where a signature repeats.
class TNameSignatures
{
public:
    // Whether a name of that signature was seen before; it is seen from now on.
    bool Seen(std::string_view Name)
    {
        const unsigned Signature
            = (static_cast<unsigned>(Name.size()) * 131u + 31u * Folded(Name.front())
               + 7u * Folded(Name[Name.size() / 2]) + Folded(Name.back()))
            & 1023u;
        std::uint64_t &Word = Bits_[Signature >> 6];
        const std::uint64_t Bit = std::uint64_t {1} << (Signature & 63);
        const bool Before = (Word & Bit) != 0;
        Word |= Bit;
        return Before;
    }

private:
    std::array<std::uint64_t, 16> Bits_ {};
};

enum class TLineKind : std::uint8_t { Other, Section, Key };

// The name of a header line "[name]", Text trimmed: the text up to the first ']', trimmed.
std::string_view HeaderName(std::string_view Trimmed)
{
    return Trim(Trimmed.substr(1, Trimmed.find(']') - 1));
}

// 40 bytes: a file of 600,000 lines has as many of them.
struct TLine
{
    std::string_view Text; // without its line break
    std::int32_t Next = -1; // the following line in file order, -1 for the last
    std::int32_t Section = -1; // the section the line belongs to, -1 before the first
    std::int32_t Owned = -1; // text held in TDocument::OwnedTexts, -1: in the file's buffer
    std::uint32_t Equals = 0; // position of the first '=' of a key line
    std::uint16_t NameBegin = 0; // the trimmed section name or key within Text, unless LongName
    std::uint16_t NameLength = 0;
    TLineKind Kind = TLineKind::Other;
    bool CarriageReturn : 1 = false; // the line break is CR LF
    bool LoneCarriageReturn : 1 = false; // the file ends in this line and a CR without LF
    bool LineFeed : 1 = true; // false only for a last line without a break, as the file had it
    bool Indexed : 1 = false; // a key line that is the first of its name in its section
    bool LongName : 1 = false; // the name is beyond 16 bits: found again from Text when asked

    std::string_view Name() const
    {
        if (LongName) [[unlikely]]
            return Kind == TLineKind::Key ? Trim(Text.substr(0, Equals)) : HeaderName(Trim(Text));
        return Text.substr(NameBegin, NameLength);
    }
    std::size_t NameSize() const { return LongName ? Name().size() : NameLength; }
    void SetName(std::size_t Begin, std::size_t Length)
    {
        LongName = Begin > std::numeric_limits<std::uint16_t>::max()
            || Length > std::numeric_limits<std::uint16_t>::max();
        NameBegin = LongName ? 0 : static_cast<std::uint16_t>(Begin);
        NameLength = LongName ? 0 : static_cast<std::uint16_t>(Length);
    }
};
static_assert(sizeof(TLine) <= 40);

// One slot of a section's key table; the tables of all sections share one vector, and the
// table of a section is built right after its lines were read, while they are in the cache.
struct TKeySlot
{
    std::uint32_t Hash = 0;
    std::int32_t Line = -1; // -1: empty
};

struct TSection
{
    std::string_view Name;
    std::int32_t Header = -1;
    std::int32_t Anchor = -1; // the last key line, or the header: new keys go after it
    bool Erased = false;
    bool Indexed = false; // the first section of its name, the one reads and writes use
    std::size_t Slots = 0; // its key table in TDocument::KeySlots
    std::size_t SlotCount = 0; // a power of two, or 0: no table, searched line by line
    std::size_t KeyCount = 0;
};

void Classify(TLine &Line)
{
    Line.Kind = TLineKind::Other;
    const std::string_view Text = Line.Text;
    if (Text.size() > std::numeric_limits<std::uint32_t>::max())
        return;
    const std::string_view Trimmed = Trim(Text);
    if (Trimmed.empty() || Trimmed[0] == ';' || Trimmed[0] == '#')
        return;
    if (Trimmed[0] == '[') {
        if (Trimmed.find(']') != std::string_view::npos) {
            const std::string_view Name = HeaderName(Trimmed);
            Line.Kind = TLineKind::Section;
            Line.SetName(static_cast<std::size_t>(Name.data() - Text.data()), Name.size());
            return;
        }
    }
    const std::size_t Equals = Text.find('=');
    if (Equals == std::string_view::npos)
        return;
    const std::string_view Key = Trim(Text.substr(0, Equals));
    if (Key.empty())
        return;
    Line.Kind = TLineKind::Key;
    Line.Equals = static_cast<std::uint32_t>(Equals);
    Line.SetName(static_cast<std::size_t>(Key.data() - Text.data()), Key.size());
}

// The bytes of an INI file: none for a missing one, none and Unreadable for one that exists
// but cannot be read.
std::string ReadIniText(const std::string &FileName, bool &Unreadable)
{
    struct stat Status;
    if (stat(FileName.c_str(), &Status) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    try {
        return ReadWholeFile(FileName);
    } catch (const EInOutError &) {
        Unreadable = true;
        return {};
    }
}

// The line of All that starts at Pos: its text without the CR of a CR LF, and the position of
// its line feed (All's size for a last line without one).
struct TLineSpan
{
    std::string_view Text;
    std::size_t End;
};

TLineSpan LineFrom(std::string_view All, std::size_t Pos)
{
    const void *Break = std::memchr(All.data() + Pos, '\n', All.size() - Pos);
    const std::size_t End = Break
        ? static_cast<std::size_t>(static_cast<const char *>(Break) - All.data())
        : All.size();
    std::size_t ContentEnd = End;
    if (ContentEnd > Pos && All[ContentEnd - 1] == '\r')
        --ContentEnd;
    return {All.substr(Pos, ContentEnd - Pos), End};
}

// Whether Key + "=" + any value is a key line named Key, seen from the key alone: a key that
// starts with a blank, ';', '#' or '[', ends with a blank or holds a '=' may make another line.
bool PlainKey(std::string_view Key)
{
    if (Key.empty() || IsBlank(Key.back()))
        return false;
    const char First = Key.front();
    if (IsBlank(First) || First == ';' || First == '#' || First == '[')
        return false;
    return Key.find('=') == std::string_view::npos;
}

// Text makes a line of Kind named Name, as a line that a write adds must read back.
bool ReadsBackAs(std::string_view Text, TLineKind Kind, std::string_view Name)
{
    TLine Line;
    Line.Text = Text;
    Classify(Line);
    return Line.Kind == Kind && EqualNoCase(Line.Name(), Name);
}

} // namespace

// The file's lines in a linked list over one vector, so that a key inserted into the middle
// of a large file costs as much as one at its end. Unchanged lines are views into Buffer.
struct TIniFile::TDocument
{
    std::string Buffer;
    bool BufferIsFile = true; // Buffer holds the file's bytes (not a re-parsed rendering)
    std::string FileBytes; // the file's bytes when Buffer holds pending sections parsed in
    bool FileKept = false;
    bool Unreadable = false; // the file exists but could not be read: never overwrite it
    bool Parsed = false;
    bool Changed = false;
    bool CrLf = false;

    std::vector<TLine> Lines;
    std::deque<std::string> OwnedTexts; // deque: elements never move, views stay valid
    std::vector<TSection> Sections;
    TIndex SectionIndex; // the indexed section of each name
    std::vector<TKeySlot> KeySlots;
    std::vector<std::int32_t> Scratch; // the key lines of the section being indexed
    std::int32_t Current = -1; // the section being indexed
    std::int32_t Head = -1;
    std::int32_t Tail = -1;
    std::int32_t LastSection = -1; // the section found last: reads come in runs per section
    std::int32_t LastKey = -1; // the key line found last

    // Sections that writes add at the end of the file are kept as their text alone until
    // something else than a write of a new key needs them (then Settle parses them in): a
    // writer of thousands of sections, like the text user file, needs no line records, key
    // tables or owned texts for them. They render exactly as the lines a write would insert.
    std::string Pending;
    bool KeepPending = true; // false: parsed in after every write (for the tests)
    bool PendingLacksBreak = false; // the file's last line had no break, handed on to the end
    std::string PendingName; // the section the pending text ends in
    std::vector<std::uint32_t> PendingKeys; // hashes of its keys; open addressing, 0: free
    std::size_t PendingKeyCount = 0;
    TIndex PendingSections; // hashes of the names of the earlier pending sections

    bool WritePending(std::string_view Section, std::string_view Key, std::string_view Value);
    bool StartPending(std::string_view Section, std::string_view Key, std::string_view Value);
    // Whether the pending section holds Key: 0 no, 1 yes, -1 cannot tell (a hash matches).
    int PendingHasKey(std::string_view Section, std::string_view Key) const;
    bool AddPendingKey(std::uint32_t Hash);
    void AppendPendingLine(std::string_view Text);
    void Settle();
    void ClearPending();

    void Parse();
    void RenderLines(std::string &Out) const;
    void Reindex();
    void BeginIndex(std::size_t ExpectedSections, std::size_t ExpectedKeys);
    void IndexLine(std::int32_t Index);
    void CloseSection();
    void Reparse();
    std::string Render() const;

    TLine &LineAt(std::int32_t Index) { return Lines[static_cast<std::size_t>(Index)]; }
    const TLine &LineAt(std::int32_t Index) const { return Lines[static_cast<std::size_t>(Index)]; }
    TSection &SectionAt(std::int32_t Index) { return Sections[static_cast<std::size_t>(Index)]; }

    std::int32_t FindSection(std::string_view Name, std::uint32_t Hash) const
    {
        return SectionIndex.Find(Hash, [&](std::int32_t S) {
            return EqualNoCase(Sections[static_cast<std::size_t>(S)].Name, Name);
        });
    }

    std::int32_t FindSection(std::string_view Name)
    {
        if (LastSection >= 0) {
            if (EqualNoCase(SectionAt(LastSection).Name, Name))
                return LastSection;
            // Reads and writes mostly walk the sections in file order: try the next one.
            const auto Next = static_cast<std::size_t>(LastSection) + 1;
            if (Next < Sections.size() && Sections[Next].Indexed && !Sections[Next].Erased
                && EqualNoCase(Sections[Next].Name, Name))
                return LastSection = static_cast<std::int32_t>(Next);
        }
        const std::int32_t Found = FindSection(Name, HashNoCase(Name));
        if (Found >= 0)
            LastSection = Found;
        return Found;
    }

    std::int32_t FindKey(std::int32_t Section, std::string_view Key)
    {
        // Reads and writes mostly walk the keys of a section in file order: try the line after
        // the last one found before hashing.
        const std::int32_t Guess = LastKey >= 0 && LineAt(LastKey).Section == Section
            ? LineAt(LastKey).Next
            : LineAt(SectionAt(Section).Header).Next;
        if (Guess >= 0) {
            const TLine &Line = LineAt(Guess);
            if (Line.Indexed && Line.Section == Section && EqualNoCase(Line.Name(), Key))
                return LastKey = Guess;
        }
        const std::int32_t Found = FindKey(Section, Key, HashNoCase(Key));
        if (Found >= 0)
            LastKey = Found;
        return Found;
    }
    std::int32_t FindKey(std::int32_t Section, std::string_view Key, std::uint32_t Hash) const
    {
        const TSection &S = Sections[static_cast<std::size_t>(Section)];
        if (S.SlotCount == 0) {
            // A small section: its lines follow its header, and the first key of a name wins.
            for (std::int32_t I = LineAt(S.Header).Next; I >= 0; I = LineAt(I).Next) {
                const TLine &Line = LineAt(I);
                if (Line.Section != Section)
                    break;
                if (Line.Kind == TLineKind::Key && Line.NameSize() == Key.size()
                    && EqualNoCase(Line.Name(), Key))
                    return I;
            }
            return -1;
        }
        const std::size_t Mask = S.SlotCount - 1;
        for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
            const TKeySlot &Slot = KeySlots[S.Slots + I];
            if (Slot.Line < 0)
                return -1;
            if (Slot.Hash == Hash && EqualNoCase(LineAt(Slot.Line).Name(), Key))
                return Slot.Line;
        }
    }

    void BuildKeyTable(std::int32_t Section, std::size_t Keys);
    // Adds a key line that no earlier line of the section names; the caller has checked.
    void AddKey(std::int32_t Section, std::int32_t Line, std::uint32_t Hash);

    std::int32_t InsertLine(std::int32_t After, std::string Text, std::int32_t Section);
    void SetLineText(std::int32_t Index, std::string Text);
    void Write(std::string_view Section, std::string_view Key, std::string_view Value);
    void Erase(std::string_view Name);
    void DeleteKey(std::string_view Section, std::string_view Key);
};

void TIniFile::TDocument::Parse()
{
    Lines.clear();
    OwnedTexts.clear();
    Sections.clear();
    Head = Tail = -1;
    CrLf = false;
    Parsed = true;

    const std::string_view All = Buffer;
    // One exact reservation.
    const std::size_t Count = CountLines(All);
    if (Count > MaxLines) {
        Unreadable = true;
        Buffer.clear();
        BeginIndex(0, 0);
        return;
    }
    Lines.reserve(Count);
    BeginIndex(Count / 16, Count);
    bool FirstBreak = true;
    std::int32_t LineSection = -1;
    std::size_t Pos = 0;
    const char *const Last = All.data() + All.size();
    while (Pos < All.size()) {
        // A line that may be a header is classified in full; any other is split at its first
        // '=' by the same pass that finds its end.
        const char *const Begin = All.data() + Pos;
        const char *Name = Begin;
        while (Name < Last && IsBlank(*Name))
            ++Name;
        const bool Header = Name < Last && *Name == '[';
        const char *Equals = Header ? Name : FindEither(Name, Last, '=', '\n');
        if (Equals == Last || *Equals != '=')
            Equals = nullptr;
        const auto End = static_cast<std::size_t>(
            FindEither(Equals ? Equals : Name, Last, '\n', '\n') - All.data());
        const bool Break = End < All.size();
        const auto Index = static_cast<std::int32_t>(Lines.size());
        TLine &Line = Lines.emplace_back();
        std::size_t ContentEnd = End;
        if (ContentEnd > Pos && All[ContentEnd - 1] == '\r') {
            --ContentEnd;
            Line.CarriageReturn = true;
        }
        if (Break && FirstBreak) {
            CrLf = Line.CarriageReturn;
            FirstBreak = false;
        }
        Line.Text = All.substr(Pos, ContentEnd - Pos);
        Line.LoneCarriageReturn = Line.CarriageReturn && !Break;
        Line.LineFeed = Break;
        if (Header) {
            Classify(Line);
        } else if (Equals && *Name != ';' && *Name != '#'
                   && Line.Text.size() <= std::numeric_limits<std::uint32_t>::max()) {
            const char *NameEnd = Equals;
            while (NameEnd > Name && IsBlank(NameEnd[-1]))
                --NameEnd;
            if (NameEnd > Name) {
                Line.Kind = TLineKind::Key;
                Line.Equals = static_cast<std::uint32_t>(Equals - Begin);
                Line.SetName(static_cast<std::size_t>(Name - Begin),
                             static_cast<std::size_t>(NameEnd - Name));
            }
        }
        if (Line.Kind == TLineKind::Section) {
            LineSection = static_cast<std::int32_t>(Sections.size());
            Sections.push_back({Line.Name(), Index, Index});
        }
        Line.Section = LineSection;
        Line.Next = Index + 1;
        IndexLine(Index);
        Pos = End + 1;
    }
    if (!Lines.empty()) {
        Lines.back().Next = -1;
        Head = 0;
        Tail = static_cast<std::int32_t>(Lines.size()) - 1;
    }
    CloseSection();
}

// The section index and the key tables are built from the lines in file order: the first
// section of a name and the first key of a name within it win.
void TIniFile::TDocument::BeginIndex(std::size_t ExpectedSections, std::size_t ExpectedKeys)
{
    SectionIndex.Clear(ExpectedSections);
    KeySlots.clear();
    KeySlots.reserve(ExpectedKeys * 2 + 16);
    LastSection = LastKey = -1;
    Current = -1;
    Scratch.clear();
}

void TIniFile::TDocument::IndexLine(std::int32_t Index)
{
    TLine &Line = LineAt(Index);
    Line.Indexed = false;
    if (Line.Kind == TLineKind::Section) {
        CloseSection();
        Current = Line.Section;
        TSection &Section = SectionAt(Current);
        Section.Anchor = Index;
        Section.SlotCount = Section.KeyCount = 0;
        const std::uint32_t Hash = HashNoCase(Section.Name);
        Section.Indexed = FindSection(Section.Name, Hash) < 0;
        if (Section.Indexed)
            SectionIndex.Add(Hash, Current);
    } else if (Line.Kind == TLineKind::Key && Current >= 0) {
        SectionAt(Current).Anchor = Index;
        Scratch.push_back(Index);
    }
}

void TIniFile::TDocument::CloseSection()
{
    if (Current >= 0 && SectionAt(Current).Indexed)
        BuildKeyTable(Current, Scratch.size());
    Scratch.clear();
}

void TIniFile::TDocument::Reindex()
{
    BeginIndex(Sections.size(), Lines.size());
    for (std::int32_t I = Head; I >= 0; I = LineAt(I).Next)
        IndexLine(I);
    CloseSection();
}

void TIniFile::TDocument::BuildKeyTable(std::int32_t Section, std::size_t Keys)
{
    TSection &Small = SectionAt(Section);
    if (Keys <= LinearKeys) {
        // No table: the key lines in Scratch, in file order, are only marked first of their name.
        Small.SlotCount = 0;
        Small.KeyCount = Keys;
        TNameSignatures Signatures;
        for (std::size_t K = 0; K < Scratch.size(); ++K) {
            TLine &Line = LineAt(Scratch[K]);
            const std::string_view Name = Line.Name();
            Line.Indexed = !Signatures.Seen(Name)
                || std::none_of(Scratch.begin(), Scratch.begin() + static_cast<std::ptrdiff_t>(K),
                                [&](std::int32_t Earlier) {
                                    const TLine &Other = LineAt(Earlier);
                                    return Other.NameSize() == Name.size()
                                        && EqualNoCase(Other.Name(), Name);
                                });
        }
        return;
    }
    std::size_t Size = 4;
    while (Size * 3 < Keys * 4 + 4)
        Size *= 2;
    TSection &S = SectionAt(Section);
    S.Slots = KeySlots.size();
    S.SlotCount = Size;
    S.KeyCount = 0;
    KeySlots.resize(KeySlots.size() + Size);
    for (std::int32_t Line : Scratch) {
        const std::uint32_t Hash = HashNoCase(LineAt(Line).Name());
        if (FindKey(Section, LineAt(Line).Name(), Hash) < 0)
            AddKey(Section, Line, Hash);
    }
}

void TIniFile::TDocument::AddKey(std::int32_t Section, std::int32_t Line, std::uint32_t Hash)
{
    TSection &S = SectionAt(Section);
    if (S.SlotCount == 0) {
        LineAt(Line).Indexed = true;
        if (++S.KeyCount <= LinearKeys)
            return;
        // Grown too large to be searched line by line: its key lines, in file order, make a table.
        Scratch.clear();
        for (std::int32_t I = LineAt(S.Header).Next; I >= 0 && LineAt(I).Section == Section;
             I = LineAt(I).Next)
            if (LineAt(I).Kind == TLineKind::Key)
                Scratch.push_back(I);
        BuildKeyTable(Section, Scratch.size());
        Scratch.clear();
        return;
    }
    if ((S.KeyCount + 1) * 4 > S.SlotCount * 3) {
        // Move the table to the end of the shared vector at twice the size.
        Scratch.clear();
        for (std::size_t I = 0; I < S.SlotCount; ++I)
            if (KeySlots[S.Slots + I].Line >= 0)
                Scratch.push_back(KeySlots[S.Slots + I].Line);
        Scratch.push_back(Line);
        BuildKeyTable(Section, Scratch.size());
        return;
    }
    const std::size_t Mask = S.SlotCount - 1;
    std::size_t I = Hash & Mask;
    while (KeySlots[S.Slots + I].Line >= 0)
        I = (I + 1) & Mask;
    KeySlots[S.Slots + I] = {Hash, Line};
    LineAt(Line).Indexed = true;
    ++S.KeyCount;
}

// A write whose line reads back otherwise than meant (a key "[a" given the value "b]" turns
// into a section header): parse the whole text again so memory matches the file.
void TIniFile::TDocument::Reparse()
{
    std::string Text = Render();
    ClearPending();
    Buffer = std::move(Text);
    BufferIsFile = false;
    FileKept = false;
    Parse();
}

std::string TIniFile::TDocument::Render() const
{
    std::string Out;
    RenderLines(Out);
    const std::size_t Lack = PendingLacksBreak ? (CrLf ? 2 : 1) : 0;
    Out.append(Pending, 0, Pending.size() - Lack);
    return Out;
}

void TIniFile::TDocument::RenderLines(std::string &Out) const
{
    std::size_t Size = 0;
    for (std::int32_t I = Head; I >= 0; I = LineAt(I).Next)
        Size += LineAt(I).Text.size() + 2;
    Out.clear();
    Out.reserve(Size + Pending.size());
    // Lines that follow each other in the buffer with the break they had are copied as one run:
    // most of a file changes in a few lines, if at all.
    const char *const BufferEnd = Buffer.data() + Buffer.size();
    const char *Run = nullptr;
    const char *RunEnd = nullptr;
    for (std::int32_t I = Head; I >= 0;) {
        const TLine &Line = LineAt(I);
        const bool Break = Line.LineFeed || Line.Next >= 0;
        char Ending[2];
        std::size_t EndingSize = 0;
        if (Line.CarriageReturn && (Break || Line.LoneCarriageReturn))
            Ending[EndingSize++] = '\r';
        if (Break)
            Ending[EndingSize++] = '\n';
        const char *const Text = Line.Text.data();
        const char *const TextEnd = Text + Line.Text.size();
        // In the buffer and followed there by the same break: part of a run.
        const bool InBuffer = Line.Owned < 0
            && static_cast<std::size_t>(BufferEnd - TextEnd) >= EndingSize
            && (EndingSize < 1 || TextEnd[0] == Ending[0])
            && (EndingSize < 2 || TextEnd[1] == Ending[1]); // no call of memcmp per line
        if (InBuffer && Run && Text == RunEnd) {
            RunEnd = TextEnd + EndingSize;
        } else {
            if (Run)
                Out.append(Run, static_cast<std::size_t>(RunEnd - Run));
            Run = RunEnd = nullptr;
            if (InBuffer) {
                Run = Text;
                RunEnd = TextEnd + EndingSize;
            } else {
                Out.append(Line.Text).append(Ending, EndingSize);
            }
        }
        I = Line.Next;
    }
    if (Run)
        Out.append(Run, static_cast<std::size_t>(RunEnd - Run));
}

std::int32_t TIniFile::TDocument::InsertLine(std::int32_t After, std::string Text,
                                             std::int32_t Section)
{
    const auto Index = static_cast<std::int32_t>(Lines.size());
    TLine Line;
    Line.Owned = static_cast<std::int32_t>(OwnedTexts.size());
    OwnedTexts.push_back(std::move(Text));
    Line.Text = OwnedTexts.back();
    Line.Section = Section;
    Line.CarriageReturn = CrLf;
    Classify(Line);
    if (After < 0) {
        Line.Next = Head;
        Head = Index;
        if (Tail < 0)
            Tail = Index;
    } else {
        TLine &Previous = LineAt(After);
        // A last line without a break gets one in the file's style and hands the lack on.
        if (!Previous.LineFeed) {
            Previous.CarriageReturn = Previous.CarriageReturn || CrLf;
            Previous.LineFeed = true;
            Line.LineFeed = false;
        }
        Line.Next = Previous.Next;
        Previous.Next = Index;
        if (After == Tail)
            Tail = Index;
    }
    Lines.push_back(Line);
    return Index;
}

void TIniFile::TDocument::SetLineText(std::int32_t Index, std::string Text)
{
    TLine &Line = LineAt(Index);
    if (Line.Owned < 0) {
        Line.Owned = static_cast<std::int32_t>(OwnedTexts.size());
        OwnedTexts.push_back(std::move(Text));
    } else {
        OwnedTexts[static_cast<std::size_t>(Line.Owned)] = std::move(Text);
    }
    Line.Text = OwnedTexts[static_cast<std::size_t>(Line.Owned)];
    Classify(Line);
}

void TIniFile::TDocument::Write(std::string_view SectionName, std::string_view KeyName,
                                std::string_view Value)
{
    SectionName = LineSafe(SectionName);
    KeyName = LineSafe(KeyName);
    Value = LineSafe(Value);

    auto KeyLine = [&](std::string_view Key) {
        std::string Text;
        Text.reserve(Key.size() + 1 + Value.size());
        Text.append(Key).append(1, '=').append(Value);
        return Text;
    };
    auto IsKey = [&](std::int32_t Index) {
        const TLine &Line = LineAt(Index);
        return Line.Kind == TLineKind::Key && EqualNoCase(Line.Name(), KeyName);
    };

    if (WritePending(SectionName, KeyName, Value))
        return;
    std::int32_t Section = FindSection(SectionName);
    if (Section >= 0) {
        const std::int32_t Existing = FindKey(Section, KeyName);
        if (Existing >= 0) {
            std::string Text = KeyLine(LineAt(Existing).Name());
            if (Text == LineAt(Existing).Text)
                return;
            Changed = true;
            SetLineText(Existing, std::move(Text));
            if (!IsKey(Existing))
                Reparse();
            return;
        }
        Changed = true;
        const std::int32_t Added = InsertLine(SectionAt(Section).Anchor, KeyLine(KeyName), Section);
        if (!IsKey(Added)) {
            Reparse();
            return;
        }
        SectionAt(Section).Anchor = Added;
        AddKey(Section, Added, HashNoCase(KeyName));
        return;
    }

    if (StartPending(SectionName, KeyName, Value))
        return;
    Settle();
    Changed = true;
    std::int32_t After = Tail;
    if (After >= 0 && !Trim(LineAt(After).Text).empty())
        After = InsertLine(After, std::string(), LineAt(After).Section);
    Section = static_cast<std::int32_t>(Sections.size());
    std::string Header;
    Header.reserve(SectionName.size() + 2);
    Header.append(1, '[').append(SectionName).append(1, ']');
    const std::int32_t HeaderLine = InsertLine(After, std::move(Header), Section);
    Sections.push_back({LineAt(HeaderLine).Name(), HeaderLine, HeaderLine});
    const std::int32_t Added = InsertLine(HeaderLine, KeyLine(KeyName), Section);
    if (LineAt(HeaderLine).Kind != TLineKind::Section
        || !EqualNoCase(SectionAt(Section).Name, SectionName) || !IsKey(Added)) {
        Reparse();
        return;
    }
    SectionAt(Section).Anchor = Added;
    SectionAt(Section).Indexed = true;
    SectionIndex.Add(HashNoCase(SectionName), Section);
    Scratch.assign(1, Added);
    BuildKeyTable(Section, 1);
}

bool TIniFile::TDocument::WritePending(std::string_view SectionName, std::string_view KeyName,
                                       std::string_view Value)
{
    if (Pending.empty())
        return false;
    if (!KeepPending) {
        Settle();
        return false;
    }
    if (!EqualNoCase(PendingName, SectionName)) {
        // An earlier pending section, or one of that hash: parse them in for the general way.
        if (PendingSections.Find(HashNoCase(SectionName), [](std::int32_t) { return true; }) >= 0)
            Settle();
        return false;
    }
    const std::size_t Start = Pending.size();
    Pending.append(KeyName).append(1, '=').append(Value);
    if (!(PlainKey(KeyName)
          || ReadsBackAs(std::string_view(Pending).substr(Start), TLineKind::Key, KeyName))
        || !AddPendingKey(HashNoCase(KeyName))) {
        // A key written before (to be replaced) or a line that reads back otherwise.
        Pending.resize(Start);
        Settle();
        return false;
    }
    Pending.append(CrLf ? "\r\n" : "\n");
    Changed = true;
    return true;
}

bool TIniFile::TDocument::StartPending(std::string_view SectionName, std::string_view KeyName,
                                       std::string_view Value)
{
    std::string Header;
    Header.reserve(SectionName.size() + 2);
    Header.append(1, '[').append(SectionName).append(1, ']');
    std::string Line;
    Line.reserve(KeyName.size() + 1 + Value.size());
    Line.append(KeyName).append(1, '=').append(Value);
    if (!ReadsBackAs(Header, TLineKind::Section, SectionName)
        || !ReadsBackAs(Line, TLineKind::Key, KeyName))
        return false;

    // As InsertLine would: a blank line before the header unless the last line is blank, and
    // the lack of a break on the file's last line handed on to the new last line.
    bool Blank = !Pending.empty();
    if (Pending.empty() && Tail >= 0) {
        TLine &Last = LineAt(Tail);
        Blank = !Trim(Last.Text).empty();
        if (!Last.LineFeed) {
            Last.CarriageReturn = Last.CarriageReturn || CrLf;
            Last.LineFeed = true;
            PendingLacksBreak = true;
        }
    }
    if (!Pending.empty())
        PendingSections.Add(HashNoCase(PendingName), 0);
    if (Blank)
        AppendPendingLine({});
    AppendPendingLine(Header);
    AppendPendingLine(Line);
    PendingName.assign(SectionName);
    // Sized for the section before, so that a writer of many like sections never grows it.
    std::size_t Size = 16;
    while (Size < 2 * (PendingKeyCount + 1))
        Size *= 2;
    PendingKeys.assign(Size, 0);
    PendingKeyCount = 0;
    AddPendingKey(HashNoCase(KeyName));
    Changed = true;
    return true;
}

int TIniFile::TDocument::PendingHasKey(std::string_view SectionName, std::string_view KeyName) const
{
    if (Pending.empty() || !EqualNoCase(PendingName, SectionName))
        return -1;
    const std::uint32_t Hash = HashNoCase(KeyName) | 1; // 0 marks a free slot
    const std::size_t Mask = PendingKeys.size() - 1;
    for (std::size_t I = Hash & Mask; PendingKeys[I] != 0; I = (I + 1) & Mask)
        if (PendingKeys[I] == Hash)
            return -1;
    return 0;
}

// False when a key of that hash is there already.
bool TIniFile::TDocument::AddPendingKey(std::uint32_t Hash)
{
    Hash |= 1;
    if (2 * (PendingKeyCount + 1) > PendingKeys.size()) {
        std::vector<std::uint32_t> Old(PendingKeys.size() * 2, 0);
        Old.swap(PendingKeys);
        const std::size_t Mask = PendingKeys.size() - 1;
        for (const std::uint32_t H : Old)
            if (H != 0) {
                std::size_t I = H & Mask;
                while (PendingKeys[I] != 0)
                    I = (I + 1) & Mask;
                PendingKeys[I] = H;
            }
    }
    const std::size_t Mask = PendingKeys.size() - 1;
    std::size_t I = Hash & Mask;
    for (; PendingKeys[I] != 0; I = (I + 1) & Mask)
        if (PendingKeys[I] == Hash)
            return false;
    PendingKeys[I] = Hash;
    ++PendingKeyCount;
    return true;
}

void TIniFile::TDocument::AppendPendingLine(std::string_view Text)
{
    Pending.append(Text).append(CrLf ? "\r\n" : "\n");
}

// Parses the pending sections in: the text rendered so far is read again, as after a write
// that reads back otherwise.
void TIniFile::TDocument::Settle()
{
    if (Pending.empty())
        return;
    std::string Text = Render();
    ClearPending();
    // The file's bytes are kept, so that an update that gives them back still writes nothing.
    if (BufferIsFile) {
        FileBytes = std::move(Buffer);
        FileKept = true;
    }
    Buffer = std::move(Text);
    BufferIsFile = false;
    Parse();
}

void TIniFile::TDocument::ClearPending()
{
    Pending.clear();
    Pending.shrink_to_fit();
    PendingLacksBreak = false;
    PendingName.clear();
    PendingKeyCount = 0;
    PendingSections.Clear(0);
}

void TIniFile::TDocument::Erase(std::string_view Name)
{
    bool Any = false;
    for (TSection &Section : Sections)
        if (!Section.Erased && EqualNoCase(Section.Name, Name))
            Section.Erased = Any = true;
    if (!Any)
        return;
    Changed = true;
    std::int32_t Previous = -1;
    std::int32_t I = Head;
    Head = -1;
    while (I >= 0) {
        TLine &Line = LineAt(I);
        const std::int32_t Next = Line.Next;
        if (Line.Section < 0 || !SectionAt(Line.Section).Erased) {
            if (Previous < 0)
                Head = I;
            else
                LineAt(Previous).Next = I;
            Previous = I;
        }
        I = Next;
    }
    if (Previous >= 0)
        LineAt(Previous).Next = -1;
    Tail = Previous;
    Reindex();
}

void TIniFile::TDocument::DeleteKey(std::string_view SectionName, std::string_view KeyName)
{
    const std::int32_t Section = FindSection(SectionName);
    if (Section < 0 || FindKey(Section, KeyName) < 0)
        return;
    Changed = true;
    LastKey = -1;
    // A section's lines follow its header; the kept key lines make its new key table.
    TSection &S = SectionAt(Section);
    S.Anchor = S.Header;
    Scratch.clear();
    std::int32_t Previous = S.Header;
    for (std::int32_t I = LineAt(Previous).Next; I >= 0 && LineAt(I).Section == Section;) {
        const TLine &Line = LineAt(I);
        const std::int32_t Next = Line.Next;
        if (Line.Kind != TLineKind::Key || !EqualNoCase(Line.Name(), KeyName)) {
            if (Line.Kind == TLineKind::Key) {
                S.Anchor = I;
                Scratch.push_back(I);
            }
            Previous = I;
        } else {
            LineAt(Previous).Next = Next;
            if (I == Tail) {
                Tail = Previous;
                LineAt(Previous).LineFeed = Line.LineFeed;
            }
        }
        I = Next;
    }
    BuildKeyTable(Section, Scratch.size());
    Scratch.clear();
}

TIniFile::TIniFile(std::string FileName)
    : FileName_(std::move(FileName))
{ }

TIniFile::~TIniFile() = default;

TIniFile::TDocument &TIniFile::Settled() const
{
    TDocument &D = Document();
    D.Settle();
    return D;
}

TIniFile::TDocument &TIniFile::Document() const
{
    if (!Document_) {
        Document_ = std::make_unique<TDocument>();
        // Unreadable: reads give their defaults; UpdateFile refuses to replace what it never saw.
        Document_->Buffer = ReadIniText(FileName_, Document_->Unreadable);
    }
    if (!Document_->Parsed)
        Document_->Parse();
    return *Document_;
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key,
                                 std::string_view Default) const
{
    TDocument &D = Settled();
    const std::int32_t S = D.FindSection(Section);
    const std::int32_t K = S < 0 ? -1 : D.FindKey(S, Key);
    if (K < 0)
        return std::string(Default);
    const TLine &Line = D.LineAt(K);
    const std::string_view Value = Trim(Line.Text.substr(Line.Equals + 1));
    return std::string(Value.substr(0, MaxValueLength));
}

std::int32_t TIniFile::ReadInteger(std::string_view Section, std::string_view Key,
                                   std::int32_t Default) const
{
    std::int32_t Result = Default;
    if (!ParseInteger(ReadString(Section, Key, {}), Result))
        return Default;
    return Result;
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(std::string_view Section) const
{
    return Settled().FindSection(Section) >= 0;
}

std::vector<std::string> TIniFile::SectionNames() const
{
    std::vector<std::string> Names;
    for (const TSection &S : Settled().Sections)
        if (S.Indexed && !S.Erased)
            Names.emplace_back(S.Name);
    return Names;
}

bool TIniFile::ValueExists(std::string_view Section, std::string_view Key) const
{
    // A writer asks about the section it is writing: the pending keys answer without parsing.
    if (Document().PendingHasKey(Section, Key) == 0)
        return false;
    TDocument &D = Settled();
    const std::int32_t S = D.FindSection(Section);
    return S >= 0 && D.FindKey(S, Key) >= 0;
}

void TIniFile::WriteString(std::string_view Section, std::string_view Key, std::string_view Value)
{
    Document().Write(Section, Key, Value);
}

void TIniFile::WriteInteger(std::string_view Section, std::string_view Key, std::int32_t Value)
{
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(std::string_view Section, std::string_view Key, bool Value)
{
    WriteString(Section, Key, Value ? "1" : "0");
}

void TIniFile::ExpectAppend(std::size_t Bytes)
{
    TDocument &D = Document();
    D.Pending.reserve(D.Pending.size() + Bytes);
}

void TIniFile::EraseSection(std::string_view Section)
{
    Settled().Erase(Section);
}

void TIniFile::DeleteKey(std::string_view Section, std::string_view Key)
{
    Settled().DeleteKey(Section, Key);
}

void TIniFile::UpdateFile()
{
    if (!Document_ || !Document_->Changed)
        return;
    TDocument &D = *Document_;
    if (D.Unreadable)
        throw EIniFileError("Unable to write to " + FileName_);
    std::string Text;
    if (D.Head < 0) {
        // Only new sections: their text is the file, without a copy.
        Text = std::move(D.Pending);
        Text.resize(Text.size() - (D.PendingLacksBreak ? (D.CrLf ? 2 : 1) : 0));
    } else {
        Text = D.Render();
    }
    if (!(D.BufferIsFile ? Text == D.Buffer : D.FileKept && Text == D.FileBytes)) {
        try {
            ReplaceFileContents(FileName_, Text);
        } catch (const std::exception &) {
            throw EIniFileError("Unable to write to " + FileName_);
        }
    }
    // The file now holds Text; parse it again only if it is used again.
    D.ClearPending();
    D.FileBytes.clear();
    D.FileKept = false;
    D.Buffer = std::move(Text);
    D.BufferIsFile = true;
    D.Parsed = false;
    D.Changed = false;
}

// One section of the reader: the part of the text after its header line, up to the next header.
struct TReaderSection
{
    std::string_view Name;
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// A key line of the section read last.
struct TReaderKey
{
    std::string_view Name;
    std::string_view Value; // trimmed, not yet cut to its 255 characters
    bool First = false; // the first key of its name in the section, the one reads find
};

struct TIniFileReader::TState
{
    std::string Text;
    std::vector<TReaderSection> Sections; // the first of each name, in file order
    TIndex SectionIndex;
    mutable std::int32_t Current = -1; // the section whose keys are in Keys
    mutable std::vector<TReaderKey> Keys;
    mutable std::vector<std::int32_t> KeySlots; // for a large section: open addressing, -1 free
    mutable std::vector<std::uint32_t> KeyHashes; // for a large section: by key
    mutable std::size_t LastKey = 0;

    explicit TState(std::string FileText);
    std::int32_t FindSection(std::string_view Name) const;
    void LoadKeys(std::int32_t Section) const;
    void MarkFirstKeys() const;
    const TReaderKey *Find(std::string_view Section, std::string_view Key) const;
};

// The lines as TIniFile::TDocument::Parse splits and classifies them; only the section headers
// are kept. Only a line whose first byte after blanks is '[' can be one, so the text is searched
// for '[' rather than split into lines.
TIniFileReader::TState::TState(std::string FileText)
    : Text(std::move(FileText))
{
    // Only a text of that many bytes can have too many lines for TIniFile.
    if (Text.size() >= MaxLines && CountLines(Text) > MaxLines)
        Text.clear(); // unreadable: every read gives its default
    const std::string_view All = Text;
    SectionIndex.Clear(All.size() / 1024);
    std::int32_t Open = -1; // the section whose lines are being passed, if it is the first
    std::size_t Search = 0;
    while (Search < All.size()) {
        const void *Found = std::memchr(All.data() + Search, '[', All.size() - Search);
        if (!Found)
            break;
        const auto Bracket
            = static_cast<std::size_t>(static_cast<const char *>(Found) - All.data());
        std::size_t Pos = Bracket;
        while (Pos > 0 && IsBlank(All[Pos - 1]))
            --Pos;
        if (Pos > 0 && All[Pos - 1] != '\n') {
            // Not the first byte of its line: go on after that line.
            const void *Break = std::memchr(All.data() + Bracket, '\n', All.size() - Bracket);
            if (!Break)
                break;
            Search = static_cast<std::size_t>(static_cast<const char *>(Break) - All.data()) + 1;
            continue;
        }
        const auto [Content, End] = LineFrom(All, Pos);
        Search = End + 1;
        TLine Line;
        Line.Text = Content;
        Classify(Line);
        if (Line.Kind != TLineKind::Section)
            continue;
        if (Open >= 0)
            Sections[static_cast<std::size_t>(Open)].End = Pos;
        const std::string_view Name = Line.Name();
        const std::uint32_t Hash = HashNoCase(Name);
        Open = -1;
        if (SectionIndex.Find(Hash,
                              [&](std::int32_t S) {
                                  return EqualNoCase(Sections[static_cast<std::size_t>(S)].Name,
                                                     Name);
                              })
            < 0) {
            Open = static_cast<std::int32_t>(Sections.size());
            Sections.push_back({Name, End + 1, All.size()});
            SectionIndex.Add(Hash, Open);
        }
    }
    if (Open >= 0)
        Sections[static_cast<std::size_t>(Open)].End = All.size();
}

std::int32_t TIniFileReader::TState::FindSection(std::string_view Name) const
{
    // Reads come in runs per section, and the sections mostly in file order.
    if (Current >= 0) {
        if (EqualNoCase(Sections[static_cast<std::size_t>(Current)].Name, Name))
            return Current;
        const auto Next = static_cast<std::size_t>(Current) + 1;
        if (Next < Sections.size() && EqualNoCase(Sections[Next].Name, Name))
            return static_cast<std::int32_t>(Next);
    }
    return SectionIndex.Find(HashNoCase(Name), [&](std::int32_t S) {
        return EqualNoCase(Sections[static_cast<std::size_t>(S)].Name, Name);
    });
}

// The key lines of the section, classified as Classify would, in one pass over each line: no
// line of a section's part is a header, so a line is a key when it has a '=' after a non-empty
// name that does not start with ';' or '#'.
void TIniFileReader::TState::LoadKeys(std::int32_t Section) const
{
    Current = Section;
    Keys.clear();
    LastKey = 0;
    const TReaderSection &S = Sections[static_cast<std::size_t>(Section)];
    const char *P = Text.data() + std::min(S.Begin, S.End);
    const char *const End = Text.data() + S.End;
    while (P < End) {
        const char *Start = P;
        const char *Name = P;
        while (Name < End && IsBlank(*Name))
            ++Name;
        const char *Equals = FindEither(Name, End, '=', '\n');
        if (Equals == End || *Equals == '\n') {
            P = Equals + 1;
            continue;
        }
        const char *LineEnd = FindEither(Equals, End, '\n', '\n');
        P = LineEnd + 1;
        const char *ValueEnd = LineEnd[-1] == '\r' ? LineEnd - 1 : LineEnd; // the '=' is before
        if (*Name == ';' || *Name == '#'
            || static_cast<std::size_t>(ValueEnd - Start)
                > std::numeric_limits<std::uint32_t>::max())
            continue;
        const char *NameEnd = Equals;
        while (NameEnd > Name && IsBlank(NameEnd[-1]))
            --NameEnd;
        if (NameEnd == Name)
            continue;
        // Filled in place: a record built aside and copied in stalls on its own stores.
        TReaderKey &Key = Keys.emplace_back();
        Key.Name = std::string_view(Name, static_cast<std::size_t>(NameEnd - Name));
        Key.Value
            = Trim(std::string_view(Equals + 1, static_cast<std::size_t>(ValueEnd - Equals - 1)));
    }
    MarkFirstKeys();
}

// The first key of a name wins: found through the signatures in a small section, by hashing
// in a large one.
void TIniFileReader::TState::MarkFirstKeys() const
{
    KeySlots.clear();
    if (Keys.size() <= LinearKeys) {
        TNameSignatures Signatures;
        for (std::size_t K = 0; K < Keys.size(); ++K) {
            const std::string_view Name = Keys[K].Name;
            Keys[K].First = !Signatures.Seen(Name)
                || std::none_of(Keys.begin(), Keys.begin() + static_cast<std::ptrdiff_t>(K),
                                [&](const TReaderKey &Earlier) {
                                    return Earlier.Name.size() == Name.size()
                                        && EqualNoCase(Earlier.Name, Name);
                                });
        }
        return;
    }
    std::size_t Size = 16;
    while (Size < 2 * Keys.size())
        Size *= 2;
    KeySlots.assign(Size, -1);
    KeyHashes.resize(Keys.size());
    const std::size_t Mask = Size - 1;
    for (std::size_t K = 0; K < Keys.size(); ++K) {
        const std::uint32_t Hash = KeyHashes[K] = HashNoCase(Keys[K].Name);
        std::size_t I = Hash & Mask;
        bool Seen = false;
        for (; KeySlots[I] >= 0; I = (I + 1) & Mask) {
            const auto Other = static_cast<std::size_t>(KeySlots[I]);
            if (KeyHashes[Other] == Hash && EqualNoCase(Keys[Other].Name, Keys[K].Name)) {
                Seen = true;
                break;
            }
        }
        Keys[K].First = !Seen;
        if (!Seen)
            KeySlots[I] = static_cast<std::int32_t>(K);
    }
}

const TReaderKey *TIniFileReader::TState::Find(std::string_view Section, std::string_view Key) const
{
    const std::int32_t S = FindSection(Section);
    if (S < 0)
        return nullptr;
    if (S != Current)
        LoadKeys(S);
    // Reads mostly walk the keys in file order: try the key after the last one found.
    if (LastKey < Keys.size() && Keys[LastKey].First && EqualNoCase(Keys[LastKey].Name, Key))
        return &Keys[LastKey++];
    if (KeySlots.empty()) {
        for (std::size_t K = 0; K < Keys.size(); ++K)
            if (Keys[K].Name.size() == Key.size() && Keys[K].First
                && EqualNoCase(Keys[K].Name, Key)) {
                LastKey = K + 1;
                return &Keys[K];
            }
        return nullptr;
    }
    const std::uint32_t Hash = HashNoCase(Key);
    const std::size_t Mask = KeySlots.size() - 1;
    for (std::size_t I = Hash & Mask; KeySlots[I] >= 0; I = (I + 1) & Mask) {
        const auto K = static_cast<std::size_t>(KeySlots[I]);
        if (KeyHashes[K] == Hash && EqualNoCase(Keys[K].Name, Key)) {
            LastKey = K + 1;
            return &Keys[K];
        }
    }
    return nullptr;
}

TIniFileReader::TIniFileReader(const std::string &FileName)
{
    bool Unreadable = false; // as for TIniFile: the reads give their defaults
    State_ = std::make_unique<TState>(ReadIniText(FileName, Unreadable));
}

TIniFileReader::~TIniFileReader() = default;

std::string TIniFileReader::ReadString(std::string_view Section, std::string_view Key,
                                       std::string_view Default) const
{
    const TReaderKey *Found = State_->Find(Section, Key);
    return std::string(Found ? Found->Value.substr(0, MaxValueLength) : Default);
}

std::optional<std::string_view> TIniFileReader::ReadValue(std::string_view Section,
                                                          std::string_view Key) const
{
    const TReaderKey *Found = State_->Find(Section, Key);
    if (!Found)
        return std::nullopt;
    return Found->Value.substr(0, MaxValueLength);
}

std::int32_t TIniFileReader::ReadInteger(std::string_view Section, std::string_view Key,
                                         std::int32_t Default) const
{
    const TReaderKey *Found = State_->Find(Section, Key);
    std::int32_t Result = Default;
    if (!Found || !ParseInteger(Found->Value.substr(0, MaxValueLength), Result))
        return Default;
    return Result;
}

bool TIniFileReader::ReadBool(std::string_view Section, std::string_view Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

std::vector<std::string> TIniFileReader::SectionNames() const
{
    std::vector<std::string> Names;
    Names.reserve(State_->Sections.size());
    for (const TReaderSection &S : State_->Sections)
        Names.emplace_back(S.Name);
    return Names;
}

bool TIniFileReader::ValueExists(std::string_view Section, std::string_view Key) const
{
    return State_->Find(Section, Key) != nullptr;
}

void TIniFileAccess::ParseEveryWrite(TIniFile &Ini)
{
    Ini.Document().KeepPending = false;
}

void TIniFileAccess::SetText(TIniFile &Ini, std::string Text)
{
    Ini.Document_ = std::make_unique<TIniFile::TDocument>();
    Ini.Document_->Buffer = std::move(Text);
}

void TIniFileAccess::SetText(TIniFileReader &Reader, std::string Text)
{
    Reader.State_ = std::make_unique<TIniFileReader::TState>(std::move(Text));
}

std::string TIniFileAccess::Text(const TIniFile &Ini)
{
    return Ini.Document().Render();
}
