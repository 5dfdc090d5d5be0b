// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/userquery.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "fields/setfield.h"
#include "platform/ansitext.h"
#include "platform/codepages.h"
#include "userbase/dates.h"

namespace {

using TOperator = TUserQuery::TOperator;
using TKind = TUserQuery::TKind;

enum class TToken : std::uint8_t { End, Word, Quoted, Open, Close, Operator };

// Position is a byte offset from 0 into the query, for a quoted text that of its opening quote.
// Operator has a meaning only when Kind is Operator.
struct TTok
{
    TToken Kind = TToken::End;
    std::size_t Position = 0;
    std::string Text; // a word or quoted text (UTF-8), an operator as written
    TOperator Operator = TOperator::Equal;
};

bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

// Whether the character at At ends a word: a "!" does so only as the start of "!=".
bool EndsWord(std::string_view Text, std::size_t At)
{
    const char C = Text[At];
    if (C == '!')
        return At + 1 < Text.size() && Text[At + 1] == '=';
    return IsBlank(C) || C == '"' || C == '(' || C == ')' || C == '=' || C == '<' || C == '>'
        || C == ':';
}

// Being noreturn, a call may end a switch case without a break, which Primary relies on.
[[noreturn]] void Fail(TQueryFailure Failure, std::size_t Position, std::string Word,
                       std::string Field = {}, std::string Name = {})
{
    throw EQueryError({Failure, Position, std::move(Word), std::move(Field), std::move(Name)});
}

// The tokens of a query, one ahead.
class TScanner
{
public:
    // Keeps only a view, so the query text must outlive the scanner. The first token is read here,
    // so construction can already throw, for instance on an unclosed quote.
    explicit TScanner(std::string_view Text)
        : Text_(Text)
    {
        Advance();
    }

    // The reference shows whichever token is next at the time, so Take and TakeMinus change what
    // it refers to. Copy anything needed later.
    const TTok &Peek() const { return Next_; }
    // Reading ahead can throw: an unclosed quote is reported when the token before it is taken.
    TTok Take()
    {
        TTok Taken = Next_;
        Advance();
        return Taken;
    }
    // The "-" that opens the next word, taken off it.
    void TakeMinus()
    {
        Next_.Text.erase(0, 1);
        ++Next_.Position;
    }

private:
    void Advance()
    {
        while (At_ < Text_.size() && IsBlank(Text_[At_]))
            ++At_;
        Next_ = TTok {};
        Next_.Position = At_;
        if (At_ >= Text_.size())
            return;
        const char C = Text_[At_];
        if (C == '(' || C == ')') {
            Next_.Kind = C == '(' ? TToken::Open : TToken::Close;
            Next_.Text = std::string(1, C);
            ++At_;
        } else if (C == '"') {
            Quoted();
        } else if (C == '=' || C == '<' || C == '>' || C == ':'
                   || (C == '!' && EndsWord(Text_, At_))) {
            Operator();
        } else {
            // The character at At_ is known not to end a word, since the blanks, quotes,
            // parentheses and operators were dealt with above. The loop therefore moves on by at
            // least one character and no Word from here is empty.
            Next_.Kind = TToken::Word;
            const std::size_t Start = At_;
            while (At_ < Text_.size() && !EndsWord(Text_, At_))
                ++At_;
            Next_.Text = std::string(Text_.substr(Start, At_ - Start));
        }
    }

    void Quoted()
    {
        // The separate kind keeps quoted words from being keywords: "OR" in quotes is a text to
        // look for.
        Next_.Kind = TToken::Quoted;
        for (++At_; At_ < Text_.size(); ++At_) {
            const char C = Text_[At_];
            if (C == '"') {
                ++At_;
                return;
            }
            // A backslash is dropped only before a quote or another backslash; before anything
            // else it is an ordinary character, so "a\b" keeps it.
            if (C == '\\' && At_ + 1 < Text_.size()
                && (Text_[At_ + 1] == '"' || Text_[At_ + 1] == '\\'))
                ++At_;
            Next_.Text += Text_[At_];
        }
        Fail(TQueryFailure::UnclosedQuote, Next_.Position, "\"");
    }

    void Operator()
    {
        Next_.Kind = TToken::Operator;
        const char C = Text_[At_];
        const bool WithEqual = At_ + 1 < Text_.size() && Text_[At_ + 1] == '=';
        switch (C) {
        case '=':
            Next_.Operator = TOperator::Equal;
            break;
        case ':':
            Next_.Operator = TOperator::Contains;
            break;
        case '<':
            Next_.Operator = WithEqual ? TOperator::LessEqual : TOperator::Less;
            break;
        case '>':
            Next_.Operator = WithEqual ? TOperator::GreaterEqual : TOperator::Greater;
            break;
        default: // "!="
            Next_.Operator = TOperator::NotEqual;
            break;
        }
        // Only '<', '>' and '!' join with a following '='. In 'a==b' the second '=' is an operator
        // token of its own, which Primary then reports as a missing value.
        const std::size_t Length = WithEqual && C != '=' && C != ':' ? 2 : 1;
        Next_.Text = std::string(Text_.substr(At_, Length));
        At_ += Length;
    }

    std::string_view Text_;
    std::size_t At_ = 0;
    TTok Next_;
};

// The comparison is exact, so keywords count only in capitals; 'or' is an ordinary word.
bool IsKeyword(const TTok &Token, std::string_view Keyword)
{
    return Token.Kind == TToken::Word && Token.Text == Keyword;
}

// The whole word must be one number. The plus sign is skipped only when something other than a
// minus follows, so '+5' is 5 while '+' and '+-5' are refused. 64 bits leave room for numbers that
// no 32-bit field can hold; they simply compare as larger or smaller.
std::optional<std::int64_t> Integer(std::string_view Word)
{
    const char *Begin = Word.data();
    const char *End = Begin + Word.size();
    if (Begin != End && *Begin == '+' && End - Begin > 1 && Begin[1] != '-')
        ++Begin;
    std::int64_t Value = 0;
    const auto [Stop, Error] = std::from_chars(Begin, End, Value);
    if (Begin == End || Error != std::errc() || Stop != End)
        return std::nullopt;
    return Value;
}

bool Digits(std::string_view Word)
{
    return !Word.empty()
        && std::all_of(Word.begin(), Word.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// The first and last day (whole day numbers) of YYYY, YYYY-MM or YYYY-MM-DD.
std::optional<std::pair<std::int64_t, std::int64_t>> DayRange(std::string_view Word)
{
    // A full date is a range of one day, so HoldsCondition can treat days, months and years alike.
    if (Word.size() == 10) {
        if (const auto Day = IsoDay(Word))
            return std::pair {std::int64_t(*Day), std::int64_t(*Day)};
        return std::nullopt;
    }
    int Year = 0;
    int Month = 0;
    if (Word.size() == 4 && Digits(Word)) {
        std::from_chars(Word.data(), Word.data() + 4, Year);
    } else if (Word.size() == 7 && Word[4] == '-' && Digits(Word.substr(0, 4))
               && Digits(Word.substr(5))) {
        std::from_chars(Word.data(), Word.data() + 4, Year);
        std::from_chars(Word.data() + 5, Word.data() + 7, Month);
    } else {
        return std::nullopt;
    }
    // Month 0 stands for a whole year, so it is an error only where a month was written. Checking
    // here keeps an impossible month or year away from EncodeDate.
    if (Year < 1 || Month > 12 || (Word.size() == 7 && Month < 1))
        return std::nullopt;
    const int FirstMonth = Month ? Month : 1;
    const int LastMonth = Month ? Month : 12;
    // The end of the range is found from the start of the next month, which takes care of month
    // lengths and leap years: '2024-02' runs from 2024-02-01 to the day before 2024-03-01, the
    // 29th. Year 9999 has no next year to encode, so one is added to its last day instead.
    const TDateTime First = EncodeDate(Year, FirstMonth, 1);
    // The day before the first of the next month.
    const TDateTime After = LastMonth == 12
        ? (Year == 9999 ? EncodeDate(9999, 12, 31) + 1 : EncodeDate(Year + 1, 1, 1))
        : EncodeDate(Year, LastMonth + 1, 1);
    return std::pair {std::int64_t(First), std::int64_t(After) - 1};
}

// The operators that need a larger and a smaller value. Condition refuses them for flags and for
// an empty date, and HoldsCondition uses them to choose how texts are compared.
bool IsOrder(TOperator Operator)
{
    return Operator != TOperator::Equal && Operator != TOperator::NotEqual
        && Operator != TOperator::Contains;
}

// Queries are UTF-8 while records hold ANSI. Every text a node keeps goes through here, because
// matching compares it with upper-cased ANSI fields.
std::string UpperAnsi(std::string_view Utf8)
{
    return AnsiUpperCase(Utf8ToAnsi(Utf8));
}

} // namespace

// Messages that say 'here' name no place themselves; they depend on the position that EQueryError
// appends.
std::string TQueryError::Message() const
{
    const std::string Quoted = "'" + Word + "'";
    switch (Failure) {
    case TQueryFailure::UnknownField:
        return "no field named " + Quoted;
    case TQueryFailure::MissingValue:
        return "a value is missing after " + Quoted;
    case TQueryFailure::MissingField:
        return "a field name is missing before " + Quoted;
    case TQueryFailure::MissingTerm:
        return Word.empty() ? "a condition is missing at the end"
                            : "a condition is missing after " + Quoted;
    case TQueryFailure::UnclosedParenthesis:
        return "the '(' here has no ')'";
    case TQueryFailure::UnopenedParenthesis:
        return "the ')' here has no '('";
    case TQueryFailure::UnclosedQuote:
        return "the quote here has no end";
    case TQueryFailure::NotANumber:
        return Field + ": " + Quoted + " is not a number";
    case TQueryFailure::NotADate:
        return Field + ": " + Quoted + " is not a date (YYYY-MM-DD, YYYY-MM or YYYY)";
    case TQueryFailure::NotAFlag:
        return Field + ": " + Quoted + " is none of 1, 0, yes, no, true, false, on, off";
    case TQueryFailure::NotForText:
        return Field + " holds no text to look in with ':'";
    case TQueryFailure::NoOrder:
        return Field + " has no order for " + Quoted;
    case TQueryFailure::TooDeep:
        return "conditions nest too deeply here";
    }
    return {};
}

// The base class is initialised before Error, so Message() reads Why before it is moved away. The
// position is counted from 1 in the message and from 0 in Error.
EQueryError::EQueryError(TQueryError Why)
    : std::runtime_error(Why.Message() + " (at " + std::to_string(Why.Position + 1) + ")")
    , Error(std::move(Why))
{ }

// A recursive descent in which Or calls And, And calls Unary and Unary calls Primary, so NOT binds
// tightest and OR loosest: 'a b OR NOT c' becomes Or(And(a, b), Not(c)). Nodes are added after
// their terms, which puts the root last in Nodes_, where Matches expects it. Whatever goes beyond
// bare words clears Plain_.
class TUserQuery::TParser
{
public:
    TParser(TUserQuery &Query, std::string_view Text)
        : Query_(Query)
        , Scanner_(Text)
    { }

    void Run()
    {
        // An empty or blank query still adds a node, so Nodes_ has a last element for Parse and
        // Matches.
        if (Scanner_.Peek().Kind == TToken::End) {
            Query_.Nodes_.push_back({});
            return;
        }
        Or();
        // Or returns only at the end or at a ')', and one met at this level was never opened.
        if (Scanner_.Peek().Kind == TToken::Close)
            Fail(TQueryFailure::UnopenedParenthesis, Scanner_.Peek().Position, ")");
    }

private:
    // Nodes refer to each other by index because a growing vector moves its elements.
    std::int32_t Add(TNode Node)
    {
        Query_.Nodes_.push_back(std::move(Node));
        return static_cast<std::int32_t>(Query_.Nodes_.size()) - 1;
    }

    // One node for a run of terms: a long run of ANDs or ORs is no deeper than a short one.
    std::int32_t Join(TKind Kind, std::vector<std::int32_t> Terms)
    {
        // A single term needs no And or Or around it and is passed on as it is. A Not always has a
        // single term and must keep its node, or the negation would be lost.
        if (Terms.size() == 1 && Kind != TKind::Not)
            return Terms.front();
        TNode Node;
        Node.Kind = Kind;
        Node.Terms = std::move(Terms);
        return Add(std::move(Node));
    }

    // One level deeper, for a parenthesis or a NOT at Position.
    void Deeper(std::size_t Position)
    {
        // Bounds the recursion of the parser and, through the tree, that of Holds. Unary and
        // Primary each lower Depth_ again after their inner term; on a failure the exception ends
        // the whole parse, so nothing has to be undone.
        if (++Depth_ > MaxDepth)
            Fail(TQueryFailure::TooDeep, Position, {});
    }

    // Whether a term can start at the next token; else MissingTerm about After.
    void NeedTerm(const TTok &After)
    {
        const TTok &Next = Scanner_.Peek();
        if (Next.Kind == TToken::End || Next.Kind == TToken::Close || IsKeyword(Next, "OR")
            || IsKeyword(Next, "AND"))
            Fail(TQueryFailure::MissingTerm, After.Position, After.Text);
    }

    std::int32_t Or()
    {
        std::vector<std::int32_t> Terms {And()};
        while (IsKeyword(Scanner_.Peek(), "OR")) {
            Query_.Plain_ = false;
            // Taken as a copy, because NeedTerm looks at the token after it and reports the
            // keyword's own position: in 'a OR' the error points at OR.
            const TTok Keyword = Scanner_.Take();
            NeedTerm(Keyword);
            Terms.push_back(And());
        }
        return Join(TKind::Or, std::move(Terms));
    }

    std::int32_t And()
    {
        // Met only at the start of the query, since after a keyword or a '(' NeedTerm has already
        // refused these words.
        if (IsKeyword(Scanner_.Peek(), "AND") || IsKeyword(Scanner_.Peek(), "OR"))
            Fail(TQueryFailure::MissingTerm, Scanner_.Peek().Position, {});
        std::vector<std::int32_t> Terms {Unary()};
        // Terms that merely stand side by side are joined as if AND were between them. 'a b' and
        // 'a AND b' build the same node, but only the second clears Plain_.
        for (;;) {
            const TTok &Next = Scanner_.Peek();
            if (Next.Kind == TToken::End || Next.Kind == TToken::Close || IsKeyword(Next, "OR"))
                return Join(TKind::And, std::move(Terms));
            if (IsKeyword(Next, "AND")) {
                Query_.Plain_ = false;
                const TTok Keyword = Scanner_.Take();
                NeedTerm(Keyword);
            }
            Terms.push_back(Unary());
        }
    }

    // A negation covers just the next term: 'NOT a b' is And(Not(a), b). As it calls itself, '--a'
    // is negated twice.
    std::int32_t Unary()
    {
        const TTok &Next = Scanner_.Peek();
        // A lone '-' is not a negation but a text to look for.
        const bool Minus = Next.Kind == TToken::Word && Next.Text.size() > 1 && Next.Text[0] == '-';
        if (!IsKeyword(Next, "NOT") && !Minus)
            return Primary();
        Query_.Plain_ = false;
        Deeper(Next.Position);
        TTok Sign;
        if (Minus) {
            Sign.Position = Next.Position;
            Sign.Text = "-";
            // The rest of the word stays in place as the next token, so '-name:ann' negates the
            // whole condition and not only the word 'name'. No NeedTerm is called for here, as at
            // least one character is left.
            Scanner_.TakeMinus();
        } else {
            Sign = Scanner_.Take();
            NeedTerm(Sign);
        }
        const std::int32_t Term = Unary();
        --Depth_;
        return Join(TKind::Not, {Term});
    }

    std::int32_t Primary()
    {
        const TTok &Next = Scanner_.Peek();
        switch (Next.Kind) {
        case TToken::End:
        case TToken::Close:
            Fail(TQueryFailure::MissingTerm, Next.Position, {});
        case TToken::Operator:
            Fail(TQueryFailure::MissingField, Next.Position, Next.Text);
        case TToken::Open: {
            Query_.Plain_ = false;
            const TTok Open = Scanner_.Take();
            Deeper(Open.Position);
            // Makes '()' an error about the '(' instead of an empty group.
            NeedTerm(Open);
            const std::int32_t Inside = Or();
            // The inner Or stops only at a ')' or at the end of the query, so anything else here
            // means the end, and the opening '(' is reported.
            if (Scanner_.Peek().Kind != TToken::Close)
                Fail(TQueryFailure::UnclosedParenthesis, Open.Position, "(");
            Scanner_.Take();
            --Depth_;
            return Inside;
        }
        case TToken::Word:
        case TToken::Quoted:
            break;
        }
        // Whether this is a text or a field name shows only in the token after it, so it is taken
        // as a copy before looking further.
        TTok Term = Scanner_.Take();
        if (Term.Kind == TToken::Quoted)
            Query_.Plain_ = false;
        // With no operator behind it, the word is looked for in the user's text fields.
        if (Scanner_.Peek().Kind != TToken::Operator) {
            TNode Node;
            Node.Kind = TKind::Text;
            Node.Text = UpperAnsi(Term.Text);
            return Add(std::move(Node));
        }
        Query_.Plain_ = false;
        const TTok Operator = Scanner_.Take();
        const TTok &Value = Scanner_.Peek();
        // Keywords are not excluded here, so in 'name:AND' the word AND is the value.
        if (Value.Kind != TToken::Word && Value.Kind != TToken::Quoted)
            Fail(TQueryFailure::MissingValue, Operator.Position, Operator.Text);
        return Add(Condition(Term, Operator, Scanner_.Take()));
    }

    TNode Condition(const TTok &Name, const TTok &Operator, const TTok &Value)
    {
        TNode Node;
        Node.Kind = TKind::Condition;
        Node.Operator = Operator.Operator;
        // The node keeps this pointer for matching, so the field's description must outlive the
        // query.
        Node.Field = FindRecordField(Name.Text);
        if (!Node.Field)
            Fail(TQueryFailure::UnknownField, Name.Position, Name.Text);
        const TRecordField &Field = *Node.Field;
        const std::string Title(FieldEnglishTitle(Field));
        if (Field.Type != TValueType::Text && Node.Operator == TOperator::Contains)
            Fail(TQueryFailure::NotForText, Operator.Position, Operator.Text, Title, Name.Text);
        switch (Field.Type) {
        case TValueType::Text:
            Node.Text = UpperAnsi(Value.Text);
            break;
        case TValueType::Integer: {
            // A number is tried first, then the names of the field's items, where a match gives
            // the item's position: the second item is 1. The names are compared in upper-cased
            // ANSI, so letter case does not matter.
            auto Number = Integer(Value.Text);
            for (std::size_t I = 0; !Number && I < Field.Items.size(); ++I)
                if (UpperAnsi(Field.Items[I]) == UpperAnsi(Value.Text))
                    Number = static_cast<std::int64_t>(I);
            if (!Number)
                Fail(TQueryFailure::NotANumber, Value.Position, Value.Text, Title, Name.Text);
            Node.First = *Number;
            break;
        }
        case TValueType::Flag: {
            // ':' was refused above for everything but text, so a flag is left with '=' and '!='.
            if (IsOrder(Node.Operator))
                Fail(TQueryFailure::NoOrder, Operator.Position, Operator.Text, Title, Name.Text);
            try {
                // Uses the same words for yes and no as setting a field does. The error is turned
                // into one that carries the place in the query.
                Node.First = std::get<bool>(FieldValueFromText(Field, Value.Text)) ? 1 : 0;
            } catch (const ESetFieldError &) {
                Fail(TQueryFailure::NotAFlag, Value.Position, Value.Text, Title, Name.Text);
            }
            break;
        }
        case TValueType::Date: {
            // Only a quoted value can be empty, so '=""' asks for records without a date and
            // '!=""' for those with one. There is no day to be before or after, hence no order.
            if (Value.Text.empty()) {
                if (IsOrder(Node.Operator))
                    Fail(TQueryFailure::NoOrder, Operator.Position, Operator.Text, Title,
                         Name.Text);
                Node.NoDate = true;
                break;
            }
            const auto Range = DayRange(Value.Text);
            if (!Range)
                Fail(TQueryFailure::NotADate, Value.Position, Value.Text, Title, Name.Text);
            // Both ends are kept because the operators use different ones: '<' and '>=' look at
            // the first day, '<=' and '>' at the last.
            Node.First = Range->first;
            Node.Last = Range->second;
            break;
        }
        }
        return Node;
    }

    TUserQuery &Query_;
    TScanner Scanner_;
    int Depth_ = 0;
};

TUserQuery TUserQuery::Parse(std::string_view Text)
{
    TUserQuery Query;
    TParser(Query, Text).Run();
    // 'john smith' was parsed into two terms, but the tree is dropped for one text, so the words
    // must stand together in that order. 'john AND smith' keeps its tree and finds them in any
    // place and order.
    if (Query.Plain_ && Query.Nodes_.back().Kind != TKind::All) {
        // Plain words are one text, spaces and all, as the filter always looked for them.
        Query.Nodes_.assign(1, TNode {});
        Query.Nodes_.front().Kind = TKind::Text;
        Query.Nodes_.front().Text = UpperAnsi(Text);
    }
    return Query;
}

bool TUserQuery::Matches(const TUserRecord &Record) const
{
    // The root is the node added last.
    return Holds(static_cast<std::int32_t>(Nodes_.size()) - 1, Record);
}

namespace {

// The index is made unsigned first, because a plain char above 127 may be negative and would point
// before the table.
std::string Upper(std::string_view Text, const unsigned char *Table)
{
    std::string Out(Text.size(), '\0');
    for (std::size_t I = 0; I < Text.size(); ++I)
        Out[I] = static_cast<char>(Table[static_cast<unsigned char>(Text[I])]);
    return Out;
}

// Contains counts as Equal here; for texts HoldsCondition deals with it before calling.
template<class T> bool Compare(TOperator Operator, const T &A, const T &B)
{
    switch (Operator) {
    case TOperator::Equal:
    case TOperator::Contains:
        return A == B;
    case TOperator::NotEqual:
        return A != B;
    case TOperator::Less:
        return A < B;
    case TOperator::LessEqual:
        return A <= B;
    case TOperator::Greater:
        return A > B;
    case TOperator::GreaterEqual:
        return A >= B;
    }
    return false;
}

} // namespace

// Follows the tree by index and stops at the first term that settles an And or an Or. A node's
// terms were added before it, so their indices are smaller and the recursion ends.
bool TUserQuery::Holds(std::int32_t Node, const TUserRecord &Record) const
{
    const TNode &N = Nodes_[static_cast<std::size_t>(Node)];
    switch (N.Kind) {
    case TKind::All:
        return true;
    case TKind::And:
        return std::all_of(N.Terms.begin(), N.Terms.end(),
                           [&](std::int32_t Term) { return Holds(Term, Record); });
    case TKind::Or:
        return std::any_of(N.Terms.begin(), N.Terms.end(),
                           [&](std::int32_t Term) { return Holds(Term, Record); });
    case TKind::Not:
        return !Holds(N.Terms.front(), Record);
    // Each field is searched on its own, so no match runs from one into the next. The query '""'
    // has an empty text, which is found in every record.
    case TKind::Text: {
        const unsigned char *Table = AnsiUpperTable();
        const std::string_view Fields[] = {Record.Name.View(), Record.Alias.View(),
                                           Record.Location.View(), Record.Organization.View()};
        return std::ranges::any_of(Fields, [&](std::string_view Field) {
            return Upper(Field, Table).find(N.Text) != std::string::npos;
        });
    }
    case TKind::Condition:
        return HoldsCondition(N, Record);
    }
    return false;
}

bool TUserQuery::HoldsCondition(const TNode &N, const TUserRecord &Record) const
{
    const TRecordField &Field = *N.Field;
    switch (Field.Type) {
    case TValueType::Text: {
        const std::string Text = Upper(FieldText(Record, Field), AnsiUpperTable());
        if (N.Operator == TOperator::Contains)
            return Text.find(N.Text) != std::string::npos;
        // Equality compares the upper-cased bytes, while the order comes from AnsiCompareText,
        // whose sign is compared with 0.
        if (!IsOrder(N.Operator))
            return Compare(N.Operator, Text, N.Text);
        return Compare(N.Operator, AnsiCompareText(Text, N.Text), 0);
    }
    case TValueType::Integer: {
        std::int64_t Value = FieldNumber(Record, Field);
        // Compares the whole minutes that LoadFieldValue shows, so a stored 3659 is equal to 60.
        // Widening to 64 bits lets it meet any number Integer accepted.
        if (Field.Rule == TFieldRule::Minutes)
            Value /= 60;
        return Compare(N.Operator, Value, N.First);
    }
    case TValueType::Flag:
        // Every stored value other than 0 counts as 1, to match the 0 or 1 that Condition keeps.
        return Compare(N.Operator, std::int64_t {FieldNumber(Record, Field) != 0}, N.First);
    case TValueType::Date: {
        const std::int32_t Stored = FieldNumber(Record, Field);
        // Stays empty when the stored number is 364 or less or cannot be converted, which then
        // counts as no date. The floor drops a time of day, leaving a whole day number as in
        // DayRange.
        std::optional<std::int64_t> Day;
        if (Stored > 364) {
            try {
                Day = static_cast<std::int64_t>(std::floor(StoredToDate(Stored)));
            } catch (const std::exception &) { }
        }
        // '=' holds when there is no day and '!=' when there is one: with a day present, '!='
        // compares false with false and gives true.
        if (N.NoDate)
            return (N.Operator == TOperator::Equal) == !Day;
        // A record without a day differs from any date asked for, but is neither before nor after
        // it.
        if (!Day)
            return N.Operator == TOperator::NotEqual;
        // The range is treated as one block. For '2024-02', '<' means before the 1st of February,
        // '<=' up to the 29th, '>' from the 1st of March and '>=' from the 1st of February.
        switch (N.Operator) {
        case TOperator::Equal:
        case TOperator::Contains:
            return *Day >= N.First && *Day <= N.Last;
        case TOperator::NotEqual:
            return *Day < N.First || *Day > N.Last;
        case TOperator::Less:
            return *Day < N.First;
        case TOperator::LessEqual:
            return *Day <= N.Last;
        case TOperator::Greater:
            return *Day > N.Last;
        case TOperator::GreaterEqual:
            return *Day >= N.First;
        }
        return false;
    }
    }
    return false;
}
