// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/options.h"

#include <cstdlib>
#include <string_view>

#include "platform/inifile.h"

namespace {

// Moves the program's settings between a TOptions object and an INI file. LoadFromIni fills the
// members and SaveToIni writes them back under the same section and key names, so a key renamed in
// one has to be renamed in the other. The shown columns are pointers into the catalogue, which
// therefore has to outlive the options. Both methods also work on the catalogue itself: loading
// sets the widths and clears Available for each column taken, and saving reads the widths from
// there.
constexpr std::string_view SortingSection = "Sorting";
constexpr std::string_view DefaultsSection = "defaults";
constexpr std::string_view StandartSection = "standart";
constexpr std::string_view StartupSection = "startup";

// For a shown column N is its place in the list, counted from 1.
std::string FieldKey(int N)
{
    return "Field" + std::to_string(N);
}

// Here N is a catalogue index plus one, not a place in the list: entry 0 keeps its width under
// "Field1Width" whichever column is shown first.
std::string WidthKey(int N)
{
    return FieldKey(N) + "Width";
}

// The 16-bit members keep the low 16 bits of whatever the file holds.
std::int16_t ReadInt16(const TIniFile &Ini, std::string_view Section, std::string_view Key,
                       std::int16_t Default)
{
    // 70000 in the file, for example, becomes 4464.
    return static_cast<std::int16_t>(Ini.ReadInteger(Section, Key, Default));
}

// A * B / C rounded to the nearest, halves away from zero, as the old system's MulDiv.
int MulDiv(int A, int B, int C)
{
    // The product is formed in 64 bits, as two large int factors would overflow 32.
    const long long Product = static_cast<long long>(A) * B;
    const long long Half = C / 2;
    // Division truncates towards zero, so half the divisor is added to a positive product and
    // subtracted from a negative one. C has to be positive.
    const long long Rounded = Product >= 0 ? (Product + Half) / C : (Product - Half) / C;
    return static_cast<int>(Rounded);
}

} // namespace

int TFontSpec::HeightInPixels(int PixelsPerInch) const
{
    // A point is 1/72 inch: 8 points at 96 pixels per inch give 768 / 72 = 10.67, rounded to 11
    // and returned as -11.
    return -MulDiv(Size, PixelsPerInch, 72);
}

TOptions::TOptions(TFieldCatalogue &Catalogue)
    : Catalogue_(Catalogue)
{ }

// These are the values of the member initialisers, not the defaults LoadFromIni uses for absent
// keys: SortDirection is 0 here but 1 there, and Backup false here but true there.
void TOptions::Reset()
{
    SortingBy = 0;
    SortDirection = 0;
    TallEditUser = false;
    Font = TFontSpec {};
    DisplayFields.clear();
    FormLeft = 0;
    FormTop = 0;
    FormWidth = 0;
    FormHeight = 0;
    ExchangeEmptyWithNone = false;
    ShowVerticalSeparator = false;
    ShowHorizontalSeparator = false;
    UsersFileName.clear();
    SelectedItem = 0;
    Backup = false;
    AutoReload = false;
}

const TFieldEntry *TOptions::SortField() const
{
    // SortingBy counts from 1, so 0 and negative values give nullptr and 1 gives entry 0.
    if (SortingBy < 1 || SortingBy > Catalogue_.Count())
        return nullptr;
    return &Catalogue_.Entry(SortingBy - 1);
}

// The columns are read before the fallback to the Name column, which depends on whether any was
// accepted.
void TOptions::LoadFromIni(const std::string &FileName, const std::string &ProgramDir)
{
    TIniFile Ini(FileName);

    SortingBy = ReadInt16(Ini, SortingSection, "Sorting By", 0);
    SortDirection = ReadInt16(Ini, SortingSection, "Sort Direction", 1);

    // A count is 16 bits wide like every count of the grid, which also bounds a hand-edited
    // "Count" of a million to at most 32767 key look-ups.
    const std::int16_t Count = ReadInt16(Ini, SortingSection, "Count", 0);
    for (int I = 1; I <= Count; ++I) {
        const std::string Text = Ini.ReadString(SortingSection, FieldKey(I), "");
        // A missing or unknown name is skipped and does not end the list: with Field2 absent,
        // Field1 and Field3 become the first and second columns.
        if (Text.empty())
            continue;
        const int Id = Catalogue_.IndexOfName(Text);
        if (Id < 0)
            continue;
        TFieldEntry &Entry = Catalogue_.Entry(Id);
        if (Entry.Available == 0)
            continue; // named by an earlier key
        // Clearing the flag is what makes the test above reject a second key with the same name.
        Entry.Available = 0;
        DisplayFields.push_back(TDisplayField {Text, &Entry});
    }

    for (int N = 1; N <= Catalogue_.Count(); ++N) {
        TFieldEntry &Entry = Catalogue_.Entry(N - 1);
        // The entry's present width serves as the default, so an absent key leaves the catalogue's
        // own width in place.
        Entry.Width = ReadInt16(Ini, DefaultsSection, WidthKey(N), Entry.Width);
    }

    // After loading there is at least one column, even from an empty file.
    if (DisplayFields.empty()) {
        TFieldEntry &Entry = Catalogue_.Entry(fiName);
        DisplayFields.push_back(TDisplayField {Catalogue_.Name(fiName), &Entry});
        Entry.Available = 0;
    }

    ExchangeEmptyWithNone = Ini.ReadBool(StandartSection, "ExchangeEmptyWithNone", true);
    ShowVerticalSeparator = Ini.ReadBool(StandartSection, "Show Vertical Separator", true);
    ShowHorizontalSeparator = Ini.ReadBool(StandartSection, "Show Horizontal Separator", false);
    TallEditUser = Ini.ReadBool(StandartSection, "TallEditUser", false);
    SelectedItem = ReadInt16(Ini, StandartSection, "SelectedItem", 1);

    FormLeft = ReadInt16(Ini, StartupSection, "FormLeft", 122);
    FormTop = ReadInt16(Ini, StartupSection, "FormTop", 92);
    FormWidth = ReadInt16(Ini, StartupSection, "FormWidth", 446);
    FormHeight = ReadInt16(Ini, StartupSection, "FormHeight", 315);

    Font.Size = ReadInt16(Ini, StartupSection, "FontSize", 8);
    // The low 8 bits are the style byte; of those only the four style bits mean anything.
    const auto StyleByte
        = static_cast<std::uint8_t>(Ini.ReadInteger(StartupSection, "FontStyle", 0));
    Font.Style = StyleByte
        & (TFontSpec::Bold | TFontSpec::Italic | TFontSpec::Underline | TFontSpec::StrikeOut);
    Font.Name = Ini.ReadString(StartupSection, "FontName", "MS Sans Serif");

    UsersFileName = Ini.ReadString(StartupSection, "UsersFileName", "");
    // The name is appended as it stands, so ProgramDir has to end with a path separator.
    if (UsersFileName.empty())
        UsersFileName = ProgramDir + "users.brv";
    Backup = Ini.ReadBool(StartupSection, "Backup", true);
    AutoReload = Ini.ReadBool(StartupSection, "AutoReload", true);

    // Runs after the cut to 16 bits, so a stored 40000, read as -25536, also ends up as 0.
    if (FormLeft < 0)
        FormLeft = 0;
    if (FormTop < 0)
        FormTop = 0;
}

// Backup and AutoReload are not written here; a change to them in memory lasts only for this run.
void TOptions::SaveToIni(const std::string &FileName, bool HasFileName) const
{
    TIniFile Ini(FileName);

    // Erased first, so that no "Field" key beyond the new count survives.
    Ini.EraseSection(SortingSection);
    Ini.WriteInteger(SortingSection, "Sorting By", SortingBy);
    Ini.WriteInteger(SortingSection, "Sort Direction", SortDirection);
    const int Count = static_cast<int>(DisplayFields.size());
    Ini.WriteInteger(SortingSection, "Count", Count);
    for (int I = 1; I <= Count; ++I)
        Ini.WriteString(SortingSection, FieldKey(I), DisplayFields[I - 1].Text);

    for (int N = 1; N <= Catalogue_.Count(); ++N)
        Ini.WriteInteger(DefaultsSection, WidthKey(N), Catalogue_.Entry(N - 1).Width);

    Ini.WriteBool(StandartSection, "ExchangeEmptyWithNone", ExchangeEmptyWithNone);
    Ini.WriteBool(StandartSection, "Show Vertical Separator", ShowVerticalSeparator);
    Ini.WriteBool(StandartSection, "Show Horizontal Separator", ShowHorizontalSeparator);
    Ini.WriteBool(StandartSection, "TallEditUser", TallEditUser);
    Ini.WriteInteger(StandartSection, "SelectedItem", SelectedItem);

    Ini.WriteInteger(StartupSection, "FormLeft", FormLeft);
    Ini.WriteInteger(StartupSection, "FormTop", FormTop);
    Ini.WriteInteger(StartupSection, "FormWidth", FormWidth);
    Ini.WriteInteger(StartupSection, "FormHeight", FormHeight);
    Ini.WriteInteger(StartupSection, "FontSize", Font.Size);
    // Derived from the size on each save and not read by LoadFromIni, so editing it in the file
    // has no effect.
    Ini.WriteInteger(StartupSection, "FontHeight", Font.HeightInPixels());
    Ini.WriteInteger(StartupSection, "FontStyle", Font.Style & 0x0F);
    Ini.WriteString(StartupSection, "FontName", Font.Name);
    // An untitled base is not remembered: the next start opens the default file.
    Ini.WriteString(StartupSection, "UsersFileName", HasFileName ? UsersFileName : "");

    Ini.UpdateFile();
}
