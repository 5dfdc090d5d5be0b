// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/basecodepages.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/codepagechoice.h"
#include "platform/codepageguess.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "userbase/userrecord.h"
#include "userbase/users.h"

namespace {

// Decides which OEM/ANSI pair a user base is read with, keeps that decision per base in the
// options file, and converts records in memory from one pair to another. The choice asks its
// sources in turn and stops at the first that answers; the caller that selects the pair then
// stores it only if it was guessed. Storing and looking up build the section name with the same
// function, so both reach the same entry. Record conversion depends on the pair last selected,
// which makes the order of selecting and converting matter.
constexpr const char *OemKey = "OemCodePage";
constexpr const char *AnsiKey = "AnsiCodePage";

struct TFileCloser
{
    // unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches
    // fclose.
    void operator()(std::FILE *File) const { std::fclose(File); }
};

void AddRecord(TCodePageGuess &Guess, const TUserRecord &Record)
{
    Guess.Add(Record.Name.View());
    Guess.Add(Record.Location.View());
    Guess.Add(Record.Organization.View());
    Guess.Add(Record.Comment.View());
    Guess.Add(Record.Password.View());
    Guess.Add(Record.Alias.View());
}

std::optional<TCodePagePair> RememberedCodePages(const std::string &IniFileName,
                                                 const std::string &BasePath)
{
    const std::optional<std::string> Section = BaseCodePagesSection(BasePath);
    if (!Section)
        return std::nullopt;
    const TIniFile Ini(IniFileName);
    // A missing key reads as 0. A pair that IsSupportedPair refuses counts as nothing remembered,
    // and the choice moves on to the next source.
    const TCodePagePair Pair {Ini.ReadInteger(*Section, OemKey, 0),
                              Ini.ReadInteger(*Section, AnsiKey, 0)};
    if (!IsSupportedPair(Pair))
        return std::nullopt;
    return Pair;
}

} // namespace

std::optional<std::string> BaseCodePagesSection(const std::string &BasePath)
{
    if (BasePath.empty())
        return std::nullopt;
    std::error_code Error;
    // Made absolute first: the canonical form of a relative name that does not exist stays
    // relative.
    const std::filesystem::path Absolute = std::filesystem::absolute(BasePath, Error);
    if (Error)
        return std::nullopt;
    std::filesystem::path Full = std::filesystem::weakly_canonical(Absolute, Error);
    // This fallback only tidies the text of the path ("/a/./b" becomes "/a/b"); symbolic links
    // stay unresolved.
    if (Error)
        Full = Absolute.lexically_normal();
    const std::string Path = Full.string();
    if (Path.find_first_of("]\r\n") != std::string::npos)
        return std::nullopt;
    return "Base " + Path;
}

std::optional<TCodePagePair> GuessBaseCodePages(const std::string &BasePath,
                                                const TCodePagePair &Locale)
{
    const std::unique_ptr<std::FILE, TFileCloser> File(std::fopen(BasePath.c_str(), "rb"));
    if (!File)
        return std::nullopt;
    TCodePageGuess Guess;
    constexpr std::size_t Chunk = 256;
    const auto Records = std::make_unique_for_overwrite<TUserRecord[]>(Chunk);
    for (;;) {
        // An item size of 1 makes fread count bytes, so a partial record shows up: a 1000-byte
        // file leaves 1000 % 624 = 376 and gives no guess. With 300 records the first read fills
        // all 256 and the second returns 44, which ends the loop.
        const std::size_t Got = std::fread(Records.get(), 1, Chunk * UserRecordSize, File.get());
        if (Got % UserRecordSize != 0)
            return std::nullopt;
        for (std::size_t I = 0; I < Got / UserRecordSize; ++I)
            AddRecord(Guess, Records[I]);
        if (Got < Chunk * UserRecordSize)
            break;
    }
    // A read error also ends the loop with a short count, so it is told apart from the end of the
    // file here, and the partial sample is dropped.
    if (std::ferror(File.get()))
        return std::nullopt;
    return Guess.Result(Locale);
}

TBaseCodePages ChooseBaseCodePages(const std::string &IniFileName, const std::string &BasePath,
                                   const std::optional<TCodePagePair> &Given)
{
    // An unsupported given pair is passed over without an error.
    if (Given && IsSupportedPair(*Given))
        return {*Given, TCodePageSource::Given};
    if (const auto Remembered = RememberedCodePages(IniFileName, BasePath))
        return {*Remembered, TCodePageSource::Remembered};
    if (const auto Startup = StartupCodePages(IniFileName))
        return {*Startup, TCodePageSource::Startup};
    const TCodePagePair Locale = SystemCodePages();
    if (const auto Guess = GuessBaseCodePages(BasePath, Locale))
        return {*Guess, TCodePageSource::Guess};
    return {Locale, TCodePageSource::Locale};
}

void RememberBaseCodePages(const std::string &IniFileName, const std::string &BasePath,
                           const TCodePagePair &Pair)
{
    const std::optional<std::string> Section = BaseCodePagesSection(BasePath);
    if (!Section)
        return;
    TIniFile Ini(IniFileName);
    Ini.WriteInteger(*Section, OemKey, Pair.Oem);
    Ini.WriteInteger(*Section, AnsiKey, Pair.Ansi);
    Ini.UpdateFile();
}

void KeepBaseCodePages(const std::string &IniFileName, const std::string &BasePath,
                       const TCodePagePair &Pair)
{
    try {
        // Only EIniFileError is swallowed; other exceptions reach the caller.
        RememberBaseCodePages(IniFileName, BasePath, Pair);
    } catch (const EIniFileError &) {
        // The next opening guesses, from bytes written under Pair.
    }
}

void SelectBaseCodePages(const std::string &IniFileName, const std::string &BasePath)
{
    const TBaseCodePages Chosen = ChooseBaseCodePages(IniFileName, BasePath);
    SelectCodePages(Chosen.Pair);
    if (Chosen.Source == TCodePageSource::Guess)
        KeepBaseCodePages(IniFileName, BasePath, Chosen.Pair);
}

void ReconvertRecords(const std::vector<TUserRecord *> &Records, const TCodePagePair &Pair)
{
    // Every record must be back in OEM before the pair changes, because the old pair is needed to
    // undo its own conversion. A record listed twice would have its OEM bytes converted again as
    // if they were ANSI.
    for (TUserRecord *Record : Records)
        AnsiToOemRecord(*Record);
    SelectCodePages(Pair);
    for (TUserRecord *Record : Records)
        OemToAnsiRecord(*Record);
}

void ReconvertUsers(TUsers &Users, const TCodePagePair &Pair)
{
    std::vector<TUserRecord *> Records;
    Records.reserve(static_cast<std::size_t>(Users.Count()));
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Records.push_back(Users.Get(I));
    ReconvertRecords(Records, Pair);
}
