// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "userbase/brevandusers.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepages.h"
#include "platform/errors.h"
#include "platform/filestamp.h"
#include "platform/messages.h"
#include "support/filesizelimit.h"
#include "support/tempdir.h"

namespace {

// Offsets and capacities of the text fields the fixtures fill.
struct TPlace
{
    // The position of the length byte; the text starts one byte later.
    std::size_t Offset;
    // The most characters the field holds, not counting its length byte.
    std::size_t Capacity;
};
// Length byte at 0 and text at 1 to 36, so the next field starts at 37.
constexpr TPlace Name {0, 36};
constexpr TPlace Location {37, 50};
constexpr TPlace Address1 {139, 50};
constexpr TPlace Comment {292, 80};
constexpr TPlace Flags {498, 35};
constexpr TPlace Alias {534, 15};

// OEM 866 and ANSI 1251 spellings of the same Cyrillic names.
const std::string OemIvanPetrov = "\x88\xA2\xA0\xAD \x8F\xA5\xE2\xE0\xAE\xA2"; // Иван Петров
// What OemIvanPetrov must read as once loaded: И is \x88 in OEM 866 and \xC8 in ANSI 1251.
const std::string AnsiIvanPetrov = "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2";
// With OemIvan this makes a pair that differs only in case: the first byte is the same, the others
// are not, such as \x82 and \xA2.
const std::string OemIVAN = "\x88\x82\x80\x8D"; // ИВАН
const std::string OemIvan = "\x88\xA2\xA0\xAD"; // Иван

// Writes the length byte and the text and leaves the rest of the field as slack with its earlier
// bytes. Nothing is checked here: the caller keeps the text within the field.
void SetText(std::string &Record, TPlace Field, std::string_view Text)
{
    Record[Field.Offset] = static_cast<char>(Text.size());
    Record.replace(Field.Offset + 1, Text.size(), Text);
}

// A record in which no byte is zero, so that slack and reserved bytes that are lost or moved
// show up; every length byte is valid unless a test says otherwise.
std::string RecordBytes(std::string_view OemName, int Seed = 0)
{
    std::string Record(UserRecordSize, '\0');
    // The values run from 0x40 to 0x7E: never zero, and all ASCII, so a conversion between the
    // code pages leaves them as they are. Seed shifts the pattern to tell records apart.
    for (std::size_t I = 0; I < UserRecordSize; ++I)
        Record[I] = static_cast<char>(0x40 + (I * 7 + static_cast<std::size_t>(Seed)) % 0x3F);
    for (const TPlace Field :
         {Name, Location, TPlace {88, 50}, Address1, TPlace {190, 50}, TPlace {241, 50}, Comment,
          TPlace {373, 15}, TPlace {389, 15}, TPlace {405, 15}, TPlace {421, 8}, Flags, Alias})
        Record[Field.Offset] = 2;
    // Must follow the loop, which has set the length of the name to 2.
    SetText(Record, Name, OemName);
    return Record;
}

// Joins the records as they lie in memory, with converted names. The result equals the file's
// bytes only where the converted texts are ASCII.
std::string RecordsOf(const TUsers &Users)
{
    std::string Bytes;
    for (std::int16_t I = 0; I < Users.Count(); ++I)
        Bytes.append(reinterpret_cast<const char *>(Users.Get(I)), UserRecordSize);
    return Bytes;
}

class BrevandUsersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The choice of code pages holds for the whole process, so TearDown selects 437 and 1252
        // again.
        SelectCodePages({866, 1251});
        PreviousHook_
            = SetMessageHook([this](const std::string &Text) { Messages.push_back(Text); });
        Document.HasFileName = true;
        Document.CurrentFileName = "before.brv";
    }
    void TearDown() override
    {
        // The hook refers to this fixture, so it must be gone before the fixture is.
        SetMessageHook(PreviousHook_);
        SelectCodePages({437, 1252});
    }

    void AddUser(std::string_view UserName)
    {
        auto User = std::make_unique<TUserRecord>();
        // Zeroed bytes give every text field length 0 and leave no random slack for RecordsOf to
        // compare.
        std::memset(User.get(), 0, UserRecordSize);
        User->Name.Assign(UserName);
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Users.Add(User));
    }

    // The document starts out as before.brv, so the name shows that the load has set it.
    void ExpectLoaded(const std::string &Path)
    {
        EXPECT_TRUE(Messages.empty());
        EXPECT_TRUE(Document.HasFileName);
        EXPECT_EQ(Document.CurrentFileName, Path);
    }

    TTempDir Dir;
    TBrevandUsers Users;
    TDocumentState Document;
    std::vector<std::string> Messages;

private:
    TMessageHook PreviousHook_;
};

TEST_F(BrevandUsersTest, LoadAndSaveKeepEveryByte)
{
    std::string First = RecordBytes(OemIvanPetrov, 1);
    SetText(First, Location, "\x8C\xAE\xE1\xAA\xA2\xA0"); // Москва
    SetText(First, Address1, "\x80\x81\x82\x83"); // OEM bytes, carried as they are
    First[Flags.Offset] = 50; // above the capacity of 35: kept as read
    SetText(First, Alias, "\x80\xA0");
    std::string Second = RecordBytes("John Smith", 2);
    // The largest value a length byte can take, also kept as read in a field of 50.
    Second[Address1.Offset] = static_cast<char>(0xFF);
    std::string Third = RecordBytes("", 3);
    const std::string File = First + Second + Third;
    const std::string Path = Dir.File("users.brv");
    WriteFileBytes(Path, File);

    Users.LoadFromFile(Path, Document);
    ExpectLoaded(Path);
    ASSERT_EQ(Users.Count(), 3);
    const TUserRecord &Ivan = *Users.Get(0);
    EXPECT_EQ(Ivan.Name.View(), AnsiIvanPetrov);
    EXPECT_EQ(Ivan.Location.View(), "\xCC\xEE\xF1\xEA\xE2\xE0");
    EXPECT_EQ(Ivan.Alias.View(), "\xC0\xE0");
    // The address keeps its OEM bytes, while the name, location and alias above were converted.
    EXPECT_EQ(Ivan.Address1.View(), "\x80\x81\x82\x83");
    EXPECT_EQ(Ivan.Flags.Length, 50);
    // The length of 50 passes the end of the field, so its 35 bytes are compared directly in the
    // record.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&Ivan) + Flags.Offset + 1, 35),
              File.substr(Flags.Offset + 1, 35));
    EXPECT_EQ(Users.Get(1)->Name.View(), "John Smith");
    EXPECT_EQ(Users.Get(1)->Address1.Length, 0xFF);

    // Taken before the saves, to compare with afterwards: a save that converted the records in
    // place would leave OEM names in the list.
    const std::string InMemory = RecordsOf(Users);
    const std::string Copy = Dir.File("copy.brv");
    Users.SaveToFile(Copy);
    EXPECT_EQ(ReadFileBytes(Copy), File);
    // Saved over the file it was loaded from as well, which must give the same bytes as the new
    // file.
    Users.SaveToFile(Path);
    EXPECT_EQ(ReadFileBytes(Path), File);
    EXPECT_EQ(RecordsOf(Users), InMemory) << "saving converts copies, not the records";
    EXPECT_TRUE(Messages.empty());
}

TEST_F(BrevandUsersTest, AnOverLongNameIsCutToItsCapacity)
{
    std::string Record = RecordBytes("");
    std::string Oem;
    // The bytes 0x80 to 0xA3 are А to Я and then а to г in OEM 866. The same letters also lie
    // without a gap in ANSI 1251, from 0xC0 to 0xE3, which is why a plain count gives the expected
    // name below.
    for (int I = 0; I < 36; ++I)
        Oem += static_cast<char>(0x80 + I); // А, Б, В, ...
    SetText(Record, Name, Oem);
    // Four more than the field holds. Taken at its word, the name would run on into Location,
    // whose length byte is at 37.
    Record[Name.Offset] = 40;
    const std::string Path = Dir.File("users.brv");
    WriteFileBytes(Path, Record);

    Users.LoadFromFile(Path, Document);
    ExpectLoaded(Path);
    ASSERT_EQ(Users.Count(), 1);
    EXPECT_EQ(Users.Get(0)->Name.Length, 36);
    std::string Ansi;
    for (int I = 0; I < 36; ++I)
        Ansi += static_cast<char>(0xC0 + I);
    EXPECT_EQ(Users.Get(0)->Name.View(), Ansi);
    EXPECT_EQ(Users.Get(0)->Location.Length, Record[Location.Offset]) << "the next field";

    Users.SaveToFile(Path);
    std::string Expected = Record;
    // The cut is permanent: the save writes 36 for the 40 that was read, and no other byte
    // differs.
    Expected[Name.Offset] = 36;
    EXPECT_EQ(ReadFileBytes(Path), Expected);
}

TEST_F(BrevandUsersTest, TheFirstUserOfANameWins)
{
    // The neighbours of a..z are there because [ and {, and @ and `, differ by 0x20 just as A and
    // a do: folding by that bit alone would merge them. The long names differ only after the
    // eighth character or by length, and the zero character needs its string built with a length.
    const struct
    {
        const char *Case;
        std::vector<std::string> Names;
        // Indexes into Names of the records that must survive, in file order.
        std::vector<std::size_t> Kept;
    } Cases[] = {
        {"Latin", {"IVAN PETROV", "Ivan Petrov"}, {0}},
        {"Cyrillic", {OemIVAN, "Someone", OemIvan, "SOMEONE"}, {0, 1}},
        {"a character 0 ends a name", {std::string("Ann\0x", 5), "ANN"}, {0}},
        {"distinct", {"Ann", "Anna", "Ann "}, {0, 1, 2}},
        {"the ends of a..z and their neighbours",
         {"a", "A", "z", "Z", "{", "[", "`", "@"},
         {0, 2, 4, 5, 6, 7}},
        {"longer than eight characters",
         {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
          "abcdefghijklmnopqrstuvwxyZ0"},
         {0, 2}},
        {"Cyrillic after Latin", {"Ivan " + OemIvan, "IVAN " + OemIVAN}, {0}},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        std::vector<std::string> Records;
        std::string File;
        for (std::size_t I = 0; I < Case.Names.size(); ++I) {
            // The index as seed gives equal names different filler, so the saved bytes tell which
            // of the records was kept.
            Records.push_back(RecordBytes(Case.Names[I], static_cast<int>(I)));
            File += Records.back();
        }
        const std::string Path = Dir.File("dup.brv");
        WriteFileBytes(Path, File);
        // Loads into the list that still holds the case before; the count below also shows that
        // those users are gone.
        Users.LoadFromFile(Path, Document);
        ExpectLoaded(Path);
        ASSERT_EQ(Users.Count(), static_cast<std::int16_t>(Case.Kept.size()));

        Users.SaveToFile(Path);
        std::string Expected;
        for (const std::size_t I : Case.Kept)
            Expected += Records[I];
        EXPECT_EQ(ReadFileBytes(Path), Expected);
    }
}

TEST_F(BrevandUsersTest, LoadedUsersAreOwnedLikeAddedOnes)
{
    // A loaded base lies in one block of records: removing, adding, copying and moving its
    // users must work as for users added one by one.
    std::string File;
    for (const char *Text : {"First", "Second", "Third"})
        File += RecordBytes(Text);
    const std::string Path = Dir.File("users.brv");
    WriteFileBytes(Path, File);
    Users.LoadFromFile(Path, Document);
    ExpectLoaded(Path);
    ASSERT_EQ(Users.Count(), 3);
    // Kept to show below that removing and moving shift pointers and do not copy records.
    TUserRecord *Third = Users.Get(2);

    // Remove gives the index the user had. Third then moves from 2 to 1, and Fourth is appended
    // behind it.
    EXPECT_EQ(Users.Remove(Users.Get(1)), 1);
    AddUser("Fourth");
    EXPECT_EQ(Users.Get(1), Third);
    TBrevandUsers Copy;
    Copy.AssignFrom(Users);
    // AssignFrom must copy the records: a change in the copy may not reach Users.
    Copy.Get(0)->Name.Assign("Changed");
    EXPECT_EQ(Users.Get(0)->Name.View(), "First");

    TBrevandUsers Target;
    Target.TakeAllFrom(Users);
    EXPECT_EQ(Users.Count(), 0);
    ASSERT_EQ(Target.Count(), 3);
    // TakeAllFrom hands over the records themselves, so the address is the same and Users ends
    // empty.
    EXPECT_EQ(Target.Get(1), Third);
    EXPECT_EQ(Target.Get(2)->Name.View(), "Fourth");
    EXPECT_EQ(Target.Remove(Third), 1);
    Users.LoadFromFile(Path, Document); // into the emptied list again
    // The names and the filler are ASCII, so the records in memory equal the bytes of the file.
    EXPECT_EQ(RecordsOf(Users), File);
}

TEST_F(BrevandUsersTest, AnEmptyFileIsAnEmptyBase)
{
    // A user already in the list must be gone after the load, even though the file brings none.
    AddUser("left over");
    const std::string Path = Dir.File("empty.brv");
    WriteFileBytes(Path, "");
    Users.LoadFromFile(Path, Document);
    ExpectLoaded(Path);
    EXPECT_EQ(Users.Count(), 0);
}

TEST_F(BrevandUsersTest, WithoutAFileNameTheListIsOnlyEmptied)
{
    AddUser("left over");
    const std::string Path = Dir.File("users.brv");
    // The file exists and holds a valid user, so a count of 0 shows that it was not loaded.
    WriteFileBytes(Path, RecordBytes("Somebody"));
    Document.HasFileName = false;
    Users.LoadFromFile(Path, Document);
    EXPECT_EQ(Users.Count(), 0);
    EXPECT_EQ(Document.CurrentFileName, "before.brv");
    EXPECT_FALSE(Document.HasFileName);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(BrevandUsersTest, EveryFailureLeavesAnEmptyUntitledBase)
{
    const std::string Valid = RecordBytes("Valid User");
    std::string Full;
    for (int I = 0; I < 16369; ++I) { // one more than a list holds
        std::string Record = RecordBytes("", 0);
        // Each name must be different: repeated names are dropped on load, and the file could then
        // fit into a list.
        SetText(Record, Name, "user " + std::to_string(I));
        Full += Record;
    }
    ASSERT_EQ(Full.size(), 16369 * UserRecordSize);

    const struct
    {
        const char *Case;
        // Puts the case's obstacle at the given path; the missing file does nothing.
        std::function<void(const std::string &)> Make;
    } Cases[] = {
        {"625 bytes", [&](const std::string &P) { WriteFileBytes(P, Valid + "x"); }},
        {"a short last record",
         [&](const std::string &P) { WriteFileBytes(P, Valid + Valid.substr(0, 623)); }},
        {"a missing file", [](const std::string &) {}},
        {"a read-only file",
         [&](const std::string &P) {
             WriteFileBytes(P, Valid);
             ASSERT_EQ(chmod(P.c_str(), 0444), 0);
         }},
        {"a directory", [](const std::string &P) { std::filesystem::create_directory(P); }},
        {"a FIFO", [](const std::string &P) { ASSERT_EQ(mkfifo(P.c_str(), 0666), 0); }},
        {"more users than a list holds", [&](const std::string &P) { WriteFileBytes(P, Full); }},
    };
    int N = 0;
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        // Each case gets a path of its own, so a directory or FIFO from one does not stand in the
        // way of the next.
        const std::string Path = Dir.File("case" + std::to_string(N++) + ".brv");
        Case.Make(Path);
        Messages.clear();
        Users.Clear();
        // A failed load empties the list and takes the document's name away, so both are set up
        // again; otherwise the checks would pass on what the last case left.
        AddUser("left over");
        Document.HasFileName = true;
        Document.CurrentFileName = "before.brv";

        Users.LoadFromFile(Path, Document);
        EXPECT_EQ(Messages, (std::vector<std::string> {"Error while opening the file " + Path}));
        EXPECT_EQ(Users.Count(), 0);
        EXPECT_EQ(Document.CurrentFileName, "<No Name>");
        EXPECT_FALSE(Document.HasFileName);
    }
}

// Compares field by field, so a failure names the part that differs.
void ExpectSameStamp(const TFileStamp &Loaded, const TFileStamp &Stamped)
{
    EXPECT_EQ(Loaded.Exists, Stamped.Exists);
    EXPECT_EQ(Loaded.Size, Stamped.Size);
    EXPECT_EQ(Loaded.ModifiedNs, Stamped.ModifiedNs);
    EXPECT_EQ(Loaded.Device, Stamped.Device);
    EXPECT_EQ(Loaded.Inode, Stamped.Inode);
    EXPECT_EQ(Loaded.Hashed, Stamped.Hashed);
    EXPECT_EQ(Loaded.Hash, Stamped.Hash);
}

// The load reads the file once for its users and its stamp: the stamp is the file's bytes as
// read, not the records as converted, and exactly what a stamp of the file itself gives.
TEST_F(BrevandUsersTest, TheLoadStampsTheFileAsStampFileDoes)
{
    std::string Many;
    for (int I = 0; I < 40; ++I) // more than one group of converted records
        Many += RecordBytes(I % 2 == 0 ? OemIvanPetrov : "user " + std::to_string(I), I);
    const std::string Three = RecordBytes(OemIvanPetrov, 1) + RecordBytes(OemIVAN, 2)
        + RecordBytes(OemIvanPetrov, 3); // the refused duplicate counts as well
    const struct
    {
        const char *Case;
        std::string Bytes;
        // The largest file size in bytes for which a stamp includes a hash.
        std::int64_t Limit;
    } Cases[] = {
        {"an empty file", "", 1 << 24},
        {"Cyrillic names and a refused duplicate", Three, 1 << 24},
        {"forty users", Many, 1 << 24},
        {"exactly at the hash limit", Three, 3 * UserRecordSize},
        {"beyond the hash limit", Three, 3 * UserRecordSize - 1},
    };
    int N = 0;
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        const std::string Path = Dir.File("stamp" + std::to_string(N++) + ".brv");
        WriteFileBytes(Path, Case.Bytes);
        Document.HasFileName = true;
        Users.LoadFromFile(Path, Document);
        ExpectLoaded(Path);
        const TFileStamp Loaded = Users.LoadedStamp(Case.Limit);
        EXPECT_TRUE(Loaded.Exists);
        // The limit itself still counts: three records are 1872 bytes, hashed with a limit of 1872
        // and not with 1871.
        EXPECT_EQ(Loaded.Hashed, static_cast<std::int64_t>(Case.Bytes.size()) <= Case.Limit);
        ExpectSameStamp(Loaded, StampFile(Path, Case.Limit));
        if (Loaded.Hashed) {
            // The hash covers the OEM bytes of the file, so one taken from the converted records
            // would not match.
            EXPECT_EQ(Loaded.Hash, HashBytes(Case.Bytes));
        }
    }

    // A load that fails, or has no file, leaves no stamp of the file before it.
    WriteFileBytes(Dir.File("bad.brv"), Three + "x");
    // One byte more than three records is refused, which also clears HasFileName; it is set again
    // before the next load.
    Users.LoadFromFile(Dir.File("bad.brv"), Document);
    EXPECT_FALSE(Users.LoadedStamp(1 << 24).Exists);
    Document.HasFileName = true;
    // stamp1.brv is the second case above, a base that loads. It gives the list a stamp, which the
    // load without a file name must then drop.
    Users.LoadFromFile(Dir.File("stamp1.brv"), Document);
    ASSERT_TRUE(Users.LoadedStamp(1 << 24).Exists);
    Document.HasFileName = false;
    Users.LoadFromFile(Dir.File("stamp1.brv"), Document);
    EXPECT_FALSE(Users.LoadedStamp(1 << 24).Exists);
}

// A base is read, hashed, converted and checked for names piece by piece, and a reload reads
// into the memory of the base before it: bases of many sizes one after another into one list,
// each with names that repeat an earlier user's far back in the file (other pieces).
TEST_F(BrevandUsersTest, BasesOfAnySizeLoadOneAfterAnotherIntoOneList)
{
    const struct
    {
        int Count;
        int RepeatEvery; // a user at every such position takes the name of one 500 before
    } Bases[] = {{1500, 97}, {3, 0}, {700, 41}, {2000, 0}, {321, 320}, {1, 0}};
    int N = 0;
    for (const auto &Base : Bases) {
        SCOPED_TRACE(Base.Count);
        std::string File;
        std::string Kept;
        for (int I = 0; I < Base.Count; ++I) {
            const bool Repeat = Base.RepeatEvery > 0 && I >= 500 && I % Base.RepeatEvery == 0;
            // Upper case for a repeat: the name check is without regard to case.
            const std::string Record = RecordBytes(
                Repeat ? "USER " + std::to_string(I - 500) : "user " + std::to_string(I), I);
            File += Record;
            if (!Repeat)
                Kept += Record;
        }
        const std::string Path = Dir.File("size" + std::to_string(N++) + ".brv");
        WriteFileBytes(Path, File);
        Document.HasFileName = true;
        Users.LoadFromFile(Path, Document);
        ExpectLoaded(Path);
        ASSERT_EQ(Users.Count() * static_cast<std::int64_t>(UserRecordSize),
                  static_cast<std::int64_t>(Kept.size()));
        const TFileStamp Loaded = Users.LoadedStamp(1 << 24);
        ExpectSameStamp(Loaded, StampFile(Path, 1 << 24));
        EXPECT_EQ(Loaded.Hash, HashBytes(File));
        Users.SaveToFile(Dir.File("saved.brv"));
        EXPECT_EQ(ReadFileBytes(Dir.File("saved.brv")), Kept);
    }
}

// The save stamps what it wrote without reading it back: exactly what a stamp of the file gives.
TEST_F(BrevandUsersTest, TheSaveStampsTheFileAsStampFileDoes)
{
    WriteFileBytes(Dir.File("base.brv"), RecordBytes(OemIvanPetrov, 1) + RecordBytes("user 2", 2));
    Document.HasFileName = true;
    Users.LoadFromFile(Dir.File("base.brv"), Document);
    ExpectLoaded(Dir.File("base.brv"));
    // A load alone leaves no stamp of a save.
    EXPECT_FALSE(Users.SavedStamp(1 << 24).Exists);
    constexpr std::int64_t Record = UserRecordSize;
    // The base is two records, 1248 bytes: hashed under the first limit and over the second, which
    // is one record.
    for (const std::int64_t Limit : {std::int64_t {1 << 24}, Record}) {
        SCOPED_TRACE(Limit);
        const std::string Path = Dir.File("saved" + std::to_string(Limit) + ".brv");
        Users.SaveToFile(Path);
        const TFileStamp Saved = Users.SavedStamp(Limit);
        EXPECT_TRUE(Saved.Exists);
        EXPECT_EQ(Saved.Hashed, Limit >= 2 * Record);
        ExpectSameStamp(Saved, StampFile(Path, Limit));
    }
}

// Sparse files: refused from their size alone, so an 8 GB one costs no more than a small one.
// Records of zeros are all one empty-named user: read to the end, such a file would load.
TEST_F(BrevandUsersTest, ASizeNoBaseCanHaveIsRefusedUnread)
{
    // As off_t, so that the products and the sizes of 8 GB are computed in a type wide enough for
    // them.
    constexpr off_t Record = UserRecordSize;
    const struct
    {
        const char *Case;
        off_t Size;
    } Cases[] = {
        {"16,369 empty records", 16369 * Record},
        {"8 GB of records", (off_t {8} << 30) / Record * Record},
        {"8 GB and a byte", (off_t {8} << 30) + 1},
        {"16,368 records and a byte", 16368 * Record + 1},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Case);
        const std::string Path = Dir.File("sparse.brv");
        // Emptied first, then grown by truncate, which writes no data; the added part reads as
        // zeros.
        WriteFileBytes(Path, "");
        ASSERT_EQ(truncate(Path.c_str(), Case.Size), 0);
        Messages.clear();
        Document.HasFileName = true;
        Users.LoadFromFile(Path, Document);
        EXPECT_EQ(Messages, (std::vector<std::string> {"Error while opening the file " + Path}));
        EXPECT_EQ(Users.Count(), 0);
        EXPECT_FALSE(Document.HasFileName);
    }

    // The most a list holds still loads.
    const std::string Path = Dir.File("full.brv");
    WriteFileBytes(Path, RecordBytes("Only User"));
    // One written record and 16367 of zeros. The first of those is a user of empty name and the
    // rest repeat it, so two users remain.
    ASSERT_EQ(truncate(Path.c_str(), 16368 * Record), 0);
    Messages.clear();
    Document.HasFileName = true;
    Users.LoadFromFile(Path, Document);
    ExpectLoaded(Path);
    EXPECT_EQ(Users.Count(), 2); // the user and one of empty name
}

TEST_F(BrevandUsersTest, AFailedSaveLeavesTheOldFileAndTheList)
{
    const std::string Old = RecordBytes("Old User");
    const std::string Path = Dir.File("users.brv");
    WriteFileBytes(Path, Old);
    for (const char *UserName : {"First", "Second", "Third"})
        AddUser(UserName);
    const std::string Before = RecordsOf(Users);

    // A file size limit makes the write fail also for root; only the new file is written.
    {
        // Three records are 1872 bytes, so the new file cannot be completed within 1000. The block
        // lifts the limit before the files are examined.
        const TFileSizeLimit Limit(1000);
        EXPECT_THROW(Users.SaveToFile(Path), EInOutError);
    }
    EXPECT_EQ(ReadFileBytes(Path), Old);
    int Files = 0;
    for ([[maybe_unused]] const auto &Entry : std::filesystem::directory_iterator(Dir.Path()))
        ++Files;
    EXPECT_EQ(Files, 1) << "no new file is left behind";

    // A directory that is a regular file cannot hold the base, not even for root.
    try {
        // Here users.brv, a regular file, is used as a directory, so the new file cannot even be
        // created.
        Users.SaveToFile(Path + "/users.brv");
        ADD_FAILURE() << "no EInOutError";
    } catch (const EInOutError &Error) {
        EXPECT_STRNE(Error.what(), "");
    }
    EXPECT_EQ(ReadFileBytes(Path), Old);
    // Two failed saves must leave the records unconverted and in their order, ready for another
    // try.
    EXPECT_EQ(RecordsOf(Users), Before);
    EXPECT_TRUE(Messages.empty()) << "a save reports through its exception only";
}

} // namespace
