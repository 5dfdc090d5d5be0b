// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The conditions of the filter and of --where: a table of queries with the users they match
// among a few built by hand, and a table of the queries that fail with where and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/userquery.h"
#include "platform/codepages.h"
#include "userbase/dates.h"

namespace {

std::int32_t Stored(int Year, int Month, int Day)
{
    // Gives LastDate the same form that the query's dates are compared with, so the table can
    // speak of calendar days.
    return DateToStored(EncodeDate(Year, Month, Day));
}

TUserRecord User(const char *Name, const char *Location, std::int32_t Calls, std::int32_t LastDate,
                 std::uint16_t Security)
{
    TUserRecord Record {};
    // Must come before the assignments, which it could otherwise overwrite. Some queries rely on
    // what it fills in: the birthday of 1977-05-09 that all four users match, and protocol 7 for
    // those who get no other.
    InitNewUser(Record);
    Record.Name.Assign(Name);
    Record.Location.Assign(Location);
    Record.NoCalls = Calls;
    Record.LastDate = LastDate;
    Record.Security = Security;
    return Record;
}

// ANSI under 1251.
std::vector<TUserRecord> Users()
{
    // The expected matches are positions in this list, so a new user belongs at the end. The
    // values lie on both sides of the limits the queries use: 2018-12-31 beside 2019-01-01, and 2
    // and 3 calls around "calls<3".
    std::vector<TUserRecord> List;
    List.push_back(User("Ivan Petrov", "Berlin", 2, Stored(2018, 12, 31), 10));
    List.back().Protocol = 6;
    List.back().TimeUsedToday = 125;
    List.back().Alias.Assign("ivp");
    List.push_back(User("Anna Schmidt", "Hamburg", 5, Stored(2019, 1, 1), 100));
    List.back().Guest = 1;
    // The stored date 364 stands for no date, and the security level 0xFFFF is found as -1.
    List.push_back(User("Boris", "berlin-mitte", 0, 364, 0xFFFF));
    List.back().Organization.Assign("Berlin Tech");
    // "Nottingham" is here for the word "not": in lower case or in quotes it is text to search
    // for, while a bare NOT is the operator.
    List.push_back(User("Petra Ivanova", "Nottingham", 3, Stored(2019, 5, 20), 10));
    List.back().Emulation = 1;
    List.back().Organization.Assign("\xC8\xE2\xE0\xED\xEE\xE2\xEE"); // Иваново
    // Plain words don't look into the comment, so the quoted query "calls<3" must not find this
    // user.
    List.back().Comment.Assign("calls<3");
    return List;
}

struct TMatchCase
{
    const char *Query;
    // Positions in Users(), in ascending order, because the test collects them in that order and
    // compares the vectors directly.
    std::vector<int> Matches;
};

// Terms side by side are joined by AND, which binds tighter than OR: "calls<3 OR calls>4
// security!=10" keeps user 0 through its first half, while parentheses around the OR drop that
// user for having security 10. A shortened date covers its whole period, so "lastdate<=2018"
// includes 2018-12-31. A user without a date fails every ordering, even "lastdate<2019-01-01", but
// does satisfy "lastdate!=2019". A minus before a term negates it; after an operator, as in
// "calls>-1", it is the number's sign.
const TMatchCase MatchCases[] = {
    {"", {0, 1, 2, 3}},
    {"   ", {0, 1, 2, 3}},
    {"calls<3", {0, 2}},
    {"calls < 3", {0, 2}},
    {"calls<=3", {0, 2, 3}},
    {"calls>3", {1}},
    {"calls!=3", {0, 1, 2}},
    {"calls<3 \"last date\"<2019-01-01", {0}},
    {"calls<3 AND \"last date\"<2019-01-01", {0}},
    {"security=10", {0, 3}},
    {"security=-1", {2}},
    {"location:berlin", {0, 2}},
    {"location=BERLIN", {0}},
    {"location:\"\"", {0, 1, 2, 3}},
    {"alias=\"\"", {1, 2, 3}},
    {"name<b", {1}},
    {"name>=p", {3}},
    {"ivan", {0, 3}},
    {"ivan petrov", {0}},
    // Plain words are one text, as the filter always took them; beside a condition, each
    // word is a term of its own.
    {"petrov ivan", {}},
    {"petrov ivan calls>=0", {0}},
    {"an  schm", {}},
    {"berlin", {0, 2}},
    {"tech", {2}},
    {"иван", {3}},
    {"ИВАНОВО", {3}},
    {"Организация:иван", {3}},
    {"not", {3}},
    {"\"NOT\"", {3}},
    {"\"calls<3\"", {}},
    {"calls>=3 OR guest=yes", {1, 3}},
    {"NOT calls<3", {1, 3}},
    {"-calls<3", {1, 3}},
    {"-berlin", {1, 3}},
    {"NOT NOT calls<3", {0, 2}},
    {"(calls<3 OR calls>4) security!=10", {1, 2}},
    {"calls<3 OR calls>4 security!=10", {0, 1, 2}},
    {"((calls=5))", {1}},
    {"\"last date\"=2019", {1, 3}},
    {"lastdate=2019-05", {3}},
    {"lastdate=2019-05-20", {3}},
    {"lastdate=\"\"", {2}},
    {"lastdate!=\"\"", {0, 1, 3}},
    {"lastdate>=2019", {1, 3}},
    {"lastdate<=2018", {0}},
    {"lastdate>2018-12-31", {1, 3}},
    {"lastdate<2019-01-01", {0}},
    {"lastdate!=2019", {0, 2}},
    {"birthday=1977-05-09", {0, 1, 2, 3}},
    {"protocol=zmodem", {0}},
    {"protocol=7", {1, 2, 3}},
    {"emulation=tty", {3}},
    {"timeusedtoday=2", {0}},
    {"guest=1", {1}},
    {"guest=no", {0, 2, 3}},
    {"Звонков<3", {0, 2}},
    {"ЗВОНКОВ>=+3", {1, 3}},
    {"Имя:IVAN", {0, 3}},
    {"calls>-1 calls<1", {2}},
};

class UserQueryMatchTest : public testing::TestWithParam<TMatchCase>
{
protected:
    // The Cyrillic queries come in the source's encoding while the record holds bytes of code page
    // 1251, so they can meet only with that page selected.
    void SetUp() override { SelectCodePages({866, 1251}); }
    void TearDown() override { SelectCodePages({437, 1252}); }
};

TEST_P(UserQueryMatchTest, MatchesItsUsers)
{
    const TMatchCase &Case = GetParam();
    // Parsed once and then applied to each user, as a filter would be; a query that fails to parse
    // throws and so fails its case.
    const TUserQuery Query = TUserQuery::Parse(Case.Query);
    std::vector<int> Found;
    const std::vector<TUserRecord> List = Users();
    for (std::size_t I = 0; I < List.size(); ++I)
        if (Query.Matches(List[I]))
            Found.push_back(static_cast<int>(I));
    EXPECT_EQ(Found, Case.Matches) << Case.Query;
}

// Without a name generator the tests are numbered, since queries can't serve as test names; the
// failure message prints the query instead.
INSTANTIATE_TEST_SUITE_P(Cases, UserQueryMatchTest, testing::ValuesIn(MatchCases));

struct TErrorCase
{
    const char *Query;
    TQueryFailure Failure;
    // Counted from 0 in the query. A missing value or term is placed at the operator before it, as
    // the 5 of "calls<=  " shows, and a bad value at its own start, as in "calls<abc" with 6.
    std::size_t Position;
    const char *Message;
};

// In "((calls<3)" the one closing parenthesis belongs to the inner pair, so the outer one at 0 is
// reported. In the last quote case the backslash escapes the second quote, which leaves the first
// one open. Values fail differently from SetFieldFromText: a number too large and an unknown
// protocol are both NotANumber here.
const TErrorCase ErrorCases[] = {
    {"calz<3", TQueryFailure::UnknownField, 0, "no field named 'calz'"},
    {"ivan calz<3", TQueryFailure::UnknownField, 5, "no field named 'calz'"},
    {"calls<", TQueryFailure::MissingValue, 5, "a value is missing after '<'"},
    {"calls<=  ", TQueryFailure::MissingValue, 5, "a value is missing after '<='"},
    {"calls=)", TQueryFailure::MissingValue, 5, "a value is missing after '='"},
    {"<3", TQueryFailure::MissingField, 0, "a field name is missing before '<'"},
    {"calls<3 =4", TQueryFailure::MissingField, 8, "a field name is missing before '='"},
    {"calls<3 OR", TQueryFailure::MissingTerm, 8, "a condition is missing after 'OR'"},
    {"calls<3 AND", TQueryFailure::MissingTerm, 8, "a condition is missing after 'AND'"},
    {"NOT", TQueryFailure::MissingTerm, 0, "a condition is missing after 'NOT'"},
    {"AND calls<3", TQueryFailure::MissingTerm, 0, "a condition is missing at the end"},
    {"()", TQueryFailure::MissingTerm, 0, "a condition is missing after '('"},
    {"calls<3 OR OR ivan", TQueryFailure::MissingTerm, 8, "a condition is missing after 'OR'"},
    {"(calls<3", TQueryFailure::UnclosedParenthesis, 0, "the '(' here has no ')'"},
    {"((calls<3)", TQueryFailure::UnclosedParenthesis, 0, "the '(' here has no ')'"},
    {"calls<3)", TQueryFailure::UnopenedParenthesis, 7, "the ')' here has no '('"},
    {"\"abc", TQueryFailure::UnclosedQuote, 0, "the quote here has no end"},
    {"name=\"a\\\"", TQueryFailure::UnclosedQuote, 5, "the quote here has no end"},
    {"calls<abc", TQueryFailure::NotANumber, 6, "Calls: 'abc' is not a number"},
    {"calls<1.5", TQueryFailure::NotANumber, 6, "Calls: '1.5' is not a number"},
    {"security=99999999999999999999", TQueryFailure::NotANumber, 9,
     "Security: '99999999999999999999' is not a number"},
    {"protocol=telnet", TQueryFailure::NotANumber, 9, "Protocol: 'telnet' is not a number"},
    {"lastdate<2019-13-01", TQueryFailure::NotADate, 9,
     "Last date: '2019-13-01' is not a date (YYYY-MM-DD, YYYY-MM or YYYY)"},
    {"lastdate<2019-02-30", TQueryFailure::NotADate, 9,
     "Last date: '2019-02-30' is not a date (YYYY-MM-DD, YYYY-MM or YYYY)"},
    {"lastdate<19", TQueryFailure::NotADate, 9,
     "Last date: '19' is not a date (YYYY-MM-DD, YYYY-MM or YYYY)"},
    {"lastdate<0000", TQueryFailure::NotADate, 9,
     "Last date: '0000' is not a date (YYYY-MM-DD, YYYY-MM or YYYY)"},
    {"guest=maybe", TQueryFailure::NotAFlag, 6,
     "Guest: 'maybe' is none of 1, 0, yes, no, true, false, on, off"},
    {"calls:3", TQueryFailure::NotForText, 5, "Calls holds no text to look in with ':'"},
    {"guest>0", TQueryFailure::NoOrder, 5, "Guest has no order for '>'"},
    {"lastdate<\"\"", TQueryFailure::NoOrder, 8, "Last date has no order for '<'"},
};

// No user is involved: even an operator that doesn't suit the field's type has to be refused while
// parsing.
TEST(UserQueryErrors, SayWhereAndWhy)
{
    for (const TErrorCase &Case : ErrorCases) {
        try {
            (void)TUserQuery::Parse(Case.Query);
            // Unlike FAIL this doesn't leave the test, so one query that parses doesn't hide the
            // results of the rest.
            ADD_FAILURE() << "parsed: " << Case.Query;
        } catch (const EQueryError &Error) {
            EXPECT_EQ(Error.Error.Failure, Case.Failure) << Case.Query;
            EXPECT_EQ(Error.Error.Position, Case.Position) << Case.Query;
            EXPECT_EQ(Error.Error.Message(), Case.Message) << Case.Query;
        }
    }
}

TEST(UserQuery, PlainTextIsTextWithoutAnySyntax)
{
    // Quotes alone end plain text, even around a single word. A hyphen counts as syntax only at
    // the start of a word, and an exclamation mark without an equals sign is an ordinary
    // character.
    const std::pair<const char *, bool> Cases[] = {
        {"ivan petrov", true}, {" ivan ", true},  {"anna-maria", true},
        {"not", true},         {"", true},        {"ivan calls<3", false},
        {"\"ivan\"", false},   {"-ivan", false},  {"a OR b", false},
        {"a AND b", false},    {"(ivan)", false}, {"NOT a", false},
        {"a!b", true},
    };
    for (const auto &[Text, Plain] : Cases)
        EXPECT_EQ(TUserQuery::Parse(Text).IsPlainText(), Plain) << Text;
}

TEST(UserQuery, ADeepNestingIsParsedOrRefusedWithoutCrashing)
{
    // Each parenthesis is a level of the parser's recursion; a typed query never nests deeply,
    // a pasted one of thousands must not overflow the stack.
    const std::string Deep = std::string(100000, '(') + "calls<3" + std::string(100000, ')');
    try {
        // User 0 has 2 calls, so if this depth is accepted the condition inside must still hold.
        EXPECT_TRUE(TUserQuery::Parse(Deep).Matches(Users()[0]));
    } catch (const EQueryError &Error) {
        // The only refusal allowed; an error about parentheses would mean that the parser lost
        // count of the pairs.
        EXPECT_EQ(Error.Error.Failure, TQueryFailure::TooDeep);
    }
}

} // namespace
