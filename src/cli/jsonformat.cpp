// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The list as JSON: texts as strings, integers as numbers, dates as "YYYY-MM-DD" (null
// without a calendar day). Bytes that are no UTF-8 come out as U+FFFD.
#include <cstdint>
#include <vector>

#include "cli/output.h"
#include "cli/userlisting.h"

namespace {

// Writes a user listing as a JSON array or as one object a line. Both formatters build one
// TJsonColumns, walk Listing.Order and let AppendUser add each user's members to the output
// buffer, which may spill after each user. Text goes into the buffer raw and is then rewritten in
// place by EscapeFrom, which relies on SequenceLength for bytes beyond ASCII. The keys are escaped
// once, before the first row, and copied into each object.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence at Text[I], 0 when none starts there.
std::size_t SequenceLength(std::string_view Text, std::size_t I)
{
    const auto Byte = [&](std::size_t K) { return static_cast<unsigned char>(Text[K]); };
    const unsigned char Lead = Byte(I);
    std::size_t Length = 0;
    // The bounds of the second byte.
    unsigned char Low = 0x80;
    // Only the second byte ever gets narrower bounds than 80 to BF; they shut out overlong forms,
    // surrogates and values above U+10FFFF.
    unsigned char High = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
    if (Lead >= 0xC2 && Lead <= 0xDF)
        Length = 2;
    else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        Low = Lead == 0xE0 ? 0xA0 : 0x80;
        // ED followed by A0 or more would encode the surrogates U+D800 to U+DFFF.
        High = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        Low = Lead == 0xF0 ? 0x90 : 0x80;
        // F4 8F BF BF is U+10FFFF, the last code point.
        High = Lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // The size test has to come first: it keeps Byte(I + 1) and the loop below inside Text when a
    // sequence is cut off at the end.
    if (I + Length > Text.size() || Byte(I + 1) < Low || Byte(I + 1) > High)
        return 0;
    for (std::size_t K = I + 2; K < I + Length; ++K)
        if (Byte(K) < 0x80 || Byte(K) > 0xBF)
            return 0;
    return Length;
}

// Escapes the UTF-8 appended to Out from Start on as the inside of a JSON string.
void EscapeFrom(std::string &Out, std::size_t Start)
{
    // Text views Out's own buffer, so Out must not change until Escaped is complete.
    const std::string_view Text = std::string_view(Out).substr(Start);
    bool Plain = true;
    for (const char C : Text) {
        const auto Byte = static_cast<unsigned char>(C);
        if (Byte < 0x20 || Byte >= 0x80 || C == '"' || C == '\\') {
            Plain = false;
            break;
        }
    }
    if (Plain)
        return;
    std::string Escaped;
    for (std::size_t I = 0; I < Text.size();) {
        const auto Byte = static_cast<unsigned char>(Text[I]);
        if (Byte >= 0x80) {
            const std::size_t Length = SequenceLength(Text, I);
            Escaped += Length == 0 ? Replacement : Text.substr(I, Length);
            // A bad byte moves on by one only, so the next byte gets its own chance: E2 82 41
            // gives U+FFFD twice and then "A".
            I += Length == 0 ? 1 : Length;
            continue;
        }
        ++I;
        switch (Byte) {
        case '"':
            Escaped += "\\\"";
            break;
        case '\\':
            Escaped += "\\\\";
            break;
        case '\b':
            Escaped += "\\b";
            break;
        case '\f':
            Escaped += "\\f";
            break;
        case '\n':
            Escaped += "\\n";
            break;
        case '\r':
            Escaped += "\\r";
            break;
        case '\t':
            Escaped += "\\t";
            break;
        default:
            if (Byte < 0x20) {
                constexpr char Hex[] = "0123456789abcdef";
                Escaped += "\\u00";
                Escaped += Hex[Byte >> 4];
                Escaped += Hex[Byte & 15];
            } else {
                Escaped += static_cast<char>(Byte);
            }
        }
    }
    Out.resize(Start);
    Out += Escaped;
}

} // namespace

void AppendJsonString(std::string &Out, std::string_view Text)
{
    Out += '"';
    // Start is taken after the opening quote, so that EscapeFrom does not escape the quote itself.
    const std::size_t Start = Out.size();
    Out += Text;
    EscapeFrom(Out, Start);
    Out += '"';
}

namespace {

// What every user's object needs: the columns' sources and keys, made once.
struct TJsonColumns
{
    explicit TJsonColumns(const TUserListing &Listing)
    {
        for (const TListColumn &Column : Listing.Columns) {
            // Sources and Keys grow together: index C means the same column in both.
            Sources.push_back(CellSourceOf(*Column.Entry));
            std::string Key;
            AppendJsonString(Key, Column.Header);
            Keys.push_back(std::move(Key));
        }
    }
    std::vector<TCellSource> Sources;
    std::vector<std::string> Keys; // quoted and escaped
    TUtf8Table Utf8;
    TIsoDates Dates;
};

// One user as an object: on one line for Lines, else a member a line, indented as in an array.
void AppendUser(std::string &Out, TJsonColumns &Columns, const TUserRecord &Record, bool Lines)
{
    if (Columns.Sources.empty()) {
        Out += "{}";
        return;
    }
    Out += '{';
    for (std::size_t C = 0; C < Columns.Sources.size(); ++C) {
        const TCellSource &Source = Columns.Sources[C];
        Out += C > 0 ? (Lines ? "," : ",\n    ") : (Lines ? "" : "\n    ");
        Out += Columns.Keys[C];
        Out += Lines ? ":" : ": ";
        const TFieldEntry &Entry = *Source.Entry;
        switch (Entry.Kind) {
        case fkText: {
            Out += '"';
            const std::size_t Start = Out.size();
            // The cell's flags spare the second pass: EscapeFrom runs only when the JsonEscape bit
            // is set.
            if (AppendCellText(Out, Record, Source, Columns.Utf8) & TUtf8Table::JsonEscape)
                EscapeFrom(Out, Start);
            Out += '"';
            break;
        }
        case fkInteger:
            AppendCellText(Out, Record, Source, Columns.Utf8);
            break;
        case fkDate: {
            Out += '"';
            // Without a calendar day the opening quote is taken back, giving null and not "null".
            // This needs Append to leave Out as it was when it returns false.
            if (!Columns.Dates.Append(Out, FieldInteger(Record, Entry))) {
                Out.pop_back();
                Out += "null";
            } else {
                Out += '"';
            }
            break;
        }
        }
    }
    Out += Lines ? "}" : "\n  }";
}

} // namespace

void FormatAsJson(const TUserListing &Listing, TOutput &Out)
{
    TJsonColumns Columns(Listing);
    std::string &Text = Out.Text();
    if (Listing.Order.empty()) {
        Text += "[]\n";
        return;
    }
    Text += "[\n";
    for (std::size_t R = 0; R < Listing.Order.size(); ++R) {
        // The separator goes before each user but the first, so no comma trails the last one.
        Text += R > 0 ? ",\n  " : "  ";
        AppendUser(Text, Columns, *Listing.Users->Get(Listing.Order[R]), false);
        Out.Spill();
    }
    Text += "\n]\n";
}

void FormatAsJsonLines(const TUserListing &Listing, TOutput &Out)
{
    TJsonColumns Columns(Listing);
    std::string &Text = Out.Text();
    // An empty order writes nothing at all here, where FormatAsJson writes an empty array.
    for (const std::int16_t Index : Listing.Order) {
        AppendUser(Text, Columns, *Listing.Users->Get(Index), true);
        Text += '\n';
        Out.Spill();
    }
}
