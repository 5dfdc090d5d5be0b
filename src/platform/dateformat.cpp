// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/dateformat.h"

#include <array>
#include <cstdlib>
#include <ctime>

#include <clocale>
#include <langinfo.h>

#include <unicode/udat.h>
#include <unicode/uloc.h>

namespace {

// Writes dates as text and reads them back under a format made of runs of d, m and y. TokenAt
// alone cuts a format into such runs, so FormatShortDate and ParseShortDate agree on what each
// letter means. Both take the format as an argument; the active format is merely stored here and
// holds the default until SetShortDateFormat replaces it. SystemShortDateFormat derives a format
// from the locale without storing it, so its caller has to pass the result on.
constexpr const char *DefaultFormat = "m/d/yy";

std::string &ActiveFormat()
{
    static std::string Format = DefaultFormat;
    return Format;
}

// The order is used: ParseShortDate indexes its Values array with these numbers, Day 0 to Year 2.
enum class TPart { Day, Month, Year };

// One number of a format: which part, and how many letters spell it ("d" 1, "dd" 2, ...).
struct TToken
{
    TPart Part;
    std::size_t Letters;
};

// Pos must lie inside Format. Takes the longest run of one letter: at position 3 of "dd.mm.yyyy"
// it gives Month with 2 letters. Token is left untouched when the character is a literal.
bool TokenAt(std::string_view Format, std::size_t Pos, TToken &Token)
{
    const char C = Format[Pos];
    if (C != 'd' && C != 'm' && C != 'y')
        return false;
    std::size_t Letters = 1;
    while (Pos + Letters < Format.size() && Format[Pos + Letters] == C)
        ++Letters;
    Token.Part = C == 'd' ? TPart::Day : C == 'm' ? TPart::Month : TPart::Year;
    Token.Letters = Letters;
    return true;
}

// Width is a minimum: 5 at width 2 gives "05", while 12 at width 1 stays "12". A negative value is
// written as 0.
void AppendNumber(std::string &Out, int Value, int Width)
{
    std::string Digits = std::to_string(Value < 0 ? 0 : Value);
    if (Digits.size() < static_cast<std::size_t>(Width))
        Out.append(static_cast<std::size_t>(Width) - Digits.size(), '0');
    Out += Digits;
}

bool IsLeap(int Year)
{
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

// Month must be 1 to 12, as it indexes the table.
int DaysInMonth(int Year, int Month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsLeap(Year) ? 29 : Days[Month - 1];
}

bool IsCLocale(std::string_view Name)
{
    return Name.empty() || Name == "C" || Name == "POSIX" || Name.starts_with("C.");
}

// The short date format ICU's data gives the language (and country) of a locale name such as
// "ru_RU.UTF-8", in the token style; empty when ICU does not know the language or its pattern
// needs more than day, month and year numbers and ASCII between them.
std::string IcuShortDateFormat(std::string_view LocaleName)
{
    const std::string Name(LocaleName.substr(0, LocaleName.find_first_of(".@")));
    UErrorCode Status = U_ZERO_ERROR;
    UDateFormat *Format
        = udat_open(UDAT_NONE, UDAT_SHORT, Name.c_str(), nullptr, 0, nullptr, 0, &Status);
    if (U_FAILURE(Status))
        return {};
    std::array<UChar, 64> Pattern {};
    const int32_t Length = udat_toPattern(Format, false, Pattern.data(),
                                          static_cast<int32_t>(Pattern.size()), &Status);
    // ICU answers an unknown language with its default locale's data.
    std::array<char, 16> Wanted {};
    std::array<char, 16> Found {};
    uloc_getLanguage(Name.c_str(), Wanted.data(), static_cast<int32_t>(Wanted.size()), &Status);
    uloc_getLanguage(udat_getLocaleByType(Format, ULOC_VALID_LOCALE, &Status), Found.data(),
                     static_cast<int32_t>(Found.size()), &Status);
    udat_close(Format);
    if (U_FAILURE(Status) || Length >= static_cast<int32_t>(Pattern.size())
        || std::string_view(Wanted.data()) != std::string_view(Found.data()))
        return {};
    return ShortDateFormatFromIcuPattern(
        std::u16string_view(Pattern.data(), static_cast<std::size_t>(Length)));
}

} // namespace

std::string ShortDateFormatFromIcuPattern(std::u16string_view Pattern)
{
    const auto IsLetter
        = [](char16_t C) { return (C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z'); };
    std::string Out;
    bool Quoted = false;
    for (std::size_t I = 0; I < Pattern.size();) {
        const char16_t C = Pattern[I];
        if (C == u'\'') {
            // '' is a quote, inside quoted text or out of it; a lone one opens or closes it.
            if (I + 1 < Pattern.size() && Pattern[I + 1] == u'\'') {
                Out += '\'';
                I += 2;
            } else {
                Quoted = !Quoted;
                ++I;
            }
            continue;
        }
        // Letters outside ASCII, and quoted letters, which would read as fields here.
        if (C < u' ' || C > u'~' || (Quoted && IsLetter(C)))
            return {};
        std::size_t Letters = 1;
        while (!Quoted && I + Letters < Pattern.size() && Pattern[I + Letters] == C)
            ++Letters;
        if (Quoted || !IsLetter(C))
            Out.append(Letters, static_cast<char>(C));
        else if (C == u'd')
            Out += Letters == 1 ? "d" : "dd";
        else if ((C == u'M' || C == u'L') && Letters <= 2)
            Out += Letters == 1 ? "m" : "mm";
        else if (C == u'y')
            Out += Letters == 2 ? "yy" : "yyyy";
        else
            return {}; // a month's name, an era, a weekday, ...
        I += Letters;
    }
    return Out;
}

// The reference is to the one stored string, so a later SetShortDateFormat changes what its holder
// sees.
const std::string &ShortDateFormat()
{
    return ActiveFormat();
}

void SetShortDateFormat(std::string Format)
{
    ActiveFormat() = std::move(Format);
}

std::string ShortDateFormatFromStrftime(std::string_view Format)
{
    std::string Out;
    for (std::size_t I = 0; I < Format.size(); ++I) {
        if (Format[I] != '%' || I + 1 >= Format.size()) {
            Out += Format[I];
            continue;
        }
        // Start keeps the place of the '%', so that a conversion not handled below can be copied
        // out whole.
        const std::size_t Start = I++;
        bool NoPad = false;
        // Every flag is skipped, but only '-' has an effect: "%-d" becomes "d", while "%0d"
        // becomes "dd".
        while (I < Format.size() && std::string_view("-_0^#").find(Format[I]) != std::string::npos)
            NoPad = NoPad || Format[I++] == '-';
        if (I < Format.size() && (Format[I] == 'E' || Format[I] == 'O'))
            ++I; // alternative era or digits: the plain number is meant
        // The text ended inside a conversion, so the unfinished piece is copied as it stands.
        if (I >= Format.size()) {
            Out += Format.substr(Start);
            break;
        }
        switch (Format[I]) {
        case 'd':
            Out += NoPad ? "d" : "dd";
            break;
        case 'e':
            Out += "d";
            break;
        case 'm':
            Out += NoPad ? "m" : "mm";
            break;
        case 'y':
            Out += "yy";
            break;
        case 'Y':
            Out += "yyyy";
            break;
        case 'D':
            Out += "mm/dd/yy";
            break;
        case 'F':
            Out += "yyyy-mm-dd";
            break;
        case '%':
            Out += '%';
            break;
        default:
            Out += Format.substr(Start, I - Start + 1);
            break;
        }
    }
    return Out;
}

std::string SystemShortDateFormat()
{
    const char *Name = nullptr;
    for (const char *Variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char *Value = std::getenv(Variable);
        if (Value && *Value) {
            Name = Value;
            break;
        }
    }
    // The C locale's "%m/%d/%y" would read "mm/dd/yy"; the old default is unpadded.
    if (!Name || IsCLocale(Name))
        return DefaultFormat;
    const locale_t Locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (!Locale) {
        // A locale the C library lacks (not generated): its name still says the language, as
        // it does for the program's texts, code pages and collation.
        std::string Format = IcuShortDateFormat(Name);
        return Format.empty() ? DefaultFormat : Format;
    }
    const char *Format = nl_langinfo_l(D_FMT, Locale);
    std::string Result = Format && *Format ? ShortDateFormatFromStrftime(Format) : DefaultFormat;
    freelocale(Locale);
    return Result;
}

std::string FormatShortDate(std::string_view Format, const TDateParts &Date)
{
    std::string Out;
    for (std::size_t I = 0; I < Format.size();) {
        TToken Token;
        if (!TokenAt(Format, I, Token)) {
            Out += Format[I++];
            continue;
        }
        I += Token.Letters;
        switch (Token.Part) {
        case TPart::Day:
            AppendNumber(Out, Date.Day, Token.Letters >= 2 ? 2 : 1);
            break;
        case TPart::Month:
            AppendNumber(Out, Date.Month, Token.Letters >= 2 ? 2 : 1);
            break;
        case TPart::Year:
            // One or two letters give the last two digits, 2005 as "05"; three or more give at
            // least four.
            if (Token.Letters <= 2)
                AppendNumber(Out, Date.Year % 100, 2);
            else
                AppendNumber(Out, Date.Year, 4);
            break;
        }
    }
    return Out;
}

std::optional<TDateParts> ParseShortDate(std::string_view Format, std::string_view Text,
                                         int CurrentYear)
{
    std::size_t Pos = 0;
    const auto SkipSpaces = [&] {
        while (Pos < Text.size() && Text[Pos] == ' ')
            ++Pos;
    };
    int Values[3] = {-1, -1, -1};
    std::size_t YearDigits = 0;

    for (std::size_t I = 0; I < Format.size();) {
        TToken Token;
        SkipSpaces();
        if (!TokenAt(Format, I, Token)) {
            // A space of the format is covered by the skipping around the numbers.
            if (Format[I] != ' ') {
                // Literals must match exactly: "5-9-97" is refused under "m/d/yy".
                if (Pos >= Text.size() || Text[Pos] != Format[I])
                    return std::nullopt;
                ++Pos;
            }
            ++I;
            continue;
        }
        I += Token.Letters;
        // The cap also separates numbers that touch: under "ddmmyyyy", "09051997" reads as 9, 5
        // and 1997.
        const std::size_t MaxDigits = Token.Part == TPart::Year ? 4 : 2;
        std::size_t Digits = 0;
        int Value = 0;
        while (Digits < MaxDigits && Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9') {
            Value = Value * 10 + (Text[Pos++] - '0');
            ++Digits;
        }
        if (Digits == 0)
            return std::nullopt;
        Values[static_cast<int>(Token.Part)] = Value;
        if (Token.Part == TPart::Year)
            YearDigits = Digits;
    }
    SkipSpaces();
    // Leftover text refuses the date, such as the last digit of "5/9/19977".
    if (Pos != Text.size())
        return std::nullopt;

    int Day = Values[static_cast<int>(TPart::Day)];
    int Month = Values[static_cast<int>(TPart::Month)];
    int Year = Values[static_cast<int>(TPart::Year)];
    // A part the format never names is still -1 here, so such a format yields no date.
    if (Day < 0 || Month < 0 || Year < 0)
        return std::nullopt;
    // With CurrentYear 2026, 97 gives 26 - 97 = -71, which wraps to 29 years back, 1997; 26 gives
    // 2026 itself and 27 gives 1927. The added 100 is needed because % keeps the sign of a
    // negative difference. The digits typed decide, not the value: "0097" is the year 97.
    if (YearDigits <= 2) {
        // The latest year with these last two digits that is not after CurrentYear.
        Year = CurrentYear - ((CurrentYear % 100 - Year) % 100 + 100) % 100;
    }
    // The month's range is tested before DaysInMonth runs, which would otherwise index outside its
    // table.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1
        || Day > DaysInMonth(Year, Month))
        return std::nullopt;
    return TDateParts {Year, Month, Day};
}

int CurrentLocalYear()
{
    const std::time_t Now = std::time(nullptr);
    std::tm Local {};
    localtime_r(&Now, &Local);
    // tm_year counts from 1900.
    return Local.tm_year + 1900;
}
