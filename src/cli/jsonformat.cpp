// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The list as JSON: texts as strings, integers as numbers, dates as "YYYY-MM-DD" (null
// without a calendar day).
#include <nlohmann/json.hpp>

#include "cli/userlisting.h"

std::string FormatAsJson(const TUserListing &Listing)
{
    nlohmann::ordered_json Users = nlohmann::ordered_json::array();
    for (const std::int16_t Index : Listing.Order) {
        const TUserRecord &Record = *Listing.Users->Get(Index);
        nlohmann::ordered_json User = nlohmann::ordered_json::object();
        for (const TListColumn &Column : Listing.Columns) {
            const TFieldEntry &Entry = *Column.Entry;
            switch (Entry.Kind) {
            case fkText:
                User[Column.Header] = CellText(Record, Entry);
                break;
            case fkInteger:
                User[Column.Header] = FieldInteger(Record, Entry);
                break;
            case fkDate: {
                const std::string Date = IsoDate(FieldInteger(Record, Entry));
                User[Column.Header]
                    = Date.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(Date);
                break;
            }
            }
        }
        Users.push_back(std::move(User));
    }
    return Users.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}
