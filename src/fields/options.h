// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fields/catalogue.h"

// The grid font as the options hold it; the GUI maps it to a QFont. The face name is kept as
// stored even where the system draws it with its closest match, so the INI file round-trips.
struct TFontSpec
{
    enum : std::uint8_t { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    std::string Name = "MS Sans Serif";
    int Size = 8; // points
    std::uint8_t Style = 0; // the bits above
    std::optional<std::uint32_t> Color; // 0xRRGGBB; none: the system's window-text colour
    // The height in pixels written to the INI file (negative: a character height).
    int HeightInPixels(int PixelsPerInch = 96) const;
    friend bool operator==(const TFontSpec &, const TFontSpec &) = default;
};

struct TDisplayField
{
    std::string Text; // the column header, as read from the INI file
    TFieldEntry *Entry = nullptr; // shared with the catalogue
};

// The settings that survive from one run to the next, kept in the INI file named after the
// executable. Column widths live in the catalogue's entries and are saved here too.
class TOptions
{
public:
    explicit TOptions(TFieldCatalogue &Catalogue);
    virtual ~TOptions() = default;
    TOptions(const TOptions &) = delete;
    TOptions &operator=(const TOptions &) = delete;

    std::int16_t SortingBy = 0; // 0 none; n: catalogue entry n - 1
    std::int16_t SortDirection = 0; // 1 ascending, anything else descending
    bool TallEditUser = false;
    TFontSpec Font;
    std::vector<TDisplayField> DisplayFields;
    std::int16_t FormLeft = 0;
    std::int16_t FormTop = 0;
    std::int16_t FormWidth = 0;
    std::int16_t FormHeight = 0;
    bool ExchangeEmptyWithNone = false;
    bool ShowVerticalSeparator = false;
    bool ShowHorizontalSeparator = false;
    std::string UsersFileName;
    std::int16_t SelectedItem = 0;
    // [startup] Backup: copy the base to "<base>.bak" before the first save of each opening.
    // Read only; 1 unless the file says 0.
    bool Backup = false;
    // [startup] AutoReload: with no unsaved changes, a base another program changed is read
    // again without a question. Read only; 1 unless the file says 0.
    bool AutoReload = false;

    // Back to the state of a new object (tests and a fresh start); the catalogue is not touched.
    void Reset();

    // The catalogue entry of the sort field, or nothing for no sort field and for a
    // "Sorting By" outside 1..22.
    const TFieldEntry *SortField() const;
    const TFieldCatalogue &Catalogue() const { return Catalogue_; }

    // Reads every option. Runs once per program run, on an empty DisplayFields list and a
    // fresh catalogue. ProgramDir gives the default user base file.
    void LoadFromIni(const std::string &FileName, const std::string &ProgramDir);
    // Writes every option; the user base file only when HasFileName. EIniFileError
    // "Unable to write to <file>" when the file cannot be written.
    void SaveToIni(const std::string &FileName, bool HasFileName) const;

private:
    TFieldCatalogue &Catalogue_;
};

// The program's one options object, over FieldCatalogue.
extern TOptions Options;
