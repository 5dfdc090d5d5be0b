// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The conditions of the filter and of --where. Arbitrary bytes up to the first byte 1 as the
// query, what follows as user records: a query either parses or fails with a place inside
// its text, and one that parses means the same in parentheses, while NOT of it matches
// exactly the users it does not.
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fields/userquery.h"

namespace {

// Parses Text; false when it fails for nesting too deeply, which wrapping may cause.
bool Parsed(const std::string &Text, TUserQuery &Query)
{
    try {
        Query = TUserQuery::Parse(Text);
        return true;
    } catch (const EQueryError &Error) {
        fuzz::Check(Error.Error.Failure == TQueryFailure::TooDeep);
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    fuzz::SelectPair(Size > 0 && (Data[0] & 0x80));
    const std::string_view Bytes(reinterpret_cast<const char *>(Data), Size);
    const std::size_t End = std::min(Bytes.find('\x01'), Bytes.size());
    const std::string Text(Bytes.substr(0, End));

    std::vector<TUserRecord> Users(1);
    InitNewUser(Users.front());
    for (std::size_t At = End + 1; At + UserRecordSize <= Size && Users.size() < 16;
         At += UserRecordSize) {
        Users.emplace_back();
        std::memcpy(&Users.back(), Data + At, UserRecordSize);
    }

    TUserQuery Query;
    try {
        Query = TUserQuery::Parse(Text);
    } catch (const EQueryError &Error) {
        fuzz::Check(Error.Error.Position <= Text.size());
        fuzz::Check(!Error.Error.Message().empty());
        return 0;
    }
    TUserQuery Wrapped;
    TUserQuery Negated;
    const bool Blank = Text.find_first_not_of(" \t\r\n") == std::string::npos;
    if (Blank) { // matches every user; "()" would be a missing condition
        for (const TUserRecord &User : Users)
            fuzz::Check(Query.Matches(User));
        return 0;
    }
    const bool Wraps = Parsed("(" + Text + ")", Wrapped);
    const bool Negates = Parsed("NOT (" + Text + ")", Negated);
    for (const TUserRecord &User : Users) {
        const bool Holds = Query.Matches(User);
        if (Wraps)
            fuzz::Check(Wrapped.Matches(User) == Holds);
        if (Negates)
            fuzz::Check(Negated.Matches(User) == !Holds);
    }
    return 0;
}
