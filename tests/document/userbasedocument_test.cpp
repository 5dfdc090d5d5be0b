// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/userbasedocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/mergefixtures.h"
#include "fields/recordfields.h"
#include "platform/backupfile.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/safefile_internal.h"
#include "support/tempdir.h"

namespace {

// Opens, edits, merges and saves user bases as real files in temporary directories. The helpers
// write records straight to the file to play another program, while the document measures its own
// changes and the file's against the base it last read or saved. Races are staged by replacing
// entries of the shared table behind SafeFileCalls, so that test code runs in the middle of a
// save. That table outlives a test and has to be put back before the next one. Results are checked
// in the document and, through FileUsers, in the file itself.
constexpr std::int64_t HashLimit = 64 * 1024 * 1024;

// A base file of plain ASCII users: the bytes of each record as they lie in the file.
std::string BaseBytes(const std::vector<TUserFacts> &AllFacts)
{
    std::string Bytes;
    for (const TUserFacts &Facts : AllFacts) {
        const TUserRecord Record = RecordOf(Facts);
        // The file has no header or separators: two users give exactly two records' worth of
        // bytes. RecordOf zeroes the record first, so the same facts give the same bytes and whole
        // files can be compared.
        Bytes.append(reinterpret_cast<const char *>(&Record), sizeof Record);
    }
    return Bytes;
}

// What the BBS does after a call: the caller's record rewritten in place at its offset.
void WriteInPlace(const std::string &Path, int Position, const TUserFacts &Facts)
{
    const TUserRecord Record = RecordOf(Facts);
    // Without O_TRUNC the other records stay as they are, and without O_CREAT a wrong path fails
    // the assertion below instead of making a new file.
    const int Fd = open(Path.c_str(), O_WRONLY);
    ASSERT_GE(Fd, 0);
    // Position counts from 0, so 1 starts right behind the first record. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(pwrite(Fd, &Record, sizeof Record, static_cast<off_t>(Position) * UserRecordSize),
              static_cast<ssize_t>(sizeof Record));
    close(Fd);
}

// A sign-up: one record appended.
void Append(const std::string &Path, const TUserFacts &Facts)
{
    const TUserRecord Record = RecordOf(Facts);
    // O_APPEND puts the record at the current end of the file, so the caller needs no position and
    // repeated calls add one user each.
    const int Fd = open(Path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(Fd, 0);
    ASSERT_EQ(write(Fd, &Record, sizeof Record), static_cast<ssize_t>(sizeof Record));
    close(Fd);
}

// Reads the file into a list of its own, apart from any document under test, so the text shows
// what is on disk, such as "Ann 1, Bob 2".
std::string FileUsers(const std::string &Path)
{
    TBrevandUsers Users;
    Users.ReadFile(Path);
    return Describe(Users);
}

// Searches from the front, so the first of two equal names wins. The reference leads into the
// document's own record: assigning through it is how the tests edit a user.
TUserRecord &UserNamed(TUserBaseDocument &Document, std::string_view Name)
{
    for (std::int16_t I = 0; I < Document.Users().Count(); ++I)
        if (Document.Users().Get(I)->Name.View() == Name)
            return *Document.Users().Get(I);
    throw std::runtime_error("no such user");
}

// Adds to the document's list only. The new user has no base record, so it counts as added until a
// save.
void AddUser(TUserBaseDocument &Document, const TUserFacts &Facts)
{
    auto Record = std::make_unique<TUserRecord>(RecordOf(Facts));
    ASSERT_TRUE(Document.Users().Add(Record));
}

// A base file of Users in a directory of its own, opened.
struct TOpenedBase
{
    // The members are set up before this body runs, so Path is ready to be written. Failure throws
    // because ASSERT macros cannot be used in a constructor.
    explicit TOpenedBase(const std::vector<TUserFacts> &Users)
    {
        WriteFileBytes(Path, BaseBytes(Users));
        if (!Document.Open(Path))
            throw std::runtime_error("the fixture's base did not open");
    }
    // Dir has to stay ahead of Path, whose initializer calls Dir.File. Members are destroyed in
    // reverse order, so the directory also outlives the document.
    TTempDir Dir;
    std::string Path = Dir.File("users.brv");
    TUserBaseDocument Document {HashLimit};
};

// Runs Hook inside the save, at the flush of the temporary file: after the save's first check
// and before its last one.
class TFlushHook
{
public:
    // Stores Hook where the replacement, which captures nothing, can reach it. The hook runs at
    // each Fsync call, not just the first, so a hook that should act once has to count. The real
    // flush follows, and the save goes on as usual.
    explicit TFlushHook(std::function<void()> Hook)
    {
        Current() = std::move(Hook);
        SafeFileCalls().Fsync = [](int Fd) {
            if (Current())
                Current()();
            return SystemSafeFileCalls().Fsync(Fd);
        };
    }
    // Puts back the whole table, not just Fsync, and then drops the hook. Hooks capture locals of
    // the test by reference, so this object must go before they do.
    ~TFlushHook()
    {
        SafeFileCalls() = SystemSafeFileCalls();
        Current() = nullptr;
    }
    // A copy's destructor would restore the table while the first object still relies on its hook.
    TFlushHook(const TFlushHook &) = delete;
    TFlushHook &operator=(const TFlushHook &) = delete;

private:
    // One slot serves all instances, so a second hook made while one is alive would replace it.
    // The reference lets the constructor and destructor assign to it.
    static std::function<void()> &Current()
    {
        static std::function<void()> Hook;
        return Hook;
    }
};

// A save without edits has to reproduce the file exactly, including the bytes that no fixture
// field sets.
TEST(UserBaseDocument, OpensAndSavesByteForByte)
{
    TTempDir Dir;
    const std::string Path = Dir.File("users.brv");
    const std::string Bytes = BaseBytes({{"Ann", 1, "a"}, {"Bob", 2}});
    WriteFileBytes(Path, Bytes);
    TUserBaseDocument Document(HashLimit);
    ASSERT_TRUE(Document.Open(Path));
    EXPECT_TRUE(Document.HasFileName());
    EXPECT_EQ(Document.FileName(), Path);
    // The fresh stamp uses the same HashLimit as the document, so both are taken under equal
    // terms.
    EXPECT_TRUE(Document.Stamp().SameContent(StampFile(Path, HashLimit)));
    EXPECT_FALSE(Document.DiffersFromBase());
    EXPECT_FALSE(Document.ChangedOnDisk());
    EXPECT_EQ(Document.Save({}).Status, TSaveStatus::Saved);
    EXPECT_EQ(ReadFileBytes(Path), Bytes);
    EXPECT_TRUE(Document.SavedSinceOpen());
}

// A file of 100 'x' bytes is refused: Open reports it through the message hook and returns false,
// and the document has neither the name nor any users of that file.
TEST(UserBaseDocument, FailedOpenLeavesAnUntitledDocument)
{
    TTempDir Dir;
    WriteFileBytes(Dir.File("short.brv"), std::string(100, 'x'));
    std::string Shown;
    // The hook writes to the local Shown, so the old one is put back before the checks and before
    // Shown goes out of scope.
    const TMessageHook Old = SetMessageHook([&](const std::string &Text) { Shown = Text; });
    TUserBaseDocument Document(HashLimit);
    EXPECT_FALSE(Document.Open(Dir.File("short.brv")));
    SetMessageHook(Old);
    EXPECT_EQ(Shown, "Error while opening the file " + Dir.File("short.brv"));
    EXPECT_FALSE(Document.HasFileName());
    EXPECT_EQ(Document.FileName(), TDocumentState::NoName);
    EXPECT_EQ(Document.Users().Count(), 0);
}

// Users keep their base record by handle, whatever a removal does to the positions.
TEST(UserBaseDocument, ChangesFollowHandlesNotPositions)
{
    TOpenedBase Opened({{"Ann", 1}, {"Bob", 2}, {"Cid", 3}});
    TUserBaseDocument &Document = Opened.Document;
    // Bob moves from position 1 to 0 and Cid from 2 to 1, so a comparison by position would pair
    // both with the wrong base record.
    Document.Users().Remove(Document.Users().Get(0));
    UserNamed(Document, "Cid").NoCalls = 30;
    UserNamed(Document, "Bob").Name.Assign("Rob");
    AddUser(Document, {"Dan", 4});
    // Each entry is the base position of the user now at that place: Bob was at 1, Cid at 2, and
    // Dan has none, hence -1.
    EXPECT_EQ(Document.BaseLinks(), (TUserLinks {1, 2, -1}));
    const std::vector<TUserChange> Changes = Document.Changes();
    // The changes come in the order of the current list, with the removed user last. Bob's new
    // name makes one changed field, not a removal and an addition, because the link does not go by
    // name.
    ASSERT_EQ(Changes.size(), 4u);
    EXPECT_EQ(Changes[0].Kind, TUserChangeKind::Changed);
    EXPECT_EQ(Changes[0].Name, "Rob");
    ASSERT_EQ(Changes[0].Fields.size(), 1u);
    // Field is an index into RecordFields, and the key or title is looked up there.
    EXPECT_EQ(RecordFields[static_cast<std::size_t>(Changes[0].Fields[0].Field)].Key, "Name");
    EXPECT_EQ(Changes[1].Name, "Cid");
    ASSERT_EQ(Changes[1].Fields.size(), 1u);
    const TRecordField &Calls = RecordFields[static_cast<std::size_t>(Changes[1].Fields[0].Field)];
    EXPECT_EQ(FieldTitle(Calls), "Calls");
    EXPECT_EQ(FieldValueString(Changes[1].Fields[0].Old, Calls), "3");
    EXPECT_EQ(FieldValueString(Changes[1].Fields[0].New, Calls), "30");
    EXPECT_EQ(Changes[2].Kind, TUserChangeKind::Added);
    EXPECT_EQ(Changes[2].Name, "Dan");
    EXPECT_EQ(Changes[3].Kind, TUserChangeKind::Removed);
    EXPECT_EQ(Changes[3].Name, "Ann");
}

// A save after another program wrote the file asks first; the merge keeps both sides' edits.
TEST(UserBaseDocument, ChangedFileIsMergedBeforeTheSave)
{
    TOpenedBase Opened({{"Ann", 1}, {"Bob", 2}});
    const std::string &Path = Opened.Path;
    TUserBaseDocument &Document = Opened.Document;
    UserNamed(Document, "Ann").Comment.Assign("sysop");
    // The whole record is written, but against the base only the call count differs, 1 to 9.
    // Memory changed only Ann's comment, so the two edits touch different fields and do not
    // conflict.
    WriteInPlace(Path, 0, {"Ann", 9});
    Append(Path, {"Eve", 1});
    const std::string Theirs = ReadFileBytes(Path);

    EXPECT_TRUE(Document.ChangedOnDisk());
    // The refused save must leave the other program's bytes as they are, which the comparison with
    // Theirs checks.
    EXPECT_EQ(Document.Save({}).Status, TSaveStatus::ChangedOutside);
    EXPECT_EQ(ReadFileBytes(Path), Theirs);

    // The handle is taken before TakeMerge, which gives the users new ones; Taken.NewHandle later
    // leads from the old to the new.
    const TUserHandle Bob = Document.Users().HandleOf(1);
    std::unique_ptr<TFileMerge> Merge = Document.MergeWithFile();
    EXPECT_FALSE(Merge->Result.HasConflicts());
    EXPECT_EQ(Merge->Result.Counts.ChangedHere, 1);
    EXPECT_EQ(Merge->Result.Counts.ChangedThere, 1);
    EXPECT_EQ(Merge->Result.Counts.AddedThere, 1);
    // These are the file's changes against the common base, not against memory: Ann's call count
    // and the new user Eve. Ann's comment, edited only here, is not among them.
    ASSERT_EQ(Merge->TheirChanges().size(), 2u);
    EXPECT_EQ(Merge->TheirChanges()[0].Name, "Ann");
    EXPECT_EQ(Merge->TheirChanges()[0].Fields.size(), 1u);
    EXPECT_EQ(Merge->TheirChanges()[1].Kind, TUserChangeKind::Added);
    const TBrevandUsers *const List = &Document.Users();
    const TMergeTaken Taken = Document.TakeMerge(*Merge);
    // The window holds the list by reference: it stays, and an old handle names nobody in it.
    EXPECT_EQ(&Document.Users(), List);
    EXPECT_EQ(Document.Users().Find(Bob), nullptr);
    EXPECT_EQ(Document.Users().Find(Taken.NewHandle(Bob))->Name.View(), "Bob");
    // The merged file now counts as known, so the next save goes ahead without asking.
    EXPECT_FALSE(Document.ChangedOnDisk());
    EXPECT_EQ(Document.Save({}).Status, TSaveStatus::Saved);
    EXPECT_EQ(FileUsers(Path), "Ann 9 sysop, Bob 2, Eve 1");
    EXPECT_FALSE(Document.DiffersFromBase());
}

// An open conflict taken into memory keeps memory's side and comes back at the next merge.
TEST(UserBaseDocument, OpenConflictWaitsForTheSave)
{
    TOpenedBase Opened({{"Ann", 1}, {"Bob", 2}});
    const std::string &Path = Opened.Path;
    TUserBaseDocument &Document = Opened.Document;
    // Ann's count goes from 1 to 5 here and to 9 in the file, which is a conflict. Bob changes
    // only in the file, so his 7 is taken without a question.
    UserNamed(Document, "Ann").NoCalls = 5;
    WriteInPlace(Path, 0, {"Ann", 9});
    WriteInPlace(Path, 1, {"Bob", 7});
    std::unique_ptr<TFileMerge> Merge = Document.MergeWithFile();
    ASSERT_EQ(Merge->Result.Conflicts.size(), 1u);
    Document.TakeMerge(*Merge);
    EXPECT_EQ(Describe(Document.Users()), "Ann 5, Bob 7");

    // The file has not been written since, yet Ann comes up again: taking the merge did not settle
    // 5 against 9. Bob's 7 is now on both sides and raises nothing.
    Merge = Document.MergeWithFile();
    ASSERT_EQ(Merge->Result.Conflicts.size(), 1u);
    EXPECT_EQ(Merge->Result.Conflicts[0].Name, "Ann");
    // The choice has to be made before TakeMerge, which takes the result as it stands: now Ann
    // gets 9 instead of keeping 5.
    Merge->Result.ChooseAll(TMergeSide::Theirs);
    Document.TakeMerge(*Merge);
    EXPECT_EQ(Document.Save({}).Status, TSaveStatus::Saved);
    EXPECT_EQ(FileUsers(Path), "Ann 9, Bob 7");
}

// Another program writes the file after the save's check, while the new file is flushed: the
// last look before the rename sees it, the save merges it in and writes again.
TEST(UserBaseDocument, WriteJustBeforeTheRenameIsMergedNotLost)
{
    TOpenedBase Opened({{"Ann", 1}, {"Bob", 2}});
    const std::string &Path = Opened.Path;
    TUserBaseDocument &Document = Opened.Document;
    UserNamed(Document, "Ann").Comment.Assign("sysop");
    int Writes = 0;
    TSaveResult Result;
    {
        // Only the first flush is disturbed. The save's second attempt flushes again, finds Writes
        // at 1 and gets through. The inner block ends the hook before the checks.
        const TFlushHook Hook([&] {
            if (Writes++ == 0) {
                WriteInPlace(Path, 1, {"Bob", 3});
                Append(Path, {"Eve", 1});
            }
        });
        Result = Document.Save({});
    }
    EXPECT_EQ(Result.Status, TSaveStatus::Saved);
    // One merge stands for one abandoned attempt: Bob's 3 and Eve come in from the file, Ann's
    // comment stays from memory, and the second attempt writes all three.
    EXPECT_EQ(Result.Merges, 1);
    EXPECT_EQ(Result.Counts.ChangedThere, 1);
    EXPECT_EQ(Result.Counts.AddedThere, 1);
    EXPECT_EQ(FileUsers(Path), "Ann 1 sysop, Bob 3, Eve 1");
    EXPECT_FALSE(Document.ChangedOnDisk());
    EXPECT_FALSE(Document.DiffersFromBase());
}

// Two ways in which a save cannot finish by itself: a conflict in one field, and a file that
// changes again at each attempt. Both must end in ChangedOutside without replacing the file.
TEST(UserBaseDocument, RaceThatNeedsADecisionWritesNothing)
{
    struct TRace
    {
        const char *What;
        int Writes; // how many flushes the other program writes at
        int Retries;
        int Merges;
        // An empty string selects the other kind of write: a new user appended at each flush.
        std::string OtherCalls; // what the other program leaves for Ann
    };
    // In the first case Ann is 5 in memory and 9 in the file, so no merge is counted although 3
    // retries are allowed. In the second each new user could be merged, but 100 writes outlast 2
    // retries: two merges are made, and the next change ends the save.
    for (const TRace &Race :
         {TRace {"same field", 1, 3, 0, "Ann 9"}, TRace {"keeps writing", 100, 2, 2, ""}}) {
        SCOPED_TRACE(Race.What);
        TOpenedBase Opened({{"Ann", 1}});
        const std::string &Path = Opened.Path;
        TUserBaseDocument &Document = Opened.Document;
        UserNamed(Document, "Ann").NoCalls = 5;
        int Flushes = 0;
        TSaveResult Result;
        {
            const TFlushHook Hook([&] {
                if (Flushes < Race.Writes) {
                    // The flush number goes into the name, New0, New1 and so on, so each append is
                    // a different user and brings no conflict.
                    if (Race.OtherCalls.empty())
                        Append(Path, {"New" + std::to_string(Flushes), 1});
                    else
                        WriteInPlace(Path, 0, {"Ann", 9});
                }
                ++Flushes;
            });
            TSaveOptions Options;
            Options.MergeRetries = Race.Retries;
            Result = Document.Save(Options);
        }
        EXPECT_EQ(Result.Status, TSaveStatus::ChangedOutside);
        EXPECT_EQ(Result.Merges, Race.Merges);
        // The file holds the other program's last write; memory still holds the edit.
        const std::string Left = FileUsers(Path);
        // With repeated appends the number of new users is left open; it is enough that the file's
        // Ann still has 1 and not the 5 from memory.
        if (!Race.OtherCalls.empty())
            EXPECT_EQ(Left, Race.OtherCalls);
        else
            EXPECT_EQ(Left.substr(0, 5), "Ann 1");
        // EXPECT_EQ takes its arguments by reference, which cannot bind to a packed member, so the
        // value is copied first.
        const std::int32_t Calls = UserNamed(Document, "Ann").NoCalls; // a packed member
        EXPECT_EQ(Calls, 5);
        EXPECT_TRUE(Document.ChangedOnDisk());
    }
}

// The mask drops the file type from st_mode and keeps the permission bits with setuid, setgid and
// sticky, so the result compares directly with a value such as 0640.
mode_t ModeOf(const std::string &Path)
{
    struct stat Info;
    EXPECT_EQ(stat(Path.c_str(), &Info), 0);
    return Info.st_mode & 07777;
}

// Every mode the backup's new file has on its way, seen at each call the replacement makes.
std::vector<mode_t> &SeenModes()
{
    // The replaced calls capture nothing, so the list is static. It lasts through the whole run
    // and has to be cleared before each round.
    static std::vector<mode_t> Modes;
    return Modes;
}

void NoteMode(int Fd)
{
    struct stat Info;
    // Descriptors of anything but a regular file, such as a directory, are passed over, since
    // their modes would spoil the comparison with 0640.
    if (fstat(Fd, &Info) == 0 && S_ISREG(Info.st_mode))
        SeenModes().push_back(Info.st_mode & 07777);
}

// A backup of a private base is never readable by more than the base, not even for a moment:
// under a permissive umask, new or replacing an older, wider backup.
TEST(UserBaseDocument, BackupIsNeverWiderThanTheBase)
{
    for (const bool OlderBackup : {false, true}) {
        SCOPED_TRACE(OlderBackup);
        TTempDir Dir;
        const std::string Path = Dir.File("users.brv");
        WriteFileBytes(Path, BaseBytes({{"Ann", 1}}));
        // chmod sets the mode exactly, whatever umask the test was started with.
        ASSERT_EQ(chmod(Path.c_str(), 0640), 0);
        if (OlderBackup) {
            WriteFileBytes(BackupFileName(Path), "old backup");
            // The older backup is open to everybody, so a save that kept its mode or reused it
            // unchanged would show up below.
            ASSERT_EQ(chmod(BackupFileName(Path).c_str(), 0666), 0);
        }
        TUserBaseDocument Document(HashLimit);
        ASSERT_TRUE(Document.Open(Path));
        UserNamed(Document, "Ann").NoCalls = 2;
        SeenModes().clear();
        // With no umask, a file created too wide shows its full mode instead of being narrowed by
        // the environment. The mask belongs to the whole process, so it is put back after the
        // save.
        const mode_t OldMask = umask(0);
        // The mode is noted before the real call, which catches the time between creating the file
        // and giving it its owner.
        SafeFileCalls().Fchown = [](int Fd, uid_t Owner, gid_t Group) {
            NoteMode(Fd);
            return SystemSafeFileCalls().Fchown(Fd, Owner, Group);
        };
        SafeFileCalls().Fsync = [](int Fd) {
            NoteMode(Fd);
            return SystemSafeFileCalls().Fsync(Fd);
        };
        // Notes the mode of the file about to take its final name. If a backup already lies there,
        // its mode is noted too, so the old 0666 must be gone by the time it is replaced.
        SafeFileCalls().Rename = [](const char *From, const char *To) {
            SeenModes().push_back(ModeOf(From));
            if (std::string(To).ends_with(".bak") && access(To, F_OK) == 0)
                SeenModes().push_back(ModeOf(To));
            return SystemSafeFileCalls().Rename(From, To);
        };
        TSaveOptions Options;
        Options.Backup = true;
        const TSaveResult Result = Document.Save(Options);
        SafeFileCalls() = SystemSafeFileCalls();
        umask(OldMask);
        EXPECT_EQ(Result.Status, TSaveStatus::Saved);
        // Without this check the loop below would pass with nothing noted, for example if the save
        // no longer went through the replaced calls.
        EXPECT_FALSE(SeenModes().empty());
        // Keeps only the bits beyond 0640: 0600 gives 0 and passes, 0644 leaves 04 and fails. A
        // narrower mode on the way is allowed; the finished backup must have exactly 0640.
        for (const mode_t Mode : SeenModes())
            EXPECT_EQ(Mode & ~mode_t(0640), 0u) << std::oct << Mode;
        EXPECT_EQ(ModeOf(BackupFileName(Path)), mode_t(0640));
        // The backup holds the file as it was before this save, the base the new one.
        EXPECT_EQ(FileUsers(BackupFileName(Path)), "Ann 1");
        EXPECT_EQ(FileUsers(Path), "Ann 2");
    }
}

// Runs the same failure with both answers. True saves without a backup and the file gets Ann's 2;
// false cancels and leaves her 1 on disk.
TEST(UserBaseDocument, FailedBackupAsksWhetherToSaveWithoutIt)
{
    for (const bool Go : {false, true}) {
        TTempDir Dir;
        const std::string Path = Dir.File("users.brv");
        WriteFileBytes(Path, BaseBytes({{"Ann", 1}}));
        ASSERT_EQ(mkdir(BackupFileName(Path).c_str(), 0700), 0); // a directory cannot be replaced
        TUserBaseDocument Document(HashLimit);
        ASSERT_TRUE(Document.Open(Path));
        UserNamed(Document, "Ann").NoCalls = 2;
        std::string Asked;
        TSaveOptions Options;
        Options.Backup = true;
        // The first argument is the name of the backup that could not be made, not of the base;
        // the check on Asked relies on that.
        Options.BackupFailed = [&](const std::string &Name, const std::string &) {
            Asked = Name;
            return Go;
        };
        EXPECT_EQ(Document.Save(Options).Status, Go ? TSaveStatus::Saved : TSaveStatus::Cancelled);
        EXPECT_EQ(Asked, BackupFileName(Path));
        EXPECT_EQ(FileUsers(Path), Go ? "Ann 2" : "Ann 1");
    }
}

// The BBS writes while the save waits for the sysop's answer: the write is merged in.
TEST(UserBaseDocument, WriteDuringTheBackupQuestionIsMergedIn)
{
    TOpenedBase Opened({{"Ann", 1}, {"Bob", 2}});
    ASSERT_EQ(mkdir(BackupFileName(Opened.Path).c_str(), 0700), 0);
    UserNamed(Opened.Document, "Ann").NoCalls = 5;
    TSaveOptions Options;
    Options.Backup = true;
    Options.BackupFailed = [&](const std::string &, const std::string &) {
        // The write falls inside the save, after Ann was edited in memory. Bob is untouched there,
        // so his 8 merges without a conflict and the one call to Save still ends in Saved.
        WriteInPlace(Opened.Path, 1, {"Bob", 8});
        return true;
    };
    const TSaveResult Result = Opened.Document.Save(Options);
    EXPECT_EQ(Result.Status, TSaveStatus::Saved);
    EXPECT_EQ(Result.Merges, 1);
    EXPECT_EQ(FileUsers(Opened.Path), "Ann 5, Bob 8");
}

// A failed Save As must not leave its name behind, and a successful one makes the written users
// the new base.
TEST(UserBaseDocument, SaveAsTakesTheNameOnlyWhenWritten)
{
    TTempDir Dir;
    TUserBaseDocument Document(HashLimit);
    AddUser(Document, {"Ann", 1});
    // The directory "missing" is never created, so the write fails and throws instead of returning
    // a status.
    EXPECT_THROW(Document.SaveAs(Dir.File("missing/users.brv"), {}), EInOutError);
    EXPECT_FALSE(Document.HasFileName());
    EXPECT_EQ(Document.SaveAs(Dir.File("users.brv"), {}).Status, TSaveStatus::Saved);
    EXPECT_EQ(Document.FileName(), Dir.File("users.brv"));
    EXPECT_EQ(FileUsers(Dir.File("users.brv")), "Ann 1");
    EXPECT_FALSE(Document.DiffersFromBase());
}

// A Save As whose write failed leaves its name to the document: the edits stay, and nothing
// is written over the new name as if it were the file last read.
TEST(UserBaseDocument, RenameKeepsTheEditsAndTakesTheNameForTheNextWrite)
{
    TOpenedBase Opened({{"Ann", 1}, {"Bob", 2}});
    TUserBaseDocument &Document = Opened.Document;
    const std::string Original = ReadFileBytes(Opened.Path);
    const std::string Copy = Opened.Dir.File("copy.brv");
    UserNamed(Document, "Ann").NoCalls = 10;
    // The order matters: the first round needs Copy to be absent, and the second puts a foreign
    // file there. Saving is refused both times, so a missing file counts as changed just like a
    // different one.
    for (const bool CopyExists : {false, true}) {
        SCOPED_TRACE(CopyExists ? "over another file" : "a new file");
        if (CopyExists)
            WriteFileBytes(Copy, BaseBytes({{"Zed", 5}}));
        Document.Rename(Copy);
        EXPECT_EQ(Document.FileName(), Copy);
        EXPECT_TRUE(Document.HasFileName());
        EXPECT_EQ(Describe(Document.Users()), "Ann 10, Bob 2");
        // Ann's 10 still counts as a change against the old base, so Rename has not taken the
        // users in memory as saved.
        ASSERT_EQ(Document.Changes().size(), 1u);
        EXPECT_EQ(Document.Save({}).Status, TSaveStatus::ChangedOutside);
        // In the first round this shows that the refused save did not create the file either.
        EXPECT_EQ(std::filesystem::exists(Copy), CopyExists);
    }
    EXPECT_EQ(FileUsers(Copy), "Zed 5");
    EXPECT_EQ(ReadFileBytes(Opened.Path), Original);
    // Unlike Save, an explicit SaveAs replaces what lies there: Zed is overwritten, not merged in.
    EXPECT_EQ(Document.SaveAs(Copy, {}).Status, TSaveStatus::Saved);
    EXPECT_EQ(FileUsers(Copy), "Ann 10, Bob 2");
    EXPECT_FALSE(Document.DiffersFromBase());
    EXPECT_FALSE(Document.ChangedOnDisk());
}

// Without a file behind the document, Rename changes only the name shown. HasFileName stays false,
// so the existing file of that name is neither watched nor written.
TEST(UserBaseDocument, AnUntitledDocumentOnlyProposesItsNewName)
{
    TTempDir Dir;
    const std::string Proposed = Dir.File("users.brv");
    WriteFileBytes(Proposed, BaseBytes({{"Zed", 5}}));
    TUserBaseDocument Document(HashLimit);
    AddUser(Document, {"Ann", 1});
    Document.Rename(Proposed);
    EXPECT_EQ(Document.FileName(), Proposed);
    EXPECT_FALSE(Document.HasFileName());
    EXPECT_FALSE(Document.ChangedOnDisk());
    // Save has no file to write to and throws, although FileName returns a full path.
    EXPECT_THROW(Document.Save({}), EInOutError);
    const TDocumentState State = Document.NameState();
    EXPECT_EQ(State.CurrentFileName, Proposed);
    EXPECT_FALSE(State.HasFileName);
    EXPECT_FALSE(State.Modified);
    EXPECT_EQ(FileUsers(Proposed), "Zed 5");
}

// Untitled: the document no longer watches or writes its former file, and keeps what it holds.
TEST(UserBaseDocument, UntitleLeavesTheFormerFileAlone)
{
    TOpenedBase Opened({{"Ann", 1}, {"Bob", 2}});
    TUserBaseDocument &Document = Opened.Document;
    UserNamed(Document, "Bob").NoCalls = 20;
    Document.Untitle();
    // Written after Untitle, so a document still watching its former file would report the change
    // or take Ann's 9 over in Reload.
    WriteInPlace(Opened.Path, 0, {"Ann", 9});
    EXPECT_FALSE(Document.HasFileName());
    EXPECT_EQ(Document.FileName(), TDocumentState::NoName);
    EXPECT_FALSE(Document.Stamp().Exists);
    EXPECT_FALSE(Document.ChangedOnDisk());
    EXPECT_FALSE(Document.Reload());
    EXPECT_THROW(Document.Save({}), EInOutError);
    EXPECT_EQ(Describe(Document.Users()), "Ann 1, Bob 20");
    // The base stays in memory without its file, so Bob's step from 2 to 20 is still the one
    // change.
    EXPECT_EQ(Document.Changes().size(), 1u);
    EXPECT_EQ(Document.NameState().CurrentFileName, TDocumentState::NoName);
    EXPECT_EQ(FileUsers(Opened.Path), "Ann 9, Bob 2");
}

} // namespace
