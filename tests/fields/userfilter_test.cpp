// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The filter's search over the rows of a fill: its lists of characters and pairs must find
// exactly what a plain search of each row's four fields finds.
#include "fields/userfilter.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/ansitext.h"
#include "platform/codepages.h"

namespace {

TUserRecord User(std::string_view Name, std::string_view Alias, std::string_view Location,
                 std::string_view Organization)
{
    TUserRecord Record {};
    Record.Name.Assign(Name);
    Record.Alias.Assign(Alias);
    Record.Location.Assign(Location);
    Record.Organization.Assign(Organization);
    Record.Comment.Assign("COMMENT");
    return Record;
}

// The rows whose fields hold Needle, found the plain way.
std::vector<int> Plain(const std::vector<TUserRecord> &Users, std::string_view Needle)
{
    std::vector<int> Rows;
    for (std::size_t Row = 0; Row < Users.size(); ++Row)
        for (const std::string_view Field :
             {Users[Row].Name.View(), Users[Row].Alias.View(), Users[Row].Location.View(),
              Users[Row].Organization.View()})
            if (AnsiUpperCase(Field).find(Needle) != std::string::npos) {
                Rows.push_back(static_cast<int>(Row));
                break;
            }
    return Rows;
}

TEST(UserFilterTextTest, FindsWhatAPlainSearchFinds)
{
    SelectCodePages({866, 1251});
    const std::vector<TUserRecord> Users {
        User("Anna Smith", "", "Moscow", "Acme"), User("AAA", "aa", "", ""),
        User("Boris", "bori", "\xCE\xF0\xB8\xEB", ""), User("", "", "", ""),
        User("Clara", "", "Riga", "Ivanhoe Ltd")};
    TUserFilterText Text;
    for (const TUserRecord &Record : Users)
        Text.AddRow(&Record);
    Text.AddRow(nullptr); // a row without a user
    const struct
    {
        const char *Needle; // upper-cased
        std::vector<int> Rows;
    } Cases[] = {{"A", {0, 1, 4}},
                 {"AA", {1}},
                 {"AAA", {1}},
                 {"AAAA", {}},
                 {"SMITHMOSCOW", {}}, // across two fields
                 {"HMO", {}},
                 {"ACME", {0}},
                 {"\xA8", {2}}, // Ё, from ё
                 {"\xCE\xD0\xA8\xCB", {2}},
                 {"COMMENT", {}}, // not a field the filter looks at
                 {"IVANHOE LTD", {4}},
                 {"", {}}};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Needle);
        EXPECT_EQ(Text.Match(Case.Needle), Case.Rows);
        EXPECT_EQ(Text.Match(Case.Needle, {0, 1, 2, 3, 4, 5}), Case.Rows);
    }
    EXPECT_EQ(Text.Rows(), 6);
}

// Random fields over a small alphabet, so that pairs repeat within and across rows.
TEST(UserFilterTextTest, AgreesWithAPlainSearchOnRandomRows)
{
    SelectCodePages({437, 1252});
    std::mt19937 Random(7);
    const auto Word = [&](int Max) {
        std::string Text;
        for (int I = std::uniform_int_distribution(0, Max)(Random); I > 0; --I)
            Text.push_back("abAB c"[std::uniform_int_distribution(0, 5)(Random)]);
        return Text;
    };
    std::vector<TUserRecord> Users;
    for (int Row = 0; Row < 300; ++Row)
        Users.push_back(User(Word(8), Word(4), Word(6), Word(6)));
    TUserFilterText Text;
    for (const TUserRecord &Record : Users)
        Text.AddRow(&Record);
    for (int Trial = 0; Trial < 300; ++Trial) {
        const std::string Needle = AnsiUpperCase(Word(5));
        if (Needle.empty())
            continue;
        SCOPED_TRACE(Needle);
        const std::vector<int> Expected = Plain(Users, Needle);
        ASSERT_EQ(Text.Match(Needle), Expected);
        // Narrowing from the matches of the needle's first part.
        ASSERT_EQ(Text.Match(Needle, Plain(Users, Needle.substr(0, 1))), Expected);
    }
}

} // namespace
