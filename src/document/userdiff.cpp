// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/userdiff.h"

#include <string_view>
#include <unordered_map>

#include "fields/recordfields.h"
#include "platform/ansitext.h"

namespace {

// Names equal without regard to case have the same upper-cased bytes, and only those.
std::string NameKey(const TUserRecord &Record)
{
    return AnsiUpperCase(TUsers::ComparedName(Record));
}

} // namespace

TUserLinks LinkByName(const TUsers &Base, const TUsers &Other)
{
    std::unordered_map<std::string, std::int16_t> BaseByName;
    BaseByName.reserve(static_cast<std::size_t>(Base.Count()));
    for (std::int16_t I = 0; I < Base.Count(); ++I)
        BaseByName.emplace(NameKey(*Base.Get(I)), I);
    TUserLinks Links(static_cast<std::size_t>(Other.Count()), -1);
    std::vector<bool> BaseLinked(static_cast<std::size_t>(Base.Count()), false);
    for (std::int16_t I = 0; I < Other.Count(); ++I) {
        const auto It = BaseByName.find(NameKey(*Other.Get(I)));
        if (It != BaseByName.end() && !BaseLinked[static_cast<std::size_t>(It->second)]) {
            Links[static_cast<std::size_t>(I)] = It->second;
            BaseLinked[static_cast<std::size_t>(It->second)] = true;
        }
    }
    // A record renamed in place: its position holds a name the base does not know, and the
    // base's record there found no user of its name.
    for (std::int16_t I = 0; I < Other.Count() && I < Base.Count(); ++I) {
        const auto At = static_cast<std::size_t>(I);
        if (Links[At] < 0 && !BaseLinked[At] && !BaseByName.contains(NameKey(*Other.Get(I)))) {
            Links[At] = I;
            BaseLinked[At] = true;
        }
    }
    return Links;
}

std::vector<TUserChange> DiffUsers(const TUsers &Old, const TUsers &New, const TUserLinks &Links)
{
    std::vector<TUserChange> Changes;
    std::vector<bool> Kept(static_cast<std::size_t>(Old.Count()), false);
    for (std::int16_t I = 0; I < New.Count(); ++I) {
        const TUserRecord &Now = *New.Get(I);
        const std::int16_t From = static_cast<std::size_t>(I) < Links.size()
            ? Links[static_cast<std::size_t>(I)]
            : std::int16_t {-1};
        if (From < 0 || From >= Old.Count()) {
            Changes.push_back({TUserChangeKind::Added, std::string(Now.Name.View()), -1, I, {}});
            continue;
        }
        Kept[static_cast<std::size_t>(From)] = true;
        const TUserRecord &Was = *Old.Get(From);
        if (std::memcmp(&Was, &Now, sizeof Now) == 0)
            continue;
        TUserChange Change {TUserChangeKind::Changed, std::string(Now.Name.View()), From, I, {}};
        const auto &Fields = RecordFields;
        for (std::size_t F = 0; F < Fields.size(); ++F)
            if (!SameField(Was, Now, Fields[F]))
                Change.Fields.push_back({static_cast<int>(F),
                                         std::string(FieldBytes(Was, Fields[F])),
                                         std::string(FieldBytes(Now, Fields[F]))});
        Changes.push_back(std::move(Change));
    }
    for (std::int16_t I = 0; I < Old.Count(); ++I)
        if (!Kept[static_cast<std::size_t>(I)])
            Changes.push_back(
                {TUserChangeKind::Removed, std::string(Old.Get(I)->Name.View()), I, -1, {}});
    return Changes;
}
