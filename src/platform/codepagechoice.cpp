// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/codepagechoice.h"

#include <charconv>

#include "platform/inifile.h"

// Settles the code page pair a program starts with, and turns pairs into text and back. An
// override from the options file counts only if IsSupportedPair accepts it; otherwise
// SelectStartupCodePages uses SystemCodePages, so SelectCodePages gets a pair either way.
std::optional<TCodePagePair> StartupCodePages(const std::string &IniFileName)
{
    const TIniFile Ini(IniFileName);
    if (!Ini.ValueExists("startup", "OemCodePage") && !Ini.ValueExists("startup", "AnsiCodePage"))
        return std::nullopt;
    // A key left out is the locale's half of the pair.
    const TCodePagePair System = SystemCodePages();
    // With only OemCodePage=866 set under an 850/1252 locale, this gives 866/1252, which passes
    // the check below because each page is judged on its own.
    const TCodePagePair Wanted {Ini.ReadInteger("startup", "OemCodePage", System.Oem),
                                Ini.ReadInteger("startup", "AnsiCodePage", System.Ansi)};
    if (!IsSupportedPair(Wanted))
        return std::nullopt;
    return Wanted;
}

void SelectStartupCodePages(const std::string &IniFileName)
{
    SelectCodePages(StartupCodePages(IniFileName).value_or(SystemCodePages()));
}

const std::vector<TCodePagePair> &KnownCodePagePairs()
{
    static const std::vector<TCodePagePair> Pairs
        = {{437, 1252}, {850, 1252}, {852, 1250}, {866, 1251}};
    return Pairs;
}

std::string CodePagesText(const TCodePagePair &Pair)
{
    return std::to_string(Pair.Oem) + "/" + std::to_string(Pair.Ansi);
}

std::optional<TCodePagePair> ParseCodePages(std::string_view Text)
{
    TCodePagePair Pair;
    const char *End = Text.data() + Text.size();
    const auto [Slash, OemError] = std::from_chars(Text.data(), End, Pair.Oem);
    // The end test comes before the read of *Slash: "866" alone stops at End, where there is no
    // character to look at.
    if (OemError != std::errc() || Slash == End || *Slash != '/')
        return std::nullopt;
    const auto [Last, AnsiError] = std::from_chars(Slash + 1, End, Pair.Ansi);
    // Last must reach End, so "866/1251x" is refused although both numbers parse.
    if (AnsiError != std::errc() || Last != End || !IsSupportedPair(Pair))
        return std::nullopt;
    return Pair;
}
