// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/inifile_internal.h"

#include "support/filesizelimit.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace std::string_literals;

namespace {

// Checks an INI document class and its read-only reader through real files in temporary
// directories and, where no file is needed, through text set straight into memory. Tables of cases
// write bytes, build a TIniFile on them, act on it, and compare what it reads or what UpdateFile
// leaves on disk. Writes stay in memory until UpdateFile, so the order is build, write, update,
// then read the file. TIniFile is also the yardstick for TIniFileReader, and a document that
// parses every write at once is the yardstick for one that keeps new sections as text; both are
// fed pseudo-random input from fixed seeds.
struct TReadCase
{
    const char *Name;
    std::string Text;
    const char *Section;
    const char *Key;
    const char *Default;
    std::string Expected;
};

TEST(IniFileRead, ReadString)
{
    // Longer than the 255 bytes a read returns, so the row that uses it shows the cut.
    const std::string Long(300, 'x');
    // Every row passes "d" as the default and no row stores "d" as a value, because the loop takes
    // a result that differs from the default as proof that the key exists.
    const TReadCase Cases[] = {
        {"plain", "[Sorting]\nCount=3\n", "Sorting", "Count", "d", "3"},
        {"letter case", "[SoRtInG]\ncOuNt=3\n", "sorting", "COUNT", "d", "3"},
        {"blanks around key and value", "[S]\n \t Key \t=\t  a b  \t\n", "S", "Key", "d", "a b"},
        {"blanks around header", "  [ S ]  trailing text\nk=v\n", "S", "k", "d", "v"},
        {"missing section", "[S]\nk=v\n", "T", "k", "d", "d"},
        {"missing key", "[S]\nk=v\n", "S", "j", "d", "d"},
        {"missing file content", "", "S", "k", "d", "d"},
        {"comments skipped", "[S]\n;k=1\n  #k=2\nk=3\n", "S", "k", "d", "3"},
        {"commented key only", "[S]\n;k=1\n", "S", "k", "d", "d"},
        {"first section wins", "[S]\nk=1\n[s]\nk=2\nj=5\n", "S", "k", "d", "1"},
        {"keys of a later twin ignored", "[S]\nk=1\n[s]\nk=2\nj=5\n", "S", "j", "d", "d"},
        {"first key wins", "[S]\nk=1\nK=2\n", "S", "k", "d", "1"},
        {"keys before any section", "k=1\n[S]\n", "S", "k", "d", "d"},
        {"value holds '='", "[S]\nk=a=b\n", "S", "k", "d", "a=b"},
        {"empty value is not missing", "[S]\nk=  \n", "S", "k", "d", ""},
        {"cut to 255", "[S]\nk=" + Long + "\n", "S", "k", "d", std::string(255, 'x')},
        {"CRLF", "[S]\r\nk= v \r\nj=w\r\n", "S", "k", "d", "v"},
        {"no newline at the end", "[S]\nk=1", "S", "k", "d", "1"},
        {"header without ']'", "[S]\n[T\nk=1\n", "S", "k", "d", "1"},
        {"no section from a header without ']'", "[S]\n[T\nk=1\n", "T", "k", "d", "d"},
        {"line without '='", "[S]\nk\nk=2\n", "S", "k", "d", "2"},
        {"empty key", "[S]\n =5\n", "S", "", "d", "d"},
        {"bytes kept", "[S]\nk=a\0b\xff\n"s, "S", "k", "d", "a\0b\xff"s},
        {"empty section name", "[]\nk=1\n", "", "k", "d", "1"},
    };
    TTempDir Dir;
    for (const TReadCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // The rows share one path, so the text must be written before the TIniFile is built;
        // otherwise a row could read the text of the row before it.
        const std::string Path = Dir.File("read.ini");
        WriteFileBytes(Path, Case.Text);
        TIniFile Ini(Path);
        EXPECT_EQ(Ini.ReadString(Case.Section, Case.Key, Case.Default), Case.Expected);
        // Existence follows from the result: "[S]\nk=  \n" reads as "" which differs from "d", so
        // the key must exist, while a line without '=' or with an empty key must count as missing.
        EXPECT_EQ(Ini.ValueExists(Case.Section, Case.Key), Case.Expected != Case.Default);
    }
}

TEST(IniFileRead, ReadIntegerAndBool)
{
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // Decimal values must fit the signed 32-bit range, so 2147483647 is read and 2147483648 gives
    // the default. Hexadecimal values may fill all 32 bits and are taken as a bit pattern, so
    // 0xFFFFFFFF is -1 and 0x80000000 is the minimum, while nine digits give the default. A sign
    // is accepted before decimal digits but not after 0x.
    const struct
    {
        const char *Value;
        std::int32_t Expected; // with the default 7
    } Cases[] = {
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {" \t12 ", 12},
        {"00012", 12},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0x00000003", 3},
        {"0xFFFFFFFF", -1},
        {"0x80000000", Min},
        {"2147483647", Max},
        {"-2147483648", Min},
        {"2147483648", 7},
        {"-2147483649", 7},
        {"99999999999999999999", 7},
        {"0x123456789", 7},
        {"0x", 7},
        {"0xG", 7},
        {"0x-1", 7},
        {"", 7},
        {"abc", 7},
        {"12abc", 7},
        {"1 2", 7},
        {"-", 7},
        {"+-1", 7},
        {"--1", 7},
        {"1.5", 7},
    };
    TTempDir Dir;
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Value);
        WriteFileBytes(Dir.File("int.ini"), "[S]\nk="s + Case.Value + "\n");
        TIniFile Ini(Dir.File("int.ini"));
        EXPECT_EQ(Ini.ReadInteger("S", "k", 7), Case.Expected);
        // An expected 7 doubles as the mark for text that is no integer, so no row may hold a
        // valid 7. With "abc" ReadBool returns whichever default it was given; with "-42" both
        // calls must return true, since any nonzero integer counts as true.
        EXPECT_EQ(Ini.ReadBool("S", "k", true), Case.Expected == 7 || Case.Expected != 0);
        EXPECT_EQ(Ini.ReadBool("S", "k", false), Case.Expected != 7 && Case.Expected != 0);
    }
    // The file of the last row is still there, so the first check misses only the key and the
    // second misses the whole section; both must return the caller's default.
    TIniFile Ini(Dir.File("int.ini"));
    EXPECT_EQ(Ini.ReadInteger("S", "missing", -3), -3);
    EXPECT_TRUE(Ini.ReadBool("T", "k", true));
}

TEST(IniFileRead, MissingFileReadsAsEmpty)
{
    TTempDir Dir;
    TIniFile Ini(Dir.File("none.ini"));
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "d");
    EXPECT_FALSE(Ini.SectionExists("S"));
    // Nothing was written to the document, so the update must not create an empty file where there
    // was none.
    Ini.UpdateFile();
    EXPECT_FALSE(std::filesystem::exists(Dir.File("none.ini")));
}

// One row of the write test: the file to start from, the calls made on the document, and the
// entire file expected after UpdateFile, compared byte for byte so that a change to an untouched
// line shows too.
struct TWriteCase
{
    const char *Name;
    std::optional<std::string> Initial; // none: no file
    std::function<void(TIniFile &)> Writes;
    std::string Expected;
};

TEST(IniFileWrite, ResultingText)
{
    // The s suffix keeps the zero byte inside the literal, where a plain C string would end at it.
    // The line also holds '[' and '=' past 100000 other bytes, so a write to another key has to
    // step over it without altering it.
    const std::string Junk = "\x01\x02"s + std::string(100000, 'q') + "\0[=]\xfe"s;
    const TWriteCase Cases[] = {
        {"changed key keeps the other lines", "; head\n[S]\n  KEY = old ; x\n;c\nother=1\n",
         [](TIniFile &Ini) { Ini.WriteString("s", "key", "new"); },
         "; head\n[S]\nKEY=new\n;c\nother=1\n"},
        {"missing key after the last key of its section", "[A]\na=1\n; note\n\n[B]\nb=1\n",
         [](TIniFile &Ini) {
             // The first write goes below a=1, the last key, and above the comment and the empty
             // line. The second must then go below the line just inserted, which gives c before d.
             Ini.WriteString("A", "c", "3");
             Ini.WriteString("a", "d", "4");
         },
         "[A]\na=1\nc=3\nd=4\n; note\n\n[B]\nb=1\n"},
        {"missing key after a bare header", "[A]\n; only\n[B]\n",
         [](TIniFile &Ini) { Ini.WriteString("A", "k", "v"); }, "[A]\nk=v\n; only\n[B]\n"},
        {"written into the first of twin sections", "[A]\na=1\n[a]\nb=2\n",
         [](TIniFile &Ini) {
             // The key b stands only in the later twin, yet the write adds it to the first
             // section. Reads look at the first twin alone, so a value put into the second could
             // not be read back.
             Ini.WriteString("A", "b", "3");
             Ini.WriteString("A", "a", "5");
         },
         "[A]\na=5\nb=3\n[a]\nb=2\n"},
        {"inserted key written again", "[A]\n",
         [](TIniFile &Ini) {
             // Names match without regard to letter case, so the second write replaces the line
             // just inserted. The spelling already in the document stays, hence c=4 and not C=4.
             Ini.WriteString("A", "c", "3");
             Ini.WriteString("A", "C", "4");
         },
         "[A]\nc=4\n"},
        {"missing section appended after an empty line", "[A]\na=1\n",
         [](TIniFile &Ini) { Ini.WriteString("B", "k", "v"); }, "[A]\na=1\n\n[B]\nk=v\n"},
        {"no second empty line", "[A]\na=1\n\n",
         [](TIniFile &Ini) { Ini.WriteString("B", "k", "v"); }, "[A]\na=1\n\n[B]\nk=v\n"},
        {"new file", std::nullopt,
         [](TIniFile &Ini) {
             // The last write returns to S after T was appended. The new line has to land ahead of
             // the empty line that separates the two sections, and a new file must not begin with
             // an empty line.
             Ini.WriteString("S", "k", "v");
             Ini.WriteString("T", "j", "w");
             Ini.WriteString("S", "i", "x");
         },
         "[S]\nk=v\ni=x\n\n[T]\nj=w\n"},
        {"no newline at the end stays so", "[A]\na=1",
         [](TIniFile &Ini) {
             // The old last line gains a break because lines now follow it, and the new last line,
             // k=v, is the one left without.
             Ini.WriteString("A", "b", "2");
             Ini.WriteString("B", "k", "v");
         },
         "[A]\na=1\nb=2\n\n[B]\nk=v"},
        {"CRLF kept", "[A]\r\na=1\r\n",
         [](TIniFile &Ini) {
             // New lines take the CR LF of the text around them, including the empty line and the
             // header of an appended section.
             Ini.WriteString("A", "a", "2");
             Ini.WriteString("A", "b", "3");
             Ini.WriteString("C", "k", "v");
         },
         "[A]\r\na=2\r\nb=3\r\n\r\n[C]\r\nk=v\r\n"},
        {"CRLF without a newline at the end", "[A]\r\na=1",
         [](TIniFile &Ini) { Ini.WriteString("A", "b", "2"); }, "[A]\r\na=1\r\nb=2"},
        {"erase every section of the name", "top=1\n[A]\na=1\n;c\n[B]\nb=1\n[a]\nx=1\n",
         [](TIniFile &Ini) { Ini.EraseSection("A"); }, "top=1\n[B]\nb=1\n"},
        {"erase then write appends", "[A]\na=1\n[B]\nb=1\n",
         [](TIniFile &Ini) {
             // Once erased, the section has no place of its own any more, so writing to it again
             // appends it after B, while B's new key still goes into B where it stands.
             Ini.EraseSection("a");
             Ini.WriteString("A", "a", "2");
             Ini.WriteString("B", "c", "3");
         },
         "[B]\nb=1\nc=3\n\n[A]\na=2\n"},
        {"delete every line of a key, only in its section",
         "[A]\nk=1\nj=2\nK=3\n; c\n[B]\nk=4\n[a]\nk=5\n",
         [](TIniFile &Ini) {
             // Both k=1 and K=3 go, but k=5 in the later twin stays: deleting a key touches the
             // first section of the name, unlike EraseSection, which removes all of them. The two
             // calls for names that are not there change nothing. The new key then follows j=2,
             // now the last key of the section.
             Ini.DeleteKey("a", "K");
             Ini.DeleteKey("A", "missing");
             Ini.DeleteKey("C", "k");
             Ini.WriteString("A", "n", "6");
         },
         "[A]\nj=2\nn=6\n; c\n[B]\nk=4\n[a]\nk=5\n"},
        {"delete the last key of a file without a newline at the end", "[A]\na=1\nb=2",
         [](TIniFile &Ini) {
             // Each deletion must also take the break before the removed line, or the text would
             // gain a newline at its end: first "[A]\na=1" is left, then "[A]".
             Ini.DeleteKey("A", "b");
             Ini.DeleteKey("A", "a");
         },
         "[A]"},
        {"integers and Booleans", "[S]\n",
         [](TIniFile &Ini) {
             Ini.WriteInteger("S", "i", -5);
             Ini.WriteInteger("S", "m", std::numeric_limits<std::int32_t>::min());
             Ini.WriteBool("S", "t", true);
             Ini.WriteBool("S", "f", false);
         },
         "[S]\ni=-5\nm=-2147483648\nt=1\nf=0\n"},
        {"a value adds no line", "[S]\n",
         [](TIniFile &Ini) {
             // A value is cut at its first CR or LF, so what follows can become neither a key nor
             // a header when the file is read again.
             Ini.WriteString("S", "k", "a\nName=evil");
             Ini.WriteString("S", "j", "b\r\n[X]");
         },
         "[S]\nk=a\nj=b\n"},
        {"odd lines kept byte for byte", "[S]\n" + Junk + "\nk=1\n[T\n=\n",
         [](TIniFile &Ini) { Ini.WriteString("S", "k", "2"); }, "[S]\n" + Junk + "\nk=2\n[T\n=\n"},
    };
    TTempDir Dir;
    for (const TWriteCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string Path = Dir.File("write.ini");
        // The path is shared by the rows, so the file of the previous row must go; a row without
        // initial text would otherwise start from that one.
        std::filesystem::remove(Path);
        if (Case.Initial)
            WriteFileBytes(Path, *Case.Initial);
        TIniFile Ini(Path);
        Case.Writes(Ini);
        Ini.UpdateFile();
        EXPECT_EQ(ReadFileBytes(Path), Case.Expected);
    }
}

TEST(IniFileWrite, ReadsSeeWritesAndLaterUpdates)
{
    TTempDir Dir;
    const std::string Path = Dir.File("life.ini");
    WriteFileBytes(Path, "[S]\nk=1\n");
    TIniFile Ini(Path);
    Ini.WriteInteger("S", "k", 0x7f);
    // The blanks are stored as given and dropped on reading: the read gives "padded", while the
    // file in the end holds "new=  padded  ".
    Ini.WriteString("T", "new", "  padded  ");
    EXPECT_EQ(Ini.ReadInteger("s", "K", 0), 127);
    EXPECT_EQ(Ini.ReadString("t", "NEW", "d"), "padded");
    EXPECT_EQ(ReadFileBytes(Path), "[S]\nk=1\n"); // nothing reaches the file before UpdateFile
    Ini.UpdateFile();
    // The same document is used on after an update. Erasing S also takes the empty line that was
    // put between S and T, so the file then starts with [T].
    Ini.EraseSection("S");
    EXPECT_FALSE(Ini.SectionExists("S"));
    EXPECT_EQ(Ini.ReadString("T", "new", "d"), "padded");
    Ini.UpdateFile();
    EXPECT_EQ(ReadFileBytes(Path), "[T]\nnew=  padded  \n");
}

TEST(IniFileWrite, SectionsInFileOrderAmongTwinsAndErased)
{
    // Reads walk the sections in file order: the section after the one found last is tried
    // first, and must not be taken when it is a later twin or erased.
    TTempDir Dir;
    const std::string Path = Dir.File("order.ini");
    // The text mixes CR LF and LF and ends without a break, so the final comparison also shows
    // whether the remaining lines keep their own endings.
    WriteFileBytes(Path, "[A]\nk=1\n[B]\nk=2\n[C]\r\nk=3\r\n[b]\nk=4\n[D]\nk=5");
    TIniFile Ini(Path);
    // The step from C to b is the telling one: the section that follows C in the file is [b] with
    // 4, yet the read has to go back to [B] and give 2.
    const std::pair<const char *, int> Reads[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"b", 2}, {"D", 5}};
    for (const auto &[Section, Expected] : Reads)
        EXPECT_EQ(Ini.ReadInteger(Section, "k", 0), Expected) << Section;
    // With C gone, reading B and then C makes the erased section the next one in file order. The
    // read must give the default 0 rather than the old 3.
    Ini.EraseSection("C");
    EXPECT_EQ(Ini.ReadInteger("B", "k", 0), 2);
    EXPECT_EQ(Ini.ReadInteger("C", "k", 0), 0);
    EXPECT_EQ(Ini.ReadInteger("b", "k", 0), 2);
    Ini.WriteInteger("D", "j", 6);
    Ini.UpdateFile();
    // The lines around the erased one and the added one are written as they were.
    EXPECT_EQ(ReadFileBytes(Path), "[A]\nk=1\n[B]\nk=2\n[b]\nk=4\n[D]\nk=5\nj=6");
}

TEST(IniFileWrite, KeysFoundAsASectionGrowsAndShrinks)
{
    // A small section is searched line by line, a large one through a table: writes that grow
    // a section past the bound and deletions that shrink it below must keep every read right,
    // the first of twin keys included.
    TIniFile Ini("unused.ini");
    // The text is set in memory and UpdateFile is not called in this test, so the name given to
    // the constructor is of no account here.
    TIniFileAccess::SetText(Ini, "[S]\nk0=a\nK0=twin\n[T]\nk1=t\n[s]\nk2=later twin\n");
    const auto Key = [](int K) { return "k" + std::to_string(K); };
    // Expects keys 1 to Last to hold their own number, except that keys 1 to Deleted give the
    // default. ExpectKeys(100, 70) wants "-" for k70 and "71" for k71. The reads around the loop
    // guard the first of the twin keys and the k1 of another section.
    const auto ExpectKeys = [&](int Last, int Deleted) {
        EXPECT_EQ(Ini.ReadString("s", "K0", "-"), "a");
        // A failed ASSERT inside a lambda leaves the lambda only, so the calling loop goes on with
        // its next step.
        for (int K = 1; K <= Last; ++K)
            ASSERT_EQ(Ini.ReadString("S", Key(K), "-"), K <= Deleted ? "-" : std::to_string(K))
                << K;
        EXPECT_EQ(Ini.ReadString("T", "k1", "-"), "t");
    };
    // All keys so far are read again after every write, so a key lost at the moment the search
    // method changes is caught wherever the bound lies. The section grows from 2 key lines to 102.
    for (int K = 1; K <= 100; ++K) {
        Ini.WriteInteger("S", Key(K), K);
        ASSERT_EQ(Ini.ReadInteger("S", Key(K), 0), K);
        ExpectKeys(K, 0);
    }
    // Deleting from the front shifts the lines of all later keys, and 32 key lines are left at the
    // end: k0, its twin and k71 to k100.
    for (int K = 1; K <= 70; ++K) {
        Ini.DeleteKey("S", Key(K));
        ExpectKeys(100, K);
    }
    // Both k0 and K0 are still there; the write has to change the first, since that is the one
    // reads return.
    Ini.WriteString("S", "k0", "b");
    EXPECT_EQ(Ini.ReadString("S", "K0", "-"), "b");
    // What is in memory is what the text gives when parsed afresh.
    TIniFile Fresh("unused.ini");
    TIniFileAccess::SetText(Fresh, TIniFileAccess::Text(Ini));
    // The range takes in the deleted keys 1 to 70 and 101, which was never written, so both
    // documents must also agree on what is missing.
    for (int K = 0; K <= 101; ++K)
        EXPECT_EQ(Fresh.ReadString("S", Key(K), "-"), Ini.ReadString("S", Key(K), "-")) << K;
}

TEST(IniFileWrite, NamesBeyondSixteenBits)
{
    // A name that starts or ends more than 64 KB into its line is kept otherwise than a short
    // one: reads, writes and the reader must find it all the same.
    const std::string Blanks(70000, ' '), LongKey(70000, 'k'), LongSection(70000, 's');
    TTempDir Dir;
    const std::string Path = Dir.File("long.ini");
    WriteFileBytes(Path,
                   "[" + LongSection + "]\n" + Blanks + "a=1\n" + LongKey + "=2\n[" + Blanks
                       + "T]\nb=3\n");
    TIniFile Ini(Path);
    const TIniFileReader Reader(Path);
    // Looking up A and t where the text has a and T shows that names kept the long way are still
    // matched without regard to letter case.
    for (const auto &[Section, Key, Expected] :
         {std::tuple {LongSection, std::string("A"), "1"}, std::tuple {LongSection, LongKey, "2"},
          std::tuple {std::string("t"), std::string("b"), "3"}}) {
        EXPECT_EQ(Ini.ReadString(Section, Key, "-"), Expected);
        EXPECT_EQ(Reader.ReadString(Section, Key, "-"), Expected);
    }
    EXPECT_EQ(Ini.SectionNames(), (std::vector<std::string> {LongSection, "T"}));
    // A rewritten line loses the blanks before its key, so 70000 of them vanish in front of a,
    // while the header of T, which no write touches, keeps its own.
    Ini.WriteString(LongSection, LongKey, "4");
    Ini.WriteString(LongSection, "a", "5");
    Ini.UpdateFile();
    EXPECT_EQ(ReadFileBytes(Path),
              "[" + LongSection + "]\na=5\n" + LongKey + "=4\n[" + Blanks + "T]\nb=3\n");
}

TEST(IniFileWrite, ManySectionsAndLongLines)
{
    // Inserting into every section of a large file must neither lose nor misplace a key.
    std::string Text;
    constexpr int Sections = 20000;
    for (int I = 0; I < Sections; ++I)
        Text += "[User" + std::to_string(I) + "]\nName=n" + std::to_string(I) + "\n";
    TTempDir Dir;
    const std::string Path = Dir.File("many.ini");
    WriteFileBytes(Path, Text);
    TIniFile Ini(Path);
    // Each section starts with one key and gains a second, found by a name in other letter case.
    // The number written is the section's own, so a line put into a neighbour would give a wrong
    // value later.
    for (int I = 0; I < Sections; ++I)
        Ini.WriteInteger("user" + std::to_string(I), "Id", I);
    Ini.UpdateFile();
    TIniFile Again(Path);
    // The step of 997 samples 21 sections from 0 to 19940, through a second document built from
    // the written file.
    for (int I = 0; I < Sections; I += 997) {
        EXPECT_EQ(Again.ReadInteger("User" + std::to_string(I), "id", -1), I);
        EXPECT_EQ(Again.ReadString("User" + std::to_string(I), "name", ""),
                  "n" + std::to_string(I));
    }
}

// The number tells whether a path still names the same file: one put in its place by a rename has
// another inode. 0 stands for no file, so a file that is missing before and after compares equal.
ino_t InodeOf(const std::string &Path)
{
    // The word struct is required because the function stat hides the type of the same name.
    struct stat Status
    {
    };
    return stat(Path.c_str(), &Status) == 0 ? Status.st_ino : 0;
}

TEST(IniFileWrite, NewSectionsKeptAsTextWriteWhatParsedLinesWould)
{
    // Sections that writes add at the end are kept as text until something needs them parsed.
    // Random writes (new and written sections, repeated keys, names that read back otherwise,
    // values with line breaks) mixed with the reads a writer makes, over files with and
    // without a last line break, CR LF, blank and comment tails: the text, and what reads
    // give, must be those of a document that parses every write in at once.
    const char *Initials[] = {"",
                              "\n",
                              "[A]\nk=1",
                              "[A]\r\nk=1\r\n",
                              "[A]\nk=1\n\n",
                              "; comment",
                              "[B]\nx=1\r",
                              "[a]\nK=2\n[A]\nk=3\n"};
    // Some names do not survive parsing as they were given: " C " loses its blanks as a header,
    // and a line that starts with ";c" is a comment. A document that holds written names as text
    // has to arrive at the same answers.
    const char *Sections[] = {"A", "a", "B", "User1", "user1", "User2", "[x", "y]", " C ", "D=1"};
    const char *Keys[] = {"k", "K", "Name", "name", "Comment2", "=", " pad", "[z]", ";c", "v"};
    const char *Values[] = {"1", "", "two words", " x ", "a\nb", "b]", "[q]", "r\rs"};
    // The fixed seed makes every run draw the same sequence, so a failure can be repeated.
    std::uint32_t Random = 7;
    const auto Next = [&](std::uint32_t N) {
        // Unsigned arithmetic wraps at 32 bits by definition. The upper half is used because the
        // low bits of such a generator repeat quickly. From 7 the state becomes 3429651764, its
        // upper half is 52332, and with ten names to choose from the first draw is 2, section "B".
        // N must not be 0.
        Random = Random * 1103515245u + 12345u;
        return (Random >> 16) % N;
    };
    for (int Round = 0; Round < 400; ++Round) {
        const std::string Initial = Initials[Round % std::size(Initials)];
        TIniFile Kept("kept.ini");
        TIniFile Parsed("parsed.ini");
        TIniFileAccess::SetText(Kept, Initial);
        TIniFileAccess::SetText(Parsed, Initial);
        // This has to come before the first write, since from here on the two documents are meant
        // to differ in how they take writes in, not in what they hold.
        TIniFileAccess::ParseEveryWrite(Parsed);
        std::string Trace;
        for (int Step = 0; Step < 30; ++Step) {
            const char *Section = Sections[Next(std::size(Sections))];
            const char *Key = Keys[Next(std::size(Keys))];
            const char *Value = Values[Next(std::size(Values))];
            Trace += std::string(Section) + "/" + Key + "; ";
            SCOPED_TRACE(Initial + " | " + Trace);
            // Values 3 to 9 fall to the default branch, so about seven steps in ten write, and the
            // others break up the runs of writes with a lookup or a deletion.
            switch (Next(10)) {
            case 0:
                ASSERT_EQ(Kept.ValueExists(Section, Key), Parsed.ValueExists(Section, Key));
                break;
            case 1:
                ASSERT_EQ(Kept.ReadString(Section, Key, "-"), Parsed.ReadString(Section, Key, "-"));
                break;
            case 2:
                Kept.DeleteKey(Section, Key);
                Parsed.DeleteKey(Section, Key);
                break;
            default:
                Kept.WriteString(Section, Key, Value);
                Parsed.WriteString(Section, Key, Value);
            }
        }
        // The step traces have gone out of scope by now, so the whole history of the round is
        // attached again for the two final comparisons.
        SCOPED_TRACE(Initial + " | " + Trace);
        ASSERT_EQ(TIniFileAccess::Text(Kept), TIniFileAccess::Text(Parsed));
        ASSERT_EQ(Kept.SectionNames(), Parsed.SectionNames());
    }
}

TEST(IniFileReader, ReadsWhatTheIniFileReads)
{
    // Texts built from lines of every kind (duplicate sections and keys, keys before the first
    // section, blanks around names and values, comments, CR LF and lone CR, long values,
    // hexadecimal and broken integers): every read of the reader must give the INI file's.
    const char *Lines[] = {"[A]",      "[a]",   " [ B ] ", "[User1]", "[]",
                           "[x",       "k=1",   "K=2",     " k = 3 ", "name=Ann",
                           "NAME=Bob", "=v",    "n=0x1F",  "n=-7",    "n=99999999999",
                           "v=",       "; k=9", "# x",     "junk",    "",
                           "\r",       "k=a\r", "Long="};
    // "C" appears in none of the lines and so is a section that is always missing, while "" can
    // match the header "[]".
    const char *Sections[] = {"A", "a", "B", "User1", "C", ""};
    const char *Keys[] = {"k", "K", "name", "n", "v", "Long", "x"};
    std::uint32_t Random = 11;
    const auto Next = [&](std::uint32_t N) {
        Random = Random * 1103515245u + 12345u;
        return (Random >> 16) % N;
    };
    TTempDir Dir;
    const std::string Path = Dir.File("read.ini");
    for (int Round = 0; Round < 300; ++Round) {
        std::string Text;
        // Zero to 24 lines are drawn, so an empty file is among the inputs.
        for (std::uint32_t L = Next(25); L > 0; --L) {
            Text += Lines[Next(std::size(Lines))];
            // Lines that end in '=', such as "v=" and "Long=", get 300 bytes of value, more than
            // the 255 a read returns. The test for empty text comes first because back() needs at
            // least one character.
            if (!Text.empty() && Text.back() == '=')
                Text += std::string(300, 'z');
            Text += Next(4) == 0 ? "\r\n" : "\n";
        }
        // One byte is removed, so a text that ended in CR LF is left with a lone CR at its end.
        if (Next(3) == 0 && !Text.empty())
            Text.pop_back(); // no break after the last line
        WriteFileBytes(Path, Text);
        const TIniFile Ini(Path);
        const TIniFileReader Reader(Path);
        SCOPED_TRACE(Text);
        ASSERT_EQ(Reader.SectionNames(), Ini.SectionNames());
        for (int Read = 0; Read < 20; ++Read) {
            const char *Section = Sections[Next(std::size(Sections))];
            const char *Key = Keys[Next(std::size(Keys))];
            ASSERT_EQ(Reader.ReadString(Section, Key, "-"), Ini.ReadString(Section, Key, "-"));
            // No line holds the integer -5, so a result of -5 can only be the default, as for
            // 99999999999, which is out of range.
            ASSERT_EQ(Reader.ReadInteger(Section, Key, -5), Ini.ReadInteger(Section, Key, -5));
            ASSERT_EQ(Reader.ValueExists(Section, Key), Ini.ValueExists(Section, Key));
        }
    }
    const TIniFileReader Missing(Dir.File("missing.ini"));
    EXPECT_EQ(Missing.ReadString("A", "k", "default"), "default");
    EXPECT_TRUE(Missing.SectionNames().empty());
}

TEST(IniFileReader, ReadsInFileOrderAndOutOfIt)
{
    // Each text is read section by section and key by key in file order, as the text user
    // file's reader does, then in the reverse order: every read must give the INI file's.
    const auto Keys = [](const char *Prefix, int Count) {
        // Keys("k", 3) gives k0=0, k1=7 and k2=14, so a value shows which key it came from.
        std::string Text;
        for (int K = 0; K < Count; ++K)
            Text += Prefix + std::to_string(K) + "=" + std::to_string(K * 7) + "\n";
        return Text;
    };
    // The names in Sections and Keys are read in the order listed and include some that the text
    // lacks. In the rows with 64 and 65 keys, k3 must read 21, not the x of the later K3.
    const struct
    {
        const char *Name;
        std::string Text;
        std::vector<std::string> Sections;
        std::vector<std::string> Keys;
    } Cases[] = {
        {"twins in other letter case, CR LF",
         "[A]\r\nk=1\r\nK=2\r\n j = 3 \r\nv=\r\n[B]\nk=4\n[a]\nk=5\nw=6\n",
         {"A", "B", "a", "C"},
         {"k", "K", "j", "v", "w", "none"}},
        {"a twin before the key read next", "[S]\nb=0\na=1\nB=2\nc=3\n", {"S"}, {"a", "b", "c"}},
        {"names alike in length and first, middle and last letters",
         "[S]\naxyb=1\nazyb=2\nAXYB=3\nazYb=4\n",
         {"S"},
         {"axyb", "azyb", "axzb"}},
        {"comments and lines without '='",
         "[S]\n;k=1\n# j=2\nk\n=5\nk=3\n\n[T]\nj=4",
         {"S", "T"},
         {"k", "j", ""}},
        {"64 keys", "[S]\n" + Keys("k", 64) + "K3=x\n", {"S"}, {"k0", "k3", "k63", "k64"}},
        {"65 keys", "[S]\n" + Keys("k", 65) + "K3=x\n", {"S"}, {"k0", "k3", "k64", "k65"}},
        {"many keys with twins",
         "[S]\n" + Keys("k", 300) + Keys("K", 300) + "[T]\n" + Keys("k", 3),
         {"S", "T"},
         {"k0", "k1", "k150", "k299", "k300", "K2"}},
        {"many sections with twins",
         "[s0]\nk=x\n" +
             [] {
                 // The lambda is called on the spot to build the text. Because [s0] with k=x
                 // stands before it, the generated [S0] is a later twin: S0 must read x, while S50
                 // reads 50 and S100 is missing.
                 std::string Text;
                 for (int S = 0; S < 100; ++S)
                     Text += "[S" + std::to_string(S) + "]\nk=" + std::to_string(S) + "\n";
                 return Text;
             }(),
         {"S0", "s1", "S50", "S99", "S100"},
         {"k"}},
    };
    TTempDir Dir;
    const std::string Path = Dir.File("order.ini");
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WriteFileBytes(Path, Case.Text);
        const TIniFile Ini(Path);
        const TIniFileReader Reader(Path);
        const auto Check = [&](const std::string &Section, const std::string &Key) {
            SCOPED_TRACE(Section + " " + Key);
            const std::string Expected = Ini.ReadString(Section, Key, "-");
            const bool Exists = Ini.ValueExists(Section, Key);
            EXPECT_EQ(Reader.ReadString(Section, Key, "-"), Expected);
            // ReadValue tells a missing key from an empty value: for "v=" it must return an empty
            // view, and for a missing key no value at all, where ReadString gives "" and the
            // default.
            EXPECT_EQ(Reader.ReadValue(Section, Key),
                      Exists ? std::optional<std::string_view>(Expected) : std::nullopt);
            EXPECT_EQ(Reader.ValueExists(Section, Key), Exists);
            EXPECT_EQ(Reader.ReadInteger(Section, Key, -9), Ini.ReadInteger(Section, Key, -9));
        };
        for (const std::string &Section : Case.Sections)
            for (const std::string &Key : Case.Keys)
                Check(Section, Key);
        // The same reader goes backwards after the forward pass, so whatever it remembers of its
        // last position must not spoil a read that goes against the file order.
        for (auto S = Case.Sections.rbegin(); S != Case.Sections.rend(); ++S)
            for (auto K = Case.Keys.rbegin(); K != Case.Keys.rend(); ++K)
                Check(*S, *K);
    }
}

TEST(IniFileUpdate, NoWriteWhenNothingChanged)
{
    const struct
    {
        const char *Name;
        const char *Initial; // nullptr: no file
        std::function<void(TIniFile &)> Use;
    } Cases[] = {
        {"never used", "[S]\nKey=1\n", [](TIniFile &) {}},
        {"reads only", "[S]\nKey=1\n", [](TIniFile &Ini) { Ini.ReadString("S", "Key", ""); }},
        {"same value written", "[S]\nKey=1\n",
         [](TIniFile &Ini) {
             // Neither the other letter case nor the Boolean form is a change: true is written as
             // 1, which the line already holds.
             Ini.WriteString("s", "KEY", "1");
             Ini.WriteBool("S", "key", true);
         }},
        {"missing section erased", "[S]\nKey=1\n", [](TIniFile &Ini) { Ini.EraseSection("T"); }},
        {"changed back", "[S]\nKey=1\n",
         [](TIniFile &Ini) {
             // The text ends up as it was loaded, so having been written to is not enough to make
             // the update touch the file.
             Ini.WriteString("S", "Key", "2");
             Ini.WriteString("S", "Key", "1");
         }},
        {"no file, reads only", nullptr, [](TIniFile &Ini) { Ini.ReadInteger("S", "k", 0); }},
        {"no file, written and erased", nullptr,
         [](TIniFile &Ini) {
             // The document is empty again, as the missing file reads, so no file may appear.
             Ini.WriteString("S", "k", "v");
             Ini.EraseSection("S");
         }},
    };
    TTempDir Dir;
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string Path = Dir.File("same.ini");
        // The rows without a file come after rows that left one, so it has to be removed first.
        std::filesystem::remove(Path);
        if (Case.Initial)
            WriteFileBytes(Path, Case.Initial);
        const ino_t Before = InodeOf(Path);
        TIniFile Ini(Path);
        Case.Use(Ini);
        Ini.UpdateFile();
        // Equal text alone would not show that the file was replaced by an identical copy; the
        // inode does. The text is compared as well, because a write in place would keep the inode.
        EXPECT_EQ(InodeOf(Path), Before);
        if (Case.Initial) {
            EXPECT_EQ(ReadFileBytes(Path), Case.Initial);
        }
    }
}

TEST(IniFileUpdate, FailureLeavesTheFile)
{
    TTempDir Dir;
    const std::string Old = "[S]\nk=1\n";
    {
        SCOPED_TRACE("write fails");
        const std::string Path = Dir.File("full.ini");
        WriteFileBytes(Path, Old);
        TIniFile Ini(Path);
        // The new text is 207 bytes long, well over the limit of 64 set below, so it cannot be
        // written in full.
        Ini.WriteString("S", "k", std::string(200, 'v'));
        {
            // The inner block ends the limit before the later update, which has to succeed.
            TFileSizeLimit Limit(64);
            try {
                Ini.UpdateFile();
                ADD_FAILURE() << "no error";
            } catch (const EIniFileError &Error) {
                EXPECT_EQ(Error.what(), "Unable to write to " + Path);
            }
        }
        EXPECT_EQ(ReadFileBytes(Path), Old);
        // One entry means that full.ini is alone in the directory, so the failed update left no
        // partly written file beside it. The empty braces stand for the end iterator.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 1);
        Ini.UpdateFile(); // the change is still pending and lands once writing works
        EXPECT_EQ(ReadFileBytes(Path), "[S]\nk=" + std::string(200, 'v') + "\n");
    }
    {
        SCOPED_TRACE("no such directory");
        // The parent directory does not exist. The update must report that with the same message
        // as a failed write, not create the directory.
        const std::string Path = Dir.File("missing/x.ini");
        TIniFile Ini(Path);
        Ini.WriteString("S", "k", "v");
        try {
            Ini.UpdateFile();
            ADD_FAILURE() << "no error";
        } catch (const EIniFileError &Error) {
            EXPECT_EQ(Error.what(), "Unable to write to " + Path);
        }
    }
    {
        SCOPED_TRACE("a directory that cannot be read as a file is not replaced");
        const std::string Path = Dir.File("folder.ini");
        std::filesystem::create_directory(Path);
        // A file inside makes the loss visible if the directory were removed or replaced.
        WriteFileBytes(Path + "/inside", Old);
        TIniFile Ini(Path);
        // Reading gives the default without an error; it is the update that must throw, and it
        // must leave the directory and its content in place.
        EXPECT_EQ(Ini.ReadString("S", "k", "d"), "d");
        Ini.WriteString("S", "k", "v");
        EXPECT_THROW(Ini.UpdateFile(), EIniFileError);
        EXPECT_TRUE(std::filesystem::is_directory(Path));
        EXPECT_EQ(ReadFileBytes(Path + "/inside"), Old);
    }
}

} // namespace
