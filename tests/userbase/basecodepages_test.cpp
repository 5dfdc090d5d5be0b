// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/basecodepages.h"

#include <clocale>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/codepagechoice.h"
#include "platform/codepages.h"
#include "support/tempdir.h"
#include "userbase/brevandusers.h"
#include "userbase/userrecord.h"

namespace {

constexpr TCodePagePair Us {437, 1252};
constexpr TCodePagePair Western {850, 1252};
constexpr TCodePagePair Cyrillic {866, 1251};

struct TUserTexts
{
    std::string Name;
    std::string Location;
    std::string Comment;
    std::string Alias;
};

// A base of zeroed records with the given OEM texts in four of the six converted fields, and
// Address1, which is never converted, filled with Cyrillic bytes that must not sway the guess.
std::string BaseOf(const std::vector<TUserTexts> &Users)
{
    std::string Bytes;
    for (const TUserTexts &User : Users) {
        TUserRecord Record;
        std::memset(&Record, 0, sizeof Record);
        Record.Name.Assign(User.Name);
        Record.Location.Assign(User.Location);
        Record.Comment.Assign(User.Comment);
        Record.Alias.Assign(User.Alias);
        Record.Address1.Assign("\x88\xA2\xA0\xAD\xAE\xA2\xA0 \xE3\xAB\xA8\xE6\xA0");
        Bytes.append(reinterpret_cast<const char *>(&Record), sizeof Record);
    }
    return Bytes;
}

// Bases of each kind, OEM bytes as a board writes them.
const std::string WesternBase = BaseOf({
    {"Chlo\x82 Hill",
     "Montr\x82"
     "al",
     "", ""},
    {"Jos\x82 Garc\xA1"
     "a",
     "M\xA0laga", "Se\xA4or", "pepe"},
    {"Hans M\x81ller", "K\x94ln", "", ""},
});
const std::string CyrillicBase = BaseOf({
    {"\x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2", "\x8C\xAE\xE1\xAA\xA2\xA0", "",
     ""}, // Иван Петров, Москва
    {"Sysop", "Moscow", "\xE1\xA8\xE1\xAE\xAF", ""}, // comment "сисоп"
});
const std::string UndecidedBase = BaseOf({
    {"John Smith", "Boston", "calls at night", "js"},
    {"Mary Jones", "Denver", "\xC9\xCD\xBB", ""}, // box lines decide nothing
});

class BaseCodePagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The C locale: the locale's pair is 437/1252 whatever the machine has installed.
        Previous_ = std::setlocale(LC_CTYPE, nullptr);
        std::setlocale(LC_CTYPE, "C");
        SelectCodePages(Us);
    }
    void TearDown() override
    {
        std::setlocale(LC_CTYPE, Previous_.c_str());
        SelectCodePages(Us);
    }
    std::string Base(const std::string &Bytes, const char *Name = "users.brv") const
    {
        const std::string Path = Dir_.File(Name);
        WriteFileBytes(Path, Bytes);
        return Path;
    }
    std::string Ini() const { return Dir_.File("nurvel.ini"); }

    TTempDir Dir_;
    std::string Previous_;
};

TEST_F(BaseCodePagesTest, GuessesEachKindOfBaseFromItsConvertedFields)
{
    struct TCase
    {
        const char *What;
        const std::string &Bytes;
        TCodePagePair Locale;
        std::optional<TCodePagePair> Guess;
    };
    const TCase Cases[] = {
        {"Western on a Cyrillic desktop", WesternBase, Cyrillic, Us},
        {"Western on a Western desktop", WesternBase, Western, Western},
        {"Cyrillic on a US desktop", CyrillicBase, Us, Cyrillic},
        {"undecided", UndecidedBase, Cyrillic, std::nullopt},
        {"empty", std::string(), Cyrillic, std::nullopt},
        {"not whole records", WesternBase.substr(0, 700), Us, std::nullopt},
    };
    for (const TCase &Case : Cases)
        EXPECT_EQ(GuessBaseCodePages(Base(Case.Bytes), Case.Locale), Case.Guess) << Case.What;
    EXPECT_EQ(GuessBaseCodePages(Dir_.File("missing.brv"), Us), std::nullopt);
}

TEST_F(BaseCodePagesTest, ChoosesGivenThenRememberedThenStartupThenGuessThenLocale)
{
    const std::string Cyr = Base(CyrillicBase, "cyr.brv");
    const std::string Plain = Base(UndecidedBase, "plain.brv");
    const auto Choice
        = [&](const std::string &Path, const std::optional<TCodePagePair> &Given = std::nullopt) {
              const TBaseCodePages Chosen = ChooseBaseCodePages(Ini(), Path, Given);
              return std::make_pair(Chosen.Source, Chosen.Pair);
          };
    using enum TCodePageSource;
    EXPECT_EQ(Choice(Cyr), std::make_pair(Guess, Cyrillic));
    EXPECT_EQ(Choice(Plain), std::make_pair(Locale, Us));
    EXPECT_EQ(Choice(Plain, Western), std::make_pair(Given, Western));

    WriteFileBytes(Ini(), "[startup]\nOemCodePage=850\n");
    EXPECT_EQ(Choice(Cyr), std::make_pair(Startup, Western));

    RememberBaseCodePages(Ini(), Cyr, Us);
    EXPECT_EQ(Choice(Cyr), std::make_pair(Remembered, Us));
    EXPECT_EQ(Choice(Cyr, Cyrillic), std::make_pair(Given, Cyrillic));
    // Another name of the same file finds the same section.
    EXPECT_EQ(Choice(Dir_.Path() + "/./sub/../cyr.brv"), std::make_pair(Remembered, Us));
    EXPECT_EQ(Choice(Plain), std::make_pair(Startup, Western));
    // An unsupported remembered pair is passed over.
    WriteFileBytes(Ini(), "[Base " + Cyr + "]\nOemCodePage=866\nAnsiCodePage=1253\n");
    EXPECT_EQ(Choice(Cyr), std::make_pair(Guess, Cyrillic));
}

TEST_F(BaseCodePagesTest, RemembersInASectionOfItsOwnBesideTheOtherOptions)
{
    const std::string Path = Base(WesternBase);
    WriteFileBytes(Ini(), "[startup]\nBackup=0\n");
    RememberBaseCodePages(Ini(), Path, Cyrillic);
    RememberBaseCodePages(Ini(), Path, Western);
    EXPECT_EQ(ReadFileBytes(Ini()),
              "[startup]\nBackup=0\n\n[Base " + Path + "]\nOemCodePage=850\nAnsiCodePage=1252\n");

    // A link to the base is the base.
    const std::string Link = Dir_.File("link.brv");
    ASSERT_EQ(symlink(Path.c_str(), Link.c_str()), 0);
    EXPECT_EQ(BaseCodePagesSection(Link), "Base " + Path);
    // A relative name is made full.
    EXPECT_EQ(BaseCodePagesSection("users.brv"),
              "Base " + (std::filesystem::current_path() / "users.brv").string());
    // A "]" or a line break would end the section name early: such a base is not remembered.
    for (const char *Name : {"a]b.brv", "a\nb.brv", "a\rb.brv"}) {
        EXPECT_EQ(BaseCodePagesSection(Dir_.File(Name)), std::nullopt);
        RememberBaseCodePages(Ini(), Dir_.File(Name), Us);
    }
    EXPECT_EQ(ReadFileBytes(Ini()).find("a]"), std::string::npos);
    EXPECT_EQ(BaseCodePagesSection(""), std::nullopt);
}

TEST_F(BaseCodePagesTest, SelectingRemembersADecidedGuessOnly)
{
    const std::string Cyr = Base(CyrillicBase, "cyr.brv");
    const std::string Plain = Base(UndecidedBase, "plain.brv");
    SelectBaseCodePages(Ini(), Plain);
    EXPECT_EQ(CurrentCodePages(), Us);
    EXPECT_FALSE(std::filesystem::exists(Ini()));

    SelectBaseCodePages(Ini(), Cyr);
    EXPECT_EQ(CurrentCodePages(), Cyrillic);
    EXPECT_EQ(ReadFileBytes(Ini()), "[Base " + Cyr + "]\nOemCodePage=866\nAnsiCodePage=1251\n");
    // Once remembered, the bytes no longer matter: Western users added later do not turn it.
    Base(WesternBase, "cyr.brv");
    SelectCodePages(Us);
    SelectBaseCodePages(Ini(), Cyr);
    EXPECT_EQ(CurrentCodePages(), Cyrillic);
}

TEST_F(BaseCodePagesTest, ReconvertingAnOpenBaseLosesNoByte)
{
    // Read as Western, as a desktop in the US would; the sysop then switches to Cyrillic.
    const std::string Path = Base(CyrillicBase + WesternBase);
    TBrevandUsers Users;
    TDocumentState Document;
    Document.HasFileName = true;
    Users.LoadFromFile(Path, Document);
    ASSERT_EQ(Users.Count(), 5);

    ReconvertUsers(Users, Cyrillic);
    EXPECT_EQ(CurrentCodePages(), Cyrillic);
    // Иван Петров in 1251, as a read under 866/1251 holds it.
    EXPECT_EQ(Users.Get(0)->Name.View(), "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2");
    TBrevandUsers Fresh;
    Fresh.LoadFromFile(Path, Document);
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        EXPECT_EQ(std::memcmp(Users.Get(I), Fresh.Get(I), UserRecordSize), 0) << I;

    // Through every pair and back: the save writes the file's bytes again.
    for (const TCodePagePair &Pair : KnownCodePagePairs())
        ReconvertUsers(Users, Pair);
    ReconvertUsers(Users, Us);
    const std::string Saved = Dir_.File("saved.brv");
    Users.SaveToFile(Saved);
    EXPECT_EQ(ReadFileBytes(Saved), ReadFileBytes(Path));
}

} // namespace
