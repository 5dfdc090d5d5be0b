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

// How many fields of the record table two records have alike.
std::size_t FieldsAlike(const TUserRecord &A, const TUserRecord &B)
{
    std::size_t Alike = 0;
    for (const TRecordField &Field : RecordFields)
        Alike += SameField(A, B, Field) ? 1 : 0;
    return Alike;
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
    // A record renamed in place: a name the base does not know, between the same neighbours
    // as a base record that found no user of its name. Records before it may have gone or
    // come (a purge moves every later record up), so its neighbours say where it was; of
    // several such base records between them, the one with the most fields alike takes it,
    // and only with more than half of the fields alike. Neighbours out of order, or too many
    // records between them, leave the same position as the one candidate.
    constexpr std::int16_t MostCandidates = 64;
    const auto OtherCount = static_cast<std::size_t>(Other.Count());
    std::vector<std::int16_t> NextLinked(OtherCount + 1, Base.Count());
    for (std::size_t I = OtherCount; I-- > 0;)
        NextLinked[I] = Links[I] >= 0 ? Links[I] : NextLinked[I + 1];
    std::int16_t Before = -1;
    for (std::int16_t I = 0; I < Other.Count(); ++I) {
        const auto At = static_cast<std::size_t>(I);
        if (Links[At] >= 0) {
            Before = Links[At];
            continue;
        }
        const TUserRecord &Record = *Other.Get(I);
        if (BaseByName.contains(NameKey(Record)))
            continue;
        std::int16_t First = I;
        std::int16_t Last = I;
        const std::int16_t After = NextLinked[At + 1];
        if (Before < After && After - Before - 1 <= MostCandidates) {
            First = static_cast<std::int16_t>(Before + 1);
            Last = static_cast<std::int16_t>(After - 1);
        }
        std::int16_t Best = -1;
        std::size_t BestAlike = RecordFields.size() / 2;
        for (std::int16_t B = First; B <= Last && B < Base.Count(); ++B) {
            if (BaseLinked[static_cast<std::size_t>(B)])
                continue;
            const std::size_t Alike = FieldsAlike(*Base.Get(B), Record);
            if (Alike > BestAlike) {
                Best = B;
                BestAlike = Alike;
            }
        }
        if (Best >= 0) {
            Links[At] = Best;
            BaseLinked[static_cast<std::size_t>(Best)] = true;
            Before = Best;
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
