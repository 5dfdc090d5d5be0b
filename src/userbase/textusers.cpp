// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/textusers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansitext.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/messages.h"
#include "platform/safefile.h"
#include "userbase/dates.h"

namespace {

enum class TKind : std::uint8_t {
    Text,
    Integer, // Width bytes, sign-extended when Signed
    Bool,
    Today, // a stored date whose default is today's
    Birth, // a stored date whose default is 9 May 1977
};

struct TKey
{
    std::string_view Name;
    TKind Kind;
    std::size_t Offset;
    std::size_t Size; // the capacity of a text, the width of an integer
    bool Signed = true;
    std::int32_t Default = 0;
    const char *TextDefault = "";
};

#define NURVEL_TEXT(F) #F, TKind::Text, offsetof(TUserRecord, F), decltype(TUserRecord::F)::Capacity
#define NURVEL_FIELD(F, Kind) #F, Kind, offsetof(TUserRecord, F), sizeof(TUserRecord::F)

// The keys of a user's section, in the order a save writes them; the key is the field's name.
constexpr TKey Keys[] = {
    {NURVEL_TEXT(Name)},
    {NURVEL_TEXT(Location)},
    {NURVEL_TEXT(Organization)},
    {NURVEL_TEXT(Address1)},
    {NURVEL_TEXT(Address2)},
    {NURVEL_TEXT(Address3)},
    {NURVEL_TEXT(Comment)},
    {NURVEL_TEXT(Password)},
    {NURVEL_TEXT(HPhone)},
    {NURVEL_TEXT(BPhone)},
    {NURVEL_TEXT(Lang), true, 0, "English"},
    {NURVEL_FIELD(LastRead, TKind::Integer)},
    {NURVEL_FIELD(NoCalls, TKind::Integer)},
    {NURVEL_FIELD(Uploads, TKind::Integer)},
    {NURVEL_FIELD(Downloads, TKind::Integer)},
    {NURVEL_FIELD(UploadsK, TKind::Integer)},
    {NURVEL_FIELD(DownloadsK, TKind::Integer)},
    {NURVEL_FIELD(TodayK, TKind::Integer)},
    {NURVEL_FIELD(MsgsPosted, TKind::Integer)},
    {NURVEL_FIELD(LastDate, TKind::Today)},
    {NURVEL_FIELD(FirstDate, TKind::Today)},
    {NURVEL_FIELD(BirthDate, TKind::Birth)},
    {NURVEL_FIELD(TimeUsedToday, TKind::Integer)},
    {NURVEL_FIELD(TotalTime, TKind::Integer)},
    {NURVEL_FIELD(MsgArea, TKind::Integer), false},
    {NURVEL_FIELD(FileArea, TKind::Integer), false},
    {NURVEL_FIELD(TimeCount, TKind::Bool)},
    {NURVEL_FIELD(More, TKind::Bool), true, 1},
    {NURVEL_FIELD(HotKeys, TKind::Bool), true, 1},
    {NURVEL_FIELD(Protocol, TKind::Integer), false, 7},
    {NURVEL_FIELD(Lines, TKind::Integer), false, 24},
    {NURVEL_FIELD(Security, TKind::Integer), false, 1},
    {NURVEL_FIELD(Emulation, TKind::Integer), true},
    {NURVEL_FIELD(ReReadLimit, TKind::Bool)},
    {NURVEL_FIELD(Frames, TKind::Bool)},
    {NURVEL_TEXT(Flags)},
    {NURVEL_TEXT(Alias)},
    {NURVEL_FIELD(Guest, TKind::Bool)},
};

#undef NURVEL_TEXT
#undef NURVEL_FIELD

static_assert(std::size(Keys) == 38);

constexpr const char *InfoSection = "Info";
constexpr const char *CountKey = "UsersCount";

std::string SectionOf(std::int32_t Index)
{
    return "User" + std::to_string(Index);
}

bool IsBlank(char C)
{
    return C == ' ' || C == '\t';
}

// A text the INI file would not give back as written goes between double quotes: one with a
// line break, a CR or a NUL (which a line cannot hold), blanks at either end (which the reader
// trims) or quotes at both ends. Inside the quotes a backslash, CR, LF and NUL are written as
// \\, \r, \n and \0. Every other text is written as it is, so ordinary files do not change.
// The encoded text written from P on, which has room for 2 * Text.size() + 2 bytes; answers
// the end of what it wrote.
char *EncodeTo(char *P, std::string_view Text)
{
    // One pass: find_first_of would look each character up in the set with a call of memchr.
    const bool Plain = Text.empty()
        || (!IsBlank(Text.front()) && !IsBlank(Text.back())
            && !(Text.size() >= 2 && Text.front() == '"' && Text.back() == '"')
            && std::none_of(Text.begin(), Text.end(),
                            [](char C) { return C == '\r' || C == '\n' || C == '\0'; }));
    if (Plain) {
        if (!Text.empty())
            std::memcpy(P, Text.data(), Text.size());
        return P + Text.size();
    }
    *P++ = '"';
    for (const char C : Text) {
        const char Escape = C == '\\' ? '\\'
            : C == '\r'               ? 'r'
            : C == '\n'               ? 'n'
            : C == '\0'               ? '0'
                                      : '\0';
        if (Escape != '\0') {
            *P++ = '\\';
            *P++ = Escape;
        } else {
            *P++ = C;
        }
    }
    *P++ = '"';
    return P;
}

void AppendEncoded(std::string &Out, std::string_view Text)
{
    const std::size_t Start = Out.size();
    Out.resize(Start + 2 * Text.size() + 2);
    Out.resize(static_cast<std::size_t>(EncodeTo(Out.data() + Start, Text) - Out.data()));
}

// A text read straight into its field: the bytes past the capacity are counted, not kept.
class TFieldText
{
public:
    TFieldText(unsigned char *Data, std::size_t Capacity)
        : Data_(Data)
        , Capacity_(Capacity)
    { }

    void Append(std::string_view Text)
    {
        if (Length_ < Capacity_ && !Text.empty())
            std::memcpy(Data_ + Length_, Text.data(), std::min(Text.size(), Capacity_ - Length_));
        Length_ += Text.size();
    }
    std::size_t Length() const { return Length_; }

private:
    unsigned char *Data_;
    std::size_t Capacity_;
    std::size_t Length_ = 0;
};

// The reverse of AppendEncoded; a backslash before any other character is kept as it is.
void AppendDecoded(TFieldText &Out, std::string_view Value)
{
    if (Value.size() < 2 || Value.front() != '"' || Value.back() != '"') {
        Out.Append(Value);
        return;
    }
    Value = Value.substr(1, Value.size() - 2);
    for (std::size_t I = 0; I < Value.size(); ++I) {
        const char Next = I + 1 < Value.size() ? Value[I + 1] : ' ';
        if (Value[I] == '\\' && (Next == '\\' || Next == 'r' || Next == 'n' || Next == '0')) {
            const char C = Next == 'r' ? '\r' : Next == 'n' ? '\n' : Next == '0' ? '\0' : '\\';
            Out.Append(std::string_view(&C, 1));
            ++I;
        } else {
            Out.Append(Value.substr(I, 1));
        }
    }
}

// The lines of a Comment after the first go into "Comment2", "Comment3", ...: a comment
// without a line break (CR LF, as the edit dialogs store it) is written as before.
constexpr std::string_view LineBreak = "\r\n";

std::string ContinuationKey(std::string_view Name, int Line)
{
    return std::string(Name) + std::to_string(Line);
}

bool HasContinuation(const TKey &Key)
{
    return Key.Offset == offsetof(TUserRecord, Comment);
}

std::int32_t GetInteger(const unsigned char *Field, std::size_t Width, bool Signed)
{
    std::uint32_t Bits = 0;
    std::memcpy(&Bits, Field, Width); // least significant byte first
    const unsigned Unused = 32 - 8 * static_cast<unsigned>(Width);
    if (Signed && Unused > 0)
        return static_cast<std::int32_t>(Bits << Unused) >> Unused;
    return static_cast<std::int32_t>(Bits);
}

// The lines of one key of Record, each handed to Put as a name, a value and whether the value
// is a text still to be encoded (so that a writer can encode it straight into its buffer);
// answers the number of lines (more than one for a comment of several lines).
template<class TPut> int PutKey(const TKey &Key, const TUserRecord &Record, TPut &&Put)
{
    const auto *Field = reinterpret_cast<const unsigned char *>(&Record) + Key.Offset;
    switch (Key.Kind) {
    case TKind::Text: {
        const std::size_t Length = std::min<std::size_t>(Field[0], Key.Size);
        std::string_view Text(reinterpret_cast<const char *>(Field + 1), Length);
        int Line = 1;
        for (;; ++Line) {
            const std::size_t Break
                = HasContinuation(Key) ? Text.find(LineBreak) : std::string_view::npos;
            if (Line == 1)
                Put(Key.Name, Text.substr(0, Break), true);
            else
                Put(ContinuationKey(Key.Name, Line), Text.substr(0, Break), true);
            if (Break == std::string_view::npos)
                break;
            Text.remove_prefix(Break + LineBreak.size());
        }
        return Line;
    }
    case TKind::Bool:
        Put(Key.Name, Field[0] != 0 ? "1" : "0", false);
        return 1;
    case TKind::Integer:
    case TKind::Today:
    case TKind::Birth: {
        char Digits[16];
        const char *End = std::to_chars(std::begin(Digits), std::end(Digits),
                                        GetInteger(Field, Key.Size, Key.Signed))
                              .ptr;
        Put(Key.Name, std::string_view(Digits, static_cast<std::size_t>(End - Digits)), false);
        return 1;
    }
    }
    return 0;
}

void WriteKey(TIniFile &Ini, const std::string &Section, const TKey &Key, const TUserRecord &Record)
{
    std::string Encoded;
    const int Lines
        = PutKey(Key, Record, [&](std::string_view Name, std::string_view Value, bool Encode) {
              if (Encode) {
                  AppendEncoded(Encoded, Value);
                  Value = Encoded;
              }
              Ini.WriteString(Section, Name, Value);
              Encoded.clear();
          });
    // Lines left from a longer comment saved before would be read back with this one.
    if (HasContinuation(Key))
        for (int Line = Lines + 1; Ini.ValueExists(Section, ContinuationKey(Key.Name, Line));
             ++Line)
            Ini.DeleteKey(Section, ContinuationKey(Key.Name, Line));
}

// Reads one key into a zeroed record: texts cut to the capacity (the slack stays zero),
// integers cut to the field's width.
void ReadKey(const TIniFileReader &Ini, const std::string &Section, const TKey &Key,
             std::int32_t BirthDefault, TUserRecord &Record)
{
    auto *Field = reinterpret_cast<unsigned char *>(&Record) + Key.Offset;
    std::int32_t Value = 0;
    switch (Key.Kind) {
    case TKind::Text: {
        // Straight from the file's text into the field, without a string per key.
        TFieldText Text(Field + 1, Key.Size);
        AppendDecoded(Text, Ini.ReadValue(Section, Key.Name).value_or(Key.TextDefault));
        if (HasContinuation(Key))
            for (int Line = 2; Text.Length() <= Key.Size; ++Line) {
                const std::optional<std::string_view> Next
                    = Ini.ReadValue(Section, ContinuationKey(Key.Name, Line));
                if (!Next)
                    break;
                Text.Append(LineBreak);
                AppendDecoded(Text, *Next);
            }
        Field[0] = static_cast<unsigned char>(std::min(Text.Length(), Key.Size));
        return;
    }
    case TKind::Bool:
        Field[0] = Ini.ReadBool(Section, Key.Name, Key.Default != 0) ? 1 : 0;
        return;
    case TKind::Integer:
        Value = Ini.ReadInteger(Section, Key.Name, Key.Default);
        break;
    case TKind::Today:
        // The clock is read only when the key gives no number; INT_MIN read from the file
        // comes back from the second read as well.
        Value = Ini.ReadInteger(Section, Key.Name, INT_MIN);
        if (Value == INT_MIN)
            Value = Ini.ReadInteger(Section, Key.Name, DateToStored(Now()));
        break;
    case TKind::Birth:
        Value = Ini.ReadInteger(Section, Key.Name, BirthDefault);
        break;
    }
    std::memcpy(Field, &Value, Key.Size); // the low bytes
}

// A missing name and one that is not a regular file are the same failure; so is a file the
// INI reader could not read, which it would otherwise take for an empty one.
void CheckReadable(const std::string &Path, const std::string &FileName)
{
    struct stat Status;
    if (stat(Path.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode))
        throw EInOutError("File " + FileName + " doesn't exists");
    const int Fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0)
        throw EInOutError(std::strerror(errno));
    close(Fd);
}

bool EqualNoCaseAscii(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (std::size_t I = 0; I < A.size(); ++I) {
        auto Fold = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; };
        if (Fold(A[I]) != Fold(B[I]))
            return false;
    }
    return true;
}

} // namespace

std::string FindFileNoCase(const std::string &FileName)
{
    struct stat Status;
    if (stat(FileName.c_str(), &Status) == 0 || errno != ENOENT)
        return FileName;
    const std::size_t Slash = FileName.rfind('/');
    const std::string Directory
        = Slash == std::string::npos ? std::string(".") : FileName.substr(0, Slash + 1);
    const std::string_view Base
        = std::string_view(FileName).substr(Slash == std::string::npos ? 0 : Slash + 1);
    if (Base.empty())
        return FileName;

    std::error_code Error;
    std::filesystem::directory_iterator It(Directory, Error);
    std::filesystem::directory_iterator End;
    // Several case variants and no exact name: the first in directory order, for reading and
    // writing alike.
    for (; !Error && It != End; It.increment(Error)) {
        const std::string Entry = It->path().filename().string();
        if (EqualNoCaseAscii(Entry, Base))
            return FileName.substr(0, FileName.size() - Base.size()) + Entry;
    }
    return FileName;
}

namespace {

// The numbers N below Limit of the sections "UserN" the file has ("User" and the number
// without leading zeros, letter case ignored), in ascending order. Stops reading a name at
// the first digit that rules it out, so a damaged count of millions costs nothing.
std::vector<std::int32_t> UserSections(const TIniFileReader &Ini, std::int64_t Limit)
{
    std::vector<std::int32_t> Numbers;
    for (const std::string &Name : Ini.SectionNames()) {
        const std::string_view Digits
            = std::string_view(Name).substr(std::min<std::size_t>(4, Name.size()));
        if (Name.size() <= 4 || !EqualNoCaseAscii(std::string_view(Name).substr(0, 4), "User"))
            continue;
        if (Digits.size() > 1 && Digits[0] == '0')
            continue;
        std::int64_t Number = 0;
        bool Wanted = true;
        for (const char C : Digits) {
            if (C < '0' || C > '9') {
                Wanted = false;
                break;
            }
            Number = Number * 10 + (C - '0');
            if (Number >= Limit) {
                Wanted = false;
                break;
            }
        }
        if (Wanted)
            Numbers.push_back(static_cast<std::int32_t>(Number));
    }
    std::sort(Numbers.begin(), Numbers.end());
    return Numbers;
}

// The user numbers below Count whose sections can give a user, in ascending order: every one
// the file has, and the first one it lacks, whose all-defaults user has an empty name. A later
// missing section would give another user of that empty name, which the list refuses.
std::vector<std::int32_t> SectionsToRead(const TIniFileReader &Ini, std::int32_t Count)
{
    std::vector<std::int32_t> Numbers = UserSections(Ini, Count);
    std::int32_t FirstMissing = 0;
    for (const std::int32_t Number : Numbers) {
        if (Number != FirstMissing)
            break;
        ++FirstMissing;
    }
    if (FirstMissing < Count)
        Numbers.insert(std::lower_bound(Numbers.begin(), Numbers.end(), FirstMissing),
                       FirstMissing);
    return Numbers;
}

std::string SectionRun(std::int64_t First, std::int64_t Last)
{
    return First == Last ? "User" + std::to_string(First)
                         : "User" + std::to_string(First) + " to User" + std::to_string(Last);
}

// Every run of section numbers below Count that the file lacks, as one entry each: a count of
// two billion over three sections is one line, not two billion.
void ReportMissing(const std::vector<std::int32_t> &Present, std::int32_t Count,
                   TTextReadReport &Report)
{
    std::int64_t Next = 0;
    auto Gap = [&](std::int64_t Upto) {
        if (Upto > Next)
            Report.Dropped.push_back({Next, SectionRun(Next, Upto - 1), {}, "missing"});
    };
    for (const std::int32_t Number : Present) {
        Gap(Number);
        Next = std::int64_t {Number} + 1;
    }
    Gap(Count);
}

} // namespace

void TTextUsers::LoadFromFile(const std::string &FileName, TDocumentState &Document)
{
    Read(FileName, Document, nullptr);
}

void TTextUsers::LoadFromFile(const std::string &FileName, TDocumentState &Document,
                              TTextReadReport &Report)
{
    Report = {};
    Read(FileName, Document, &Report);
}

void TTextUsers::Read(const std::string &FileName, TDocumentState &Document,
                      TTextReadReport *Report)
{
    Clear();
    if (!Document.HasFileName)
        return;
    try {
        const std::string Path = FindFileNoCase(FileName);
        CheckReadable(Path, FileName);
        // Read only: the reader keeps the text and its sections, not a record per line.
        const TIniFileReader Ini(Path);
        std::int32_t UsersCount = Ini.ReadInteger(InfoSection, CountKey, 0);
        std::vector<std::int32_t> Sections;
        // The first user of each name, by its upper-cased name, for the report only.
        std::unordered_map<std::string, std::int32_t> FirstOfName;
        if (!Report) {
            Sections = SectionsToRead(Ini, UsersCount);
        } else {
            Report->HasCount = Ini.ValueExists(InfoSection, CountKey);
            const bool Number = Ini.ReadInteger(InfoSection, CountKey, INT_MIN) != INT_MIN
                || Ini.ReadInteger(InfoSection, CountKey, 0) != 0;
            if (Report->HasCount && (!Number || UsersCount < 0)) {
                const std::string Reason = "UsersCount \""
                    + Ini.ReadString(InfoSection, CountKey, "") + "\" is not a number of users";
                for (const std::int32_t I :
                     UserSections(Ini, std::int64_t {std::numeric_limits<std::int32_t>::max()} + 1))
                    Report->Dropped.push_back({I, SectionOf(I), {}, Reason});
                UsersCount = 0;
            }
            Sections = UserSections(Ini, UsersCount);
            ReportMissing(Sections, UsersCount, *Report);
        }
        TUserNameIndex Index;
        Index.Reserve(static_cast<std::size_t>(std::clamp(UsersCount, 0, StorageLimit)));
        const std::int32_t BirthDefault = DateToStored(EncodeDate(1977, 5, 9));
        for (const std::int32_t I : Sections) {
            const std::string Section = SectionOf(I);
            auto Record = std::make_unique<TUserRecord>(); // all bytes zero
            for (const TKey &Key : Keys)
                ReadKey(Ini, Section, Key, BirthDefault, *Record);
            OemToAnsiRecord(*Record);
            if (!Report) {
                // The first user of a name wins; a refused record is released here.
                AddIndexed(Record, Index);
                continue;
            }
            const std::string Upper = AnsiUpperCase(ComparedName(*Record));
            const std::string Name(Record->Name.View());
            if (AddIndexed(Record, Index))
                FirstOfName.try_emplace(Upper, I);
            else
                Report->Dropped.push_back({I, Section, Name,
                                           "the name repeats that of "
                                               + SectionOf(FirstOfName[Upper])
                                               + " (letter case ignored)"});
        }
        if (Report)
            std::stable_sort(
                Report->Dropped.begin(), Report->Dropped.end(),
                [](const TTextUserDrop &A, const TTextUserDrop &B) { return A.First < B.First; });
    } catch (const EListError &) {
        Failed(FileName, Document, Report,
               "more users than the " + std::to_string(MostUsers) + " a list holds");
    } catch (const std::exception &Error) {
        Failed(FileName, Document, Report, Error.what());
    } catch (...) {
        Failed(FileName, Document, Report, "read error");
    }
}

void TTextUsers::Failed(const std::string &FileName, TDocumentState &Document,
                        TTextReadReport *Report, const std::string &Why)
{
    // Missing or unreadable file, the storage limit, memory: all alike.
    ShowMessage("Error while opening the file " + FileName);
    Document.HasFileName = false;
    Document.CurrentFileName = TDocumentState::NoName;
    Clear();
    if (Report) {
        Report->Dropped.clear();
        Report->Failure = Why;
    }
}

namespace {

// Lines "name=value" written by pointer into a buffer that goes to Out a few kilobytes at a
// time: the appends of a string, one for each name, '=', value and line end, cost more than
// their bytes.
class TLineWriter
{
public:
    explicit TLineWriter(std::string &Out)
        : Out_(Out)
    { }

    void Put(std::string_view Name, std::string_view Value, bool Encode)
    {
        const std::size_t Most = Name.size() + 2 + (Encode ? 2 * Value.size() + 2 : Value.size());
        if (Most > Buffer_.size() - Used_)
            Flush();
        if (Most > Buffer_.size()) {
            Out_.append(Name).append(1, '=');
            if (Encode)
                AppendEncoded(Out_, Value);
            else
                Out_.append(Value);
            Out_.append(1, '\n');
            return;
        }
        char *P = Buffer_.data() + Used_;
        std::memcpy(P, Name.data(), Name.size());
        P += Name.size();
        *P++ = '=';
        if (Encode) {
            P = EncodeTo(P, Value);
        } else {
            if (!Value.empty())
                std::memcpy(P, Value.data(), Value.size());
            P += Value.size();
        }
        *P++ = '\n';
        Used_ = static_cast<std::size_t>(P - Buffer_.data());
    }
    void Append(std::string_view Bytes)
    {
        if (Bytes.size() > Buffer_.size() - Used_)
            Flush();
        if (Bytes.size() > Buffer_.size()) {
            Out_.append(Bytes);
            return;
        }
        std::memcpy(Buffer_.data() + Used_, Bytes.data(), Bytes.size());
        Used_ += Bytes.size();
    }
    void Flush()
    {
        Out_.append(Buffer_.data(), Used_);
        Used_ = 0;
    }

private:
    std::string &Out_;
    std::array<char, 8192> Buffer_;
    std::size_t Used_ = 0;
};

// The text of a new file of Users: exactly what the INI document's writes give a file that
// does not exist, made straight into one buffer (a line "key=value" each, "\n" line ends as a
// new file has them, a blank line before every section but the first).
std::string NewFileText(const TUsers &Users)
{
    std::string Text;
    Text.reserve(static_cast<std::size_t>(Users.Count()) * 700 + 32);
    Text.append(1, '[').append(InfoSection).append("]\n");
    Text.append(CountKey).append(1, '=').append(std::to_string(Users.Count())).append(1, '\n');
    TLineWriter Lines(Text);
    const auto Put = [&](std::string_view Name, std::string_view Value, bool Encode) {
        Lines.Put(Name, Value, Encode);
    };
    TUserRecord Scratch;
    for (std::int16_t I = 0; I < Users.Count(); ++I) {
        std::memcpy(&Scratch, Users.Get(I), UserRecordSize);
        AnsiToOemRecord(Scratch);
        Lines.Append("\n[");
        Lines.Append(SectionOf(I));
        Lines.Append("]\n");
        for (const TKey &Key : Keys)
            PutKey(Key, Scratch, Put);
    }
    Lines.Flush();
    return Text;
}

// The save of a text user file of Users, which it leaves unchanged. A file that is there
// already is changed key by key, so that its other sections, keys and comments stay.
void WriteUsers(const TUsers &Users, const std::string &FileName)
{
    const std::string Path = FindFileNoCase(FileName);
    struct stat Status;
    if (stat(Path.c_str(), &Status) != 0 && errno == ENOENT) {
        const std::string Text = NewFileText(Users);
        try {
            ReplaceFileContents(Path, Text);
        } catch (const std::exception &) {
            throw EIniFileError("Unable to write to " + Path); // as the INI document reports it
        }
        return;
    }
    TIniFile Ini(Path);
    // About the text of the sections to come, so that a new file's text is not copied as it
    // grows; a byte count, not a limit.
    Ini.ExpectAppend(static_cast<std::size_t>(Users.Count()) * 640);
    Ini.WriteInteger(InfoSection, CountKey, Users.Count());
    TUserRecord Scratch;
    for (std::int16_t I = 0; I < Users.Count(); ++I) {
        std::memcpy(&Scratch, Users.Get(I), UserRecordSize);
        AnsiToOemRecord(Scratch);
        const std::string Section = SectionOf(I);
        for (const TKey &Key : Keys)
            WriteKey(Ini, Section, Key, Scratch);
    }
    Ini.UpdateFile();
}

} // namespace

void TTextUsers::SaveToFile(const std::string &FileName)
{
    WriteUsers(*this, FileName);
}

// The copies the text list would hold are those of Users byte for byte, and the save writes
// each through a scratch copy anyway: writing from Users spares a second base in memory.
void SaveUsersAsText(const TUsers &Users, const std::string &FileName)
{
    WriteUsers(Users, FileName);
}

void ReadUsersFromText(TUsers &Users, const std::string &FileName, TDocumentState &Document)
{
    TTextUsers Text;
    Text.LoadFromFile(FileName, Document);
    Users.Clear();
    Users.TakeAllFrom(Text);
}
