// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fields/recordfields.h"
#include "userbase/userrecord.h"

// Conditions over the fields of users, as the filter field and nurvel-users --where take them:
//
//   query     := or-expr
//   or-expr   := and-expr { "OR" and-expr }
//   and-expr  := unary { ["AND"] unary }            two terms side by side: both hold
//   unary     := ("NOT" | "-") unary | primary
//   primary   := "(" or-expr ")" | condition | text
//   condition := name operator value                 calls<3   "last date"<2019-01-01
//   operator  := "=" | "!=" | "<" | "<=" | ">" | ">=" | ":"
//   name, value, text := word | "quoted text"
//
// Inside quotes \" stands for a quote and \\ for a backslash.
// A word is a run of characters other than blanks, quotes, parentheses and = ! < > :. A
// name is any name of FindRecordField. A text alone is looked for, in any letter case, in
// Name, Alias, Location and Organization; a query of plain words only is one such text,
// spaces included. Texts compare without regard to letter case, ":"
// looks for the value anywhere in the field, < and > in the sort's alphabetical order.
// Numbers are decimal, as the edit dialogs show them (times in minutes); Protocol and
// Emulation take their items' names too, flags 1, 0, yes, no, true, false, on, off. Dates are
// YYYY-MM-DD, YYYY-MM or YYYY, the last two standing for all their days ("last date"<2019:
// before 2019, "last date"=2019-05: in May 2019); "" is no date. AND, OR and NOT are keywords
// only in capitals; quoted, they are texts.

enum class TQueryFailure : std::uint8_t {
    UnknownField, // Word names no field
    MissingValue, // nothing after the operator Word
    MissingField, // an operator Word with no name before it
    MissingTerm, // the query, a parenthesis, AND, OR or NOT ends without a term
    UnclosedParenthesis, // "(" without ")"
    UnopenedParenthesis, // ")" without "("
    UnclosedQuote, // a quote without its end
    NotANumber, // Word in the number field Field
    NotADate, // Word in the date field Field
    NotAFlag, // Word in the flag field Field
    NotForText, // the operator ":" on the field Field, which holds no text
    NoOrder, // an order (< <= > >=) for the flag Field or with "" for the date Field
    TooDeep, // more than MaxDepth parentheses and NOTs inside each other
};

struct TQueryError
{
    TQueryFailure Failure;
    std::size_t Position; // byte offset in the query text
    std::string Word; // UTF-8: the word or operator it is about
    std::string Field; // the field's title, where one is concerned
    std::string Name; // UTF-8: the field's name as the query spells it
    // In English, for the command line.
    std::string Message() const;
};

class EQueryError : public std::runtime_error
{
public:
    explicit EQueryError(TQueryError Why);
    TQueryError Error;
};

class TUserQuery
{
public:
    // How deep parentheses and NOTs may nest: far beyond any query typed, and a bound on the
    // parser's and the matching's recursion for any text pasted.
    static constexpr int MaxDepth = 64;

    // Parses Text (UTF-8); EQueryError when it does not follow the grammar. An empty text (or
    // one of blanks) matches every user.
    static TUserQuery Parse(std::string_view Text);

    bool Matches(const TUserRecord &Record) const;
    // Whether the text is plain words and nothing else: no condition, keyword, quote,
    // parenthesis or "-". Such a text is what the filter always took, and it matches as it
    // did: the whole text as it stands, spaces included, in one of the four fields.
    bool IsPlainText() const { return Plain_; }

    // The nodes, in the order they were parsed; the root is the last one.
    enum class TKind : std::uint8_t { All, And, Or, Not, Text, Condition };
    enum class TOperator : std::uint8_t {
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        Contains
    };

private:
    struct TNode
    {
        TKind Kind = TKind::All;
        std::vector<std::int32_t> Terms; // And, Or: two or more; Not: one
        const TRecordField *Field = nullptr; // Condition
        TOperator Operator = TOperator::Equal;
        std::string Text; // Text and text conditions: ANSI, upper-cased
        bool NoDate = false; // a date condition against ""
        std::int64_t First = 0; // numbers, flags; the first day of a date's range
        std::int64_t Last = 0; // the last day of a date's range
    };
    class TParser;

    bool Holds(std::int32_t Node, const TUserRecord &Record) const;
    bool HoldsCondition(const TNode &Node, const TUserRecord &Record) const;

    std::vector<TNode> Nodes_;
    bool Plain_ = true;
};
