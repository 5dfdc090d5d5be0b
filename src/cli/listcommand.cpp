// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// list: the users as the grid shows them, in its order and with its columns.
#include <algorithm>
#include <numeric>

#include "cli/basechange.h"
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/fieldnames.h"
#include "cli/output.h"
#include "cli/programsetup.h"
#include "cli/userlisting.h"
#include "fields/fieldcompare.h"
#include "fields/options.h"

namespace {

// Carries out the list command: it checks the options, loads the base, orders and filters its
// users and hands the result to one of four formatters. Field words from --fields and --sort are
// turned into catalogue entries by FieldNamed, which throws a usage error with the nearest name
// when there is one. ChosenColumns and ChosenSort fall back on the global Options, so these must
// be loaded before RunList is called. RunList gathers it all in a TUserListing, whose Order holds
// indices into the loaded users.
const TFieldEntry &FieldNamed(const std::string &Word, const char *Option)
{
    const int Id = FindCatalogueField(Word);
    if (Id < 0) {
        const std::string Near = NearestFieldName(Word);
        throw EUsageError(std::string(Option) + ": no field named '" + Word + "'"
                          + (Near.empty() ? std::string() : "; did you mean '" + Near + "'?"));
    }
    return FieldCatalogue.Entry(Id);
}

// Strips blanks and tabs from both ends; a word of nothing else comes back empty.
std::string Trimmed(const std::string &Word)
{
    const std::size_t First = Word.find_first_not_of(" \t");
    if (First == std::string::npos)
        return {};
    return Word.substr(First, Word.find_last_not_of(" \t") - First + 1);
}

// The columns named by --fields, else the options' display fields. A field named twice is
// shown once, as the options file's reader does.
std::vector<TListColumn> ChosenColumns(const TCommandLine &Line)
{
    std::vector<TListColumn> Columns;
    const auto Fields = Line.Value("fields");
    if (!Fields) {
        // Display fields without a catalogue entry are left out, since a column needs one as the
        // source of its cells.
        for (const TDisplayField &Field : Options.DisplayFields)
            if (Field.Entry)
                Columns.push_back({Field.Text, Field.Entry});
        return Columns;
    }
    std::size_t Start = 0;
    for (;;) {
        const std::size_t Comma = Fields->find(',', Start);
        // For "Name, Calls" the first comma is at 4 and gives "Name"; Start becomes 5 and the
        // rest, " Calls", is trimmed. Without a further comma the count is huge, and substr cuts
        // it to the end of the string. An empty word between two commas is looked up like any
        // other, not skipped.
        const std::string Word = Trimmed(Fields->substr(Start, Comma - Start));
        const TFieldEntry &Entry = FieldNamed(Word, "--fields");
        // Compared by entry, not by spelling: "Calls,calls" gives one column, headed "Calls" as it
        // was typed first.
        const bool Repeated = std::any_of(Columns.begin(), Columns.end(),
                                          [&](const TListColumn &C) { return C.Entry == &Entry; });
        if (!Repeated)
            Columns.push_back({Word, &Entry});
        if (Comma == std::string::npos)
            break;
        Start = Comma + 1;
    }
    return Columns;
}

// A null Field means that the users stay in the file's order; Ascending then has no effect.
struct TSortChoice
{
    const TFieldEntry *Field = nullptr;
    bool Ascending = true;
};

// --sort and --desc, else the options' sort field and direction.
TSortChoice ChosenSort(const TCommandLine &Line)
{
    TSortChoice Sort;
    // A given --sort replaces the options' direction along with their field: it sorts ascending
    // unless --desc is there too.
    if (const auto Word = Line.Value("sort")) {
        if (Trimmed(*Word) != "none")
            Sort.Field = &FieldNamed(*Word, "--sort");
    } else {
        Sort.Field = Options.SortField();
        Sort.Ascending = Options.SortDirection == 1;
    }
    if (Line.Flag("desc")) {
        // Reached with --sort none, and also without --sort when the options name no sort field.
        if (!Sort.Field)
            throw EUsageError("--desc needs a sort field");
        Sort.Ascending = false;
    }
    return Sort;
}

// Options and the filter expression are dealt with before the base is opened, so a usage error
// costs no reading of standard input.
int RunList(const TCommandLine &Line, TOutput &Out)
{
    const std::string Format = Line.Value("format").value_or("text");
    if (Format != "text" && Format != "csv" && Format != "json" && Format != "jsonl")
        throw EUsageError("--format: text, csv, json or jsonl, not '" + Format + "'");
    if (Line.Flag("lf") && Format != "csv")
        throw EUsageError("--lf goes with --format csv");
    TUserListing Listing;
    Listing.Columns = ChosenColumns(Line);
    const TSortChoice Sort = ChosenSort(Line);
    Listing.NoneForEmpty = Options.ExchangeEmptyWithNone;
    const std::optional<TUserQuery> Where
        = Line.Value("where") ? std::optional(WhereQuery(Line)) : std::nullopt;
    Listing.CsvLf = Line.Flag("lf");

    const TInputFile Base(Line.Operands[0], MostBaseBytes);
    const auto Users = LoadUserBase(Base);
    // Listing only borrows the users: Users must live until the formatter has returned.
    Listing.Users = Users.get();
    // The grid's own sort: the same quicksort over RowOrder, so equal keys come out alike.
    Users->RowOrder.resize(static_cast<std::size_t>(Users->Count()));
    // The order starts as 0, 1, 2 and so on, the file's own order, which stays when no sort field
    // is chosen. Each index has to fit in a signed 16-bit integer.
    std::iota(Users->RowOrder.begin(), Users->RowOrder.end(), std::int16_t(0));
    if (Sort.Field) {
        try {
            // Quicksort does not keep equal keys in their former order, so dropping users before
            // this call could change how the remaining ones are arranged.
            Users->SortByField(Sort.Field->Offset, FieldCompareFor(*Sort.Field), Sort.Ascending);
        } catch (const std::exception &Error) {
            // The sort choice holds only the entry; its catalogue name is looked up again for the
            // message.
            const int Id = FieldCatalogue.IndexOfEntry(Sort.Field);
            throw ECommandError("cannot sort by " + FieldCatalogue.Name(Id) + ": " + Error.what());
        }
    }
    // The indices are moved out, so RowOrder is not to be used after this.
    Listing.Order = std::move(Users->RowOrder);
    // The whole list sorted first, then the matches kept, as the grid's filter does.
    if (Where)
        std::erase_if(Listing.Order,
                      [&](std::int16_t Index) { return !Where->Matches(*Users->Get(Index)); });

    if (Format == "csv")
        FormatAsCsv(Listing, Out);
    else if (Format == "json")
        FormatAsJson(Listing, Out);
    else if (Format == "jsonl")
        FormatAsJsonLines(Listing, Out);
    else
        FormatAsText(Listing, Out);
    // A failed write does not show here: Out remembers it, and main turns it into the exit status
    // through Finish.
    return 0;
}

} // namespace

// The option names must match those asked for with Line.Value and Line.Flag above; the options
// with nullptr as their second item are the ones read as flags.
const TCommandDef ListCommand = {
    "list",
    {"BASE"},
    "the users as Nurvel's grid shows them",
    "One row per user, in the grid's order, with the grid's columns: those of nurvel.ini,\n"
    "or --fields. Fields go by their catalogue name (Name, Location, \"Voice phone\",\n"
    "Calls, \"Last date\", ...) or their record field name (HPhone, NoCalls, LastDate,\n"
    "...); letter case, spaces and punctuation do not matter.\n\nFormats: text (a table),\n"
    "csv (RFC 4180, CR LF line ends), json (an array of objects), jsonl (one object a\n"
    "line). csv and json give dates as YYYY-MM-DD. BASE '-' reads standard input.\n\n"
    "--where keeps the users that meet EXPR, in the sorted order: conditions such as\n"
    "calls<3, \"last date\"<2019-01-01, security=10 or location:berlin, combined by AND,\n"
    "OR, NOT and parentheses, as in Nurvel's filter field. See nurvel-users(1).\n",
    {{"fields", "F,F...", "the columns, in this order"},
     {"sort", "FIELD|none", "sort by FIELD, or keep the file's order"},
     {"desc", nullptr, "sort descending"},
     {"format", "text|csv|json|jsonl", "the output format (text)"},
     {"lf", nullptr, "csv rows end in LF instead of CR LF"},
     {"where", "EXPR", "only the users that meet EXPR"}},
    "nurvel-users list users.brv --fields Name,Calls --sort Calls --format csv",
    RunList,
};
