// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/basecheck.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ansitext.h"
#include "platform/errors.h"
#include "platform/recordfile.h"
#include "platform/safefile.h"
#include "userbase/users.h"

namespace {

// Collects in one TBaseCheck what loading a user base file would refuse, cut or drop.
// CheckUserBase takes the size first, then tries the open that the loader uses, and reads the
// contents only when the record count is within the list's limit. Each record then passes two
// tests: its stored length bytes against the table of text fields, and its converted name against
// the names met before it.
struct TTextField
{
    const char *Name;
    std::size_t Offset;
    std::size_t Capacity;
    bool Converted;
};

#define NURVEL_TEXT(F, Converted)                                                                  \
    {                                                                                              \
#F, offsetof(TUserRecord, F), decltype(TUserRecord::F)::Capacity, Converted                \
    }

// Every text field of the record, in file order.
constexpr TTextField TextFields[] = {
    NURVEL_TEXT(Name, true),      NURVEL_TEXT(Location, true),  NURVEL_TEXT(Organization, true),
    NURVEL_TEXT(Address1, false), NURVEL_TEXT(Address2, false), NURVEL_TEXT(Address3, false),
    NURVEL_TEXT(Comment, true),   NURVEL_TEXT(Password, true),  NURVEL_TEXT(HPhone, false),
    NURVEL_TEXT(BPhone, false),   NURVEL_TEXT(Lang, false),     NURVEL_TEXT(Flags, false),
    NURVEL_TEXT(Alias, true),
};

#undef NURVEL_TEXT

static_assert(std::size(TextFields) == 13);

// The size of the regular file Path, which must be readable; EInOutError as ReadWholeFile.
std::int64_t RegularFileSize(const std::string &Path)
{
    // O_NONBLOCK keeps the open of a FIFO without a writer from waiting; the type test below then
    // turns it away.
    const int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0)
        throw EInOutError(std::strerror(errno));
    struct stat Status;
    const bool Regular = fstat(Fd, &Status) == 0 && S_ISREG(Status.st_mode);
    close(Fd);
    if (!Regular)
        throw EInOutError("Not a regular file");
    return Status.st_size;
}

} // namespace

TBaseCheck CheckUserBase(const std::string &Path)
{
    TBaseCheck Check;
    constexpr auto RecordBytes = static_cast<std::int64_t>(UserRecordSize);
    const auto Sized = [&](std::int64_t Size) {
        Check.Size = Size;
        // Capped before the cast, because a huge file can hold more records than an int counts. A
        // file of 1300 bytes gives 2 records and 52 trailing bytes.
        Check.Records = static_cast<int>(
            std::min<std::int64_t>(Size / RecordBytes, std::numeric_limits<int>::max()));
        Check.TrailingBytes = static_cast<int>(Size % RecordBytes);
        Check.TooManyRecords = Size / RecordBytes > TUsers::MostUsers;
    };
    Sized(RegularFileSize(Path));
    try {
        // Only the open matters here: its failure is kept as a finding and the check goes on,
        // since a read-only file can still be examined.
        TRecordFile Probe(Path);
    } catch (const EInOutError &Error) {
        Check.NotWritable = Error.what();
    }
    if (Check.TooManyRecords)
        return Check; // an 8 GB file is not read into memory
    const std::string Bytes = ReadWholeFile(Path);
    // Sized again from the bytes in hand, so that the loop below stays within Bytes even if the
    // file changed after the first look.
    Sized(static_cast<std::int64_t>(Bytes.size()));

    // Names equal without regard to case have the same upper-cased bytes (ansitext.h).
    std::unordered_map<std::string, int> FirstOfName;
    FirstOfName.reserve(static_cast<std::size_t>(Check.Records));
    TUserRecord Record;
    for (int I = 0; I < Check.Records; ++I) {
        std::memcpy(&Record, Bytes.data() + static_cast<std::size_t>(I) * UserRecordSize,
                    UserRecordSize);
        const auto *Raw = reinterpret_cast<const unsigned char *>(&Record);
        // Must run before the conversion, which may cut the length bytes in place.
        for (const TTextField &Field : TextFields)
            if (Raw[Field.Offset] > Field.Capacity)
                Check.DamagedLengths.push_back({I, Field.Name, Raw[Field.Offset],
                                                static_cast<int>(Field.Capacity), Field.Converted});
        OemToAnsiRecord(Record);
        const std::string_view Name = TUsers::ComparedName(Record);
        // try_emplace leaves an existing entry alone, so with one name in records 0, 3 and 5, both
        // 3 and 5 are reported against 0.
        const auto [It, New] = FirstOfName.try_emplace(AnsiUpperCase(Name), I);
        if (New)
            ++Check.DistinctUsers;
        else
            Check.Duplicates.push_back({I, It->second, std::string(Record.Name.View())});
    }
    return Check;
}
