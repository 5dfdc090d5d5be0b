// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// A base changed on disk by another program (the BBS, a second running copy): Save asks
// before overwriting it, and the idle window notices the change.
#include "mainformfixture.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include <unistd.h>

#include "mainwindow/basewatch.h"
#include "mainwindow/watchclock.h"
#include "platform/backupfile.h"
#include "platform/safefile_internal.h"

namespace {

const QStringList ChangeButtons {QStringLiteral("Merge"), QStringLiteral("Reload"),
                                 QStringLiteral("Save anyway"), QStringLiteral("Cancel")};

// The questions' first paragraphs, without the counts after them.
QStringList Heads(const QStringList &Texts)
{
    QStringList Result;
    for (const QString &Text : Texts)
        Result.append(Text.section(QStringLiteral("\n\n"), 0, 0));
    return Result;
}

class OutsideChangeTest : public TMainFormTest
{
protected:
    OutsideChangeTest() { SetWatchClock(&Clock); }
    ~OutsideChangeTest() override
    {
        Form.reset();
        SetWatchClock(nullptr);
        TBaseWatch::SetPollingForTests(std::nullopt);
    }

    QString Changed() const
    {
        return Q("The file " + BasePath() + " was changed by another program since it was opened.");
    }
    QString OfferToReload() const { return Changed() + QStringLiteral("\n\nReload it?"); }

    // The bytes the core's writer gives these users.
    std::string ImageOf(const std::vector<TUserRecord> &Records) const
    {
        const std::string Path = Dir.File("image.tmp");
        WriteBase(Path, Records);
        std::string Bytes = ReadFileBytes(Path);
        std::filesystem::remove(Path);
        return Bytes;
    }

    // The window sees file events only from its event loop, while it is idle; the watch's
    // time moves only here, a settling time at each step.
    bool WaitFor(const std::function<bool()> &Condition)
    {
        for (int Step = 0; Step < 100; ++Step) {
            if (Condition())
                return true;
            QCoreApplication::processEvents();
            Clock.Advance(TBaseWatch::SettleMs);
        }
        return Condition();
    }
    // Long enough for a change that would be noticed to be noticed, and for a burst to end.
    void Idle()
    {
        QCoreApplication::processEvents();
        for (int Ms = 0; Ms <= TBaseWatch::BurstGapMs; Ms += TBaseWatch::SettleMs) {
            Clock.Advance(TBaseWatch::SettleMs);
            QCoreApplication::processEvents();
        }
    }
    // The question comes back for the tests of its rules.
    static void AskBeforeReloading() { WriteFileBytes(IniFileName(), "[startup]\nAutoReload=0\n"); }
    QString Note() const
    {
        auto *Bar = Form->findChild<QStatusBar *>(QStringLiteral("NoteBar"));
        return Bar && Bar->isVisible()
            ? Bar->findChild<QLabel *>(QStringLiteral("NoteLine"))->text()
            : QString();
    }

    TManualWatchClock Clock;

    void Edit(TMainForm &Main, std::int32_t Calls) { SetCalls(Main, 0, Calls); }
};

TEST_F(OutsideChangeTest, SaveOverAChangedFileAsksFirst)
{
    const struct
    {
        const char *Answer;
        bool Written;
        std::int16_t Users;
        bool Modified;
    } Cases[] = {
        {"Reload", false, 3, false}, {"Save anyway", true, 2, false}, {"Cancel", false, 2, true}};
    for (const auto &Case : Cases) {
        for (const bool InPlace : {false, true}) {
            SCOPED_TRACE(std::string(Case.Answer) + (InPlace ? ", in place" : ", renamed"));
            FieldCatalogue.Reset();
            Options.Reset();
            std::filesystem::remove(BackupFileName(BasePath()));
            WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
            TMainForm &Main = Start();
            Edit(Main, 5);
            // The BBS rewrites the base, a user more: in place, or through a file renamed over it.
            const std::string Outside
                = ImageOf({MakeUser("Anna", "", 1), MakeUser("Boris"), MakeUser("Clara")});
            if (InPlace)
                WriteFileBytes(BasePath(), Outside);
            else
                WriteUsers({MakeUser("Anna", "", 1), MakeUser("Boris"), MakeUser("Clara")});

            Script.ChoiceAnswers.push_back(Q(Case.Answer));
            Action("Save1")->trigger();
            EXPECT_EQ(Heads(Script.Choices), QStringList {Changed()});
            EXPECT_EQ(Script.ChoiceButtons, QList<QStringList> {ChangeButtons});
            // Enter merges, which loses nothing; Esc cancels.
            EXPECT_EQ(Script.ChoiceDefaults, QList<int> {0});
            EXPECT_EQ(Script.ChoiceEscapes, QList<int> {3});
            const std::string Mine = ImageOf({MakeUser("Anna", "", 5), MakeUser("Boris")});
            EXPECT_EQ(ReadFileBytes(BasePath()), Case.Written ? Mine : Outside);
            EXPECT_EQ(Main.Users.Count(), Case.Users);
            EXPECT_EQ(Main.Modified(), Case.Modified);
            EXPECT_EQ(Action("Save1")->isEnabled(), Case.Modified);
            EXPECT_EQ(Main.UserBase.FileName(), BasePath());
            // What the other program wrote is kept in the backup when Nurvel overwrites it.
            EXPECT_EQ(std::filesystem::exists(BackupFileName(BasePath())), Case.Written);
            if (Case.Written) {
                EXPECT_EQ(ReadFileBytes(BackupFileName(BasePath())), Outside);
            }

            // Once saved or read again, the file is Nurvel's own: the next save asks nothing.
            if (!Case.Modified) {
                Edit(Main, 9);
                Action("Save1")->trigger();
                EXPECT_EQ(Script.Choices.size(), 1);
                EXPECT_EQ(std::int32_t {Main.Users.Get(0)->NoCalls}, 9);
            }
            Form.reset();
            Script.Choices.clear();
            Script.ChoiceButtons.clear();
            Script.ChoiceDefaults.clear();
            Script.ChoiceEscapes.clear();
            Script.Messages.clear();
        }
    }
}

TEST_F(OutsideChangeTest, SaveAsOverTheSameFileAsksAndAnotherFileDoesNot)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = Start();
    Edit(Main, 5);
    WriteUsers({MakeUser("Anna", "", 7)}); // the same field: a merge needs a decision
    const std::string Outside = ReadFileBytes(BasePath());

    // The same file under another spelling of its name.
    std::filesystem::create_directory(Dir.File("sub"));
    Script.SaveAnswers.push_back(Q(Dir.File("sub/../users.brv")));
    Script.ChoiceAnswers.push_back(QStringLiteral("Cancel"));
    Action("SaveAs1")->trigger();
    EXPECT_EQ(Heads(Script.Choices),
              QStringList {Q("The file " + Dir.File("sub/../users.brv")
                             + " was changed by another program since it was opened.")});
    EXPECT_EQ(ReadFileBytes(BasePath()), Outside);
    EXPECT_TRUE(Main.Modified());

    // Another file: no question, and the base left as the other program wrote it.
    Script.SaveAnswers.push_back(Q(Dir.File("other.brv")));
    Action("SaveAs1")->trigger();
    EXPECT_EQ(Script.Choices.size(), 1);
    EXPECT_EQ(ReadFileBytes(Dir.File("other.brv")), ImageOf({MakeUser("Anna", "", 5)}));
    EXPECT_EQ(ReadFileBytes(BasePath()), Outside);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("other.brv.bak")));
    EXPECT_EQ(Main.UserBase.FileName(), Dir.File("other.brv"));
    EXPECT_FALSE(Main.Modified());
}

// A Save As that failed leaves the window naming the chosen file: the former base's changes
// are no longer merged in nor offered, and its next Save tries the chosen name again.
TEST_F(OutsideChangeTest, AfterAFailedSaveAsTheFormerBaseIsLeftAlone)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    TMainForm &Main = StartShown();
    Edit(Main, 5);
    const std::string Nowhere = Dir.File("missing/users.brv");
    Script.SaveAnswers.push_back(Q(Nowhere));
    Action("SaveAs1")->trigger();
    ASSERT_EQ(Script.Messages.size(), 1);
    WriteUsers({MakeUser("Anna"), MakeUser("Boris", "", 7), MakeUser("Clara")});
    Idle();
    EXPECT_EQ(RowNames(Main), (std::vector<std::string> {"Anna", "Boris"}));
    EXPECT_EQ(std::int32_t {Main.Users.Get(1)->NoCalls}, 0);
    EXPECT_TRUE(Note().isEmpty());
    EXPECT_TRUE(Script.Questions.isEmpty());
    EXPECT_TRUE(Script.Choices.isEmpty());
    EXPECT_EQ(Script.Messages.size(), 1);
    std::filesystem::create_directory(Dir.File("missing"));
    Action("Save1")->trigger();
    EXPECT_EQ(ReadFileBytes(Nowhere), ImageOf({MakeUser("Anna", "", 5), MakeUser("Boris")}));
    EXPECT_TRUE(Script.Choices.isEmpty());
    EXPECT_FALSE(Main.Modified());
}

// Unsaved changes or none, rename-replaced, rewritten in place, removed and made again: the
// idle window notices each change, also after its own saves replaced the file.
TEST_F(OutsideChangeTest, TheIdleWindowNoticesEveryChange)
{
    AskBeforeReloading();
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();

    // No unsaved changes: reloading is offered.
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    ASSERT_TRUE(WaitFor([&] { return !Script.Questions.isEmpty(); }));
    Idle(); // the next change is a burst of its own
    EXPECT_EQ(Script.Questions, QStringList {OfferToReload()});
    EXPECT_EQ(Main.Users.Count(), 2);
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("User list [1/2]"));
    EXPECT_FALSE(Main.Modified());

    // Declined: the base stays as it was read, and the same content is not offered again.
    Script.Answers.push_back(TPrompts::TAnswer::No);
    WriteFileBytes(BasePath(), ImageOf({MakeUser("Clara")}));
    ASSERT_TRUE(WaitFor([&] { return Script.Questions.size() == 2; }));
    EXPECT_EQ(Main.Users.Count(), 2);
    Idle();
    EXPECT_EQ(Script.Questions.size(), 2);

    // Nurvel's own save asks nothing, and an outside change after it is still seen.
    Edit(Main, 7);
    Script.ChoiceAnswers.push_back(QStringLiteral("Save anyway"));
    Action("Save1")->trigger();
    Idle();
    EXPECT_EQ(Script.Questions.size(), 2);
    EXPECT_TRUE(Script.Messages.isEmpty());
    Script.Answers.push_back(TPrompts::TAnswer::No);
    WriteUsers({MakeUser("Dmitri")});
    ASSERT_TRUE(WaitFor([&] { return Script.Questions.size() == 3; }));
    Idle(); // the next change is a burst of its own

    // Rewritten with the bytes it has, or only touched: no change.
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    WriteUsers({MakeUser("Emma")});
    ASSERT_TRUE(WaitFor([&] { return Script.Questions.size() == 4; }));
    Idle(); // the next change is a burst of its own
    EXPECT_EQ(Main.UserOfRow(1)->Name.View(), "Emma");
    WriteUsers({MakeUser("Emma")});
    std::filesystem::last_write_time(BasePath(), std::filesystem::file_time_type::clock::now());
    Idle();
    EXPECT_EQ(Script.Questions.size(), 4);

    // Removed, then made again.
    std::filesystem::remove(BasePath());
    Idle();
    EXPECT_EQ(Script.Questions.size(), 4);
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    WriteUsers({MakeUser("Fiona"), MakeUser("Gleb")});
    ASSERT_TRUE(WaitFor([&] { return Script.Questions.size() == 5; }));
    Idle(); // the next change is a burst of its own
    EXPECT_EQ(Main.Users.Count(), 2);

    // Unsaved changes the file's changes conflict with: told once, whatever follows; Save then
    // asks.
    Edit(Main, 3);
    WriteUsers({MakeUser("Fiona", "", 8), MakeUser("Gleb")});
    ASSERT_TRUE(WaitFor([&] { return !Script.Messages.isEmpty(); }));
    EXPECT_EQ(Script.Messages,
              QStringList {Changed()
                           + QStringLiteral("\n\nYour changes are kept; Save will ask before "
                                            "replacing the file.")});
    WriteUsers({MakeUser("Fiona", "", 9), MakeUser("Ivan")});
    Idle();
    EXPECT_EQ(Script.Messages.size(), 1);
    EXPECT_EQ(Script.Questions.size(), 5);
    Script.ChoiceAnswers.push_back(QStringLiteral("Reload"));
    Action("Save1")->trigger();
    EXPECT_EQ(Script.Choices.size(), 2);
    EXPECT_EQ(Main.Users.Get(1)->Name.View(), "Ivan");
    EXPECT_FALSE(Main.Modified());
    Idle();
    EXPECT_EQ(Script.Questions.size(), 5);
    EXPECT_EQ(Script.Messages.size(), 1);

    // A closed window asks nothing more.
    EXPECT_TRUE(Main.close());
    WriteUsers({MakeUser("Jan")});
    Idle();
    EXPECT_EQ(Script.Questions.size(), 5);
    EXPECT_EQ(Script.Messages.size(), 1);
}

// A writer at the base all the time: the window does not wait for a quiet moment forever, and
// asks once for the whole burst.
TEST_F(OutsideChangeTest, AFileThatIsNeverQuietIsStillNoticedAndAskedAboutOnce)
{
    AskBeforeReloading();
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();
    Script.Answers = {TPrompts::TAnswer::No};
    std::int64_t Asked = -1;
    for (int Calls = 1; Calls <= 40; ++Calls) {
        WriteUsers({MakeUser("Anna", "", Calls)});
        QCoreApplication::processEvents();
        Clock.Advance(TBaseWatch::SettleMs / 3);
        if (Asked < 0 && !Script.Questions.isEmpty())
            Asked = Clock.NowMs();
    }
    ASSERT_GE(Asked, 0);
    EXPECT_LE(Asked, TBaseWatch::MostWaitMs + TBaseWatch::SettleMs);
    EXPECT_EQ(Script.Questions, QStringList {OfferToReload()});
    EXPECT_EQ(std::int32_t {Main.Users.Get(0)->NoCalls}, 0);
    Idle();
    EXPECT_EQ(Script.Questions.size(), 1);

    // After a quiet time the next write is a new burst: asked again, and Yes reads each write
    // of that burst without asking more.
    Script.Answers = {TPrompts::TAnswer::Yes};
    for (int Calls = 50; Calls <= 52; ++Calls) {
        WriteUsers({MakeUser("Anna", "", Calls)});
        ASSERT_TRUE(WaitFor([&] { return Main.Users.Get(0)->NoCalls == Calls; }));
    }
    EXPECT_EQ(Script.Questions.size(), 2);
}

// With no unsaved changes the window reads the base again by itself and says so at its foot,
// with what the other program did; the key that turns it off is only read.
TEST_F(OutsideChangeTest, AnUnchangedWindowReadsTheBaseAgainWithoutAsking)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
    TMainForm &Main = StartShown();
    EXPECT_TRUE(Note().isEmpty());
    const struct
    {
        std::vector<TUserRecord> Users;
        const char *Note;
    } Cases[] = {
        {{MakeUser("Anna", "", 1), MakeUser("Boris"), MakeUser("Clara"), MakeUser("Dmitri")},
         "Read again. The other program changed 1 user and added 1."},
        {{MakeUser("Anna", "", 2), MakeUser("Boris", "", 2), MakeUser("Clara", "", 2)},
         "Read again. The other program changed 3 users and removed 1."},
        {{MakeUser("Boris", "", 2), MakeUser("Clara", "", 2)},
         "Read again. The other program removed 1 user."},
        {{MakeUser("Boris", "", 2), MakeUser("Clara", "", 2), MakeUser("Emma"), MakeUser("Fiona")},
         "Read again. The other program added 2 users."},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Note);
        WriteUsers(Case.Users);
        ASSERT_TRUE(WaitFor([&] {
            return Main.Users.Count() == std::ssize(Case.Users) && Note() == Q(Case.Note);
        }));
        EXPECT_EQ(std::int32_t {Main.UserOfRow(1)->NoCalls}, std::int32_t {Case.Users[0].NoCalls});
        EXPECT_FALSE(Main.Modified());
    }
    EXPECT_TRUE(Script.Questions.isEmpty());
    EXPECT_TRUE(Script.Messages.isEmpty());
    Form.reset();
    EXPECT_EQ(ReadFileBytes(IniFileName()).find("AutoReload"), std::string::npos);
}

// Never a box over another box or over an open menu: the question waits for it to close.
TEST_F(OutsideChangeTest, TheQuestionWaitsForAnOpenMenu)
{
    AskBeforeReloading();
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();
    QMenu Menu(&Main);
    Menu.addAction(QStringLiteral("Item"));
    Menu.popup(Main.geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Menu));
    WriteUsers({MakeUser("Boris")});
    Idle();
    EXPECT_TRUE(Script.Questions.isEmpty());
    Menu.close();
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    ASSERT_TRUE(WaitFor([&] { return !Script.Questions.isEmpty(); }));
    EXPECT_EQ(Main.UserOfRow(1)->Name.View(), "Boris");
}

// Where the file system sends no notices, the watch looks at the file every two seconds.
TEST_F(OutsideChangeTest, WithoutNoticesTheFileIsPolled)
{
    WriteUsers({MakeUser("Anna")});
    for (const bool Poll : {false, true}) {
        SCOPED_TRACE(Poll ? "polled" : "notices");
        TBaseWatch::SetPollingForTests(Poll);
        TBaseWatch Watch;
        QSignalSpy Told(&Watch, &TBaseWatch::ChangedOutside);
        Watch.Remember(BasePath(), StampFile(BasePath(), TBaseWatch::HashLimit));
        EXPECT_EQ(Watch.Polling(), Poll);
        WriteUsers({MakeUser("Anna", "", Poll ? 4 : 3)});
        // The event loop does not run: only the polling can see the change.
        Clock.Advance(TBaseWatch::PollMs - 1);
        EXPECT_EQ(Told.count(), 0);
        Clock.Advance(1 + TBaseWatch::SettleMs);
        EXPECT_EQ(Told.count(), Poll ? 1 : 0);
        Clock.Advance(TBaseWatch::PollMs * 3);
        EXPECT_EQ(Told.count(), Poll ? 1 : 0);
    }
    // A local directory has its notices.
    TBaseWatch::SetPollingForTests(std::nullopt);
    TBaseWatch Watch;
    Watch.Remember(BasePath(), StampFile(BasePath(), TBaseWatch::HashLimit));
    EXPECT_FALSE(Watch.Polling());
}

// The directory's flush failing after the rename: the new file is Nurvel's, so the next
// Save, the base still marked as changed, writes without taking it for another program's.
TEST_F(OutsideChangeTest, ASaveThatFailedAfterItsRenameIsNoOutsideChange)
{
    WriteUsers({MakeUser("Anna")});
    TMainForm &Main = StartShown();
    static bool Renamed = false;
    Renamed = false;
    TSafeFileCalls &Calls = SafeFileCalls();
    Calls.Rename = [](const char *From, const char *To) {
        Renamed = std::string_view(To).ends_with("/users.brv"); // not the backup's
        return std::rename(From, To);
    };
    Calls.Fsync = [](int Fd) { return Renamed ? (errno = EIO, -1) : fsync(Fd); };
    Edit(Main, 5);
    Action("Save1")->trigger();
    Calls = SystemSafeFileCalls();
    ASSERT_EQ(Script.Messages.size(), 1);
    EXPECT_TRUE(Main.Modified());
    EXPECT_EQ(ReadFileBytes(BasePath()), ImageOf({MakeUser("Anna", "", 5)}));
    Idle();
    Edit(Main, 6);
    Action("Save1")->trigger();
    EXPECT_TRUE(Script.Choices.isEmpty());
    EXPECT_TRUE(Script.Questions.isEmpty());
    EXPECT_EQ(Script.Messages.size(), 1);
    EXPECT_FALSE(Main.Modified());
    EXPECT_EQ(ReadFileBytes(BasePath()), ImageOf({MakeUser("Anna", "", 6)}));
}

// Two running copies on one base: each one's save is the other's outside change.
TEST_F(OutsideChangeTest, TwoRunningCopiesOfOneBase)
{
    AskBeforeReloading();
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    TMainForm &First = StartShown();
    auto Second = std::make_unique<TMainForm>();
    Second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Second.get()));

    // The first saves; the second, unchanged, offers to read the base again.
    Edit(First, 11);
    Action("Save1")->trigger();
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    ASSERT_TRUE(WaitFor([&] { return Script.Questions.size() == 1; }));
    Idle(); // the next change is a burst of its own
    EXPECT_EQ(std::int32_t {Second->Users.Get(0)->NoCalls}, 11);

    // Both change the base; the first saves, then the second asks before its own save.
    Edit(First, 12);
    SetCalls(*Second, 1, 20);
    Action("Save1")->trigger();
    EXPECT_TRUE(Script.Choices.isEmpty());
    const std::string FirstSaved = ReadFileBytes(BasePath());
    QAction *SecondSave = Second->findChild<QAction *>(QStringLiteral("Save1"));
    Script.ChoiceAnswers.push_back(QStringLiteral("Cancel"));
    SecondSave->trigger();
    EXPECT_EQ(Heads(Script.Choices), QStringList {Changed()});
    EXPECT_EQ(ReadFileBytes(BasePath()), FirstSaved);
    EXPECT_TRUE(Second->Modified());

    // Save anyway: now the first, unchanged since its save, is offered the second's base.
    Script.ChoiceAnswers.push_back(QStringLiteral("Save anyway"));
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    SecondSave->trigger();
    EXPECT_EQ(ReadFileBytes(BasePath()), ImageOf({MakeUser("Anna", "", 11), [] {
                                                      TUserRecord Boris = MakeUser("Boris");
                                                      Boris.NoCalls = 20;
                                                      return Boris;
                                                  }()}));
    ASSERT_TRUE(WaitFor([&] { return Script.Questions.size() == 2; }));
    EXPECT_EQ(std::int32_t {First.Users.Get(0)->NoCalls}, 11);
    EXPECT_EQ(std::int32_t {First.Users.Get(1)->NoCalls}, 20);
    Second.reset();
}

// Merge at Save: both sides' changes are written at once when nothing conflicts, and the
// question names what each side did.
// A merge without a conflict is written at once: by itself, as the watcher would take it in a
// moment later, or as the answer Merge when the options ask before reading the file again.
TEST_F(OutsideChangeTest, SaveMergesTheOtherProgramsChanges)
{
    for (const bool Asked : {false, true}) {
        SCOPED_TRACE(Asked ? "AutoReload=0" : "by default");
        Options.Reset();
        Script.Choices.clear();
        std::filesystem::remove(BackupFileName(BasePath()));
        if (Asked)
            AskBeforeReloading();
        else
            std::filesystem::remove(IniFileName());
        WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
        TMainForm &Main = Start();
        Edit(Main, 5); // Anna
        const std::vector<TUserRecord> Theirs {MakeUser("Anna"), MakeUser("Boris", "", 7),
                                               MakeUser("Clara"), MakeUser("Dmitri")};
        WriteUsers(Theirs);
        const std::string Outside = ReadFileBytes(BasePath());
        if (Asked)
            Script.ChoiceAnswers.push_back(QStringLiteral("Merge"));
        Action("Save1")->trigger();
        if (Asked) {
            EXPECT_EQ(Script.Choices,
                      QStringList {Changed()
                                   + QStringLiteral("\n\nThe other program changed 1 user and "
                                                    "added 1; you changed 1.")});
            EXPECT_EQ(Script.ChoiceButtons, QList<QStringList> {ChangeButtons});
        } else {
            EXPECT_TRUE(Script.Choices.isEmpty());
        }
        EXPECT_EQ(ReadFileBytes(BasePath()),
                  ImageOf({MakeUser("Anna", "", 5), MakeUser("Boris", "", 7), MakeUser("Clara"),
                           MakeUser("Dmitri")}));
        EXPECT_EQ(ReadFileBytes(BackupFileName(BasePath())), Outside);
        EXPECT_FALSE(Main.Modified());
        EXPECT_EQ(Main.Users.Count(), 4);
        EXPECT_EQ(Main.findChild<QLabel *>(QStringLiteral("NoteLine"))->text(),
                  QStringLiteral("Merged: 1 user changed here, 2 changed by the other program. "
                                 "The undo history was cleared."));
        // The merge is the new base: the next save asks nothing.
        const qsizetype Questions = Script.Choices.size();
        Edit(Main, 6);
        Action("Save1")->trigger();
        EXPECT_EQ(Script.Choices.size(), Questions);
        Form.reset();
    }
}

// The same field changed on both sides: the conflicts dialog lists it; Cancel writes nothing
// and keeps the edits, a choice for all decides and writes.
TEST_F(OutsideChangeTest, ConflictsAreAskedAndCancelKeepsTheEdits)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
    TMainForm &Main = Start();
    Edit(Main, 5); // Anna
    WriteUsers({MakeUser("Anna", "", 6), MakeUser("Boris", "", 7), MakeUser("Clara")});
    const std::string Outside = ReadFileBytes(BasePath());
    const auto Lines = [](QDialog &D) {
        auto *Table = D.findChild<QTableWidget *>(QStringLiteral("Conflicts"));
        EXPECT_EQ(Table->rowCount(), 1);
        QStringList Cells;
        for (int Column = 0; Column < 5; ++Column)
            Cells << Table->item(0, Column)->text();
        return Cells;
    };
    Script.ChoiceAnswers.push_back(QStringLiteral("Merge"));
    DialogScripts.push_back([&](QDialog &D) {
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Merge conflicts"));
        EXPECT_EQ(Lines(D),
                  (QStringList {QStringLiteral("Anna"), QStringLiteral("Calls"),
                                QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("6")}));
        ClickButton(D, "CancelButton");
    });
    Action("Save1")->trigger();
    EXPECT_EQ(ReadFileBytes(BasePath()), Outside);
    EXPECT_TRUE(Main.Modified());
    EXPECT_EQ(std::int32_t {Main.Users.Get(0)->NoCalls}, 5);

    for (const char *Button : {"AllTheirsButton", "AllMineButton"}) {
        SCOPED_TRACE(Button);
        Script.ChoiceAnswers.push_back(QStringLiteral("Merge"));
        DialogScripts.push_back([&](QDialog &D) {
            ClickButton(D, Button);
            ClickButton(D, "OkButton");
        });
        Action("Save1")->trigger();
        const bool Mine = std::string_view(Button) == "AllMineButton";
        EXPECT_EQ(ReadFileBytes(BasePath()),
                  ImageOf({MakeUser("Anna", "", Mine ? 7 : 6), MakeUser("Boris", "", 7),
                           MakeUser("Clara")}));
        EXPECT_FALSE(Main.Modified());
        // The next round: both sides change Anna's calls again.
        Edit(Main, 7);
        WriteUsers({MakeUser("Anna", "", 8), MakeUser("Boris", "", 7), MakeUser("Clara")});
    }
    Script.ChoiceAnswers.push_back(QStringLiteral("Cancel"));
    Action("Save1")->trigger();
}

// With unsaved changes, the file's changes that conflict with none of them join them in
// memory at once; Save then writes both without a question.
TEST_F(OutsideChangeTest, TheIdleWindowMergesTheFileIntoItsEdits)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris"), MakeUser("Clara")});
    TMainForm &Main = StartShown();
    Edit(Main, 5); // Anna
    WriteUsers({MakeUser("Anna"), MakeUser("Boris", "", 7), MakeUser("Clara"), MakeUser("Dmitri")});
    ASSERT_TRUE(WaitFor([&] { return Main.Users.Count() == 4; }));
    EXPECT_EQ(std::int32_t {Main.Users.Get(0)->NoCalls}, 5);
    EXPECT_EQ(std::int32_t {Main.Users.Get(1)->NoCalls}, 7);
    EXPECT_TRUE(Main.Modified());
    EXPECT_TRUE(Script.Messages.isEmpty());
    EXPECT_EQ(Note(),
              QStringLiteral("Merged: 1 user changed here, 2 changed by the other "
                             "program. The undo history was cleared."));
    // File > Changes: mine against the file, then what the other program changed.
    DialogScripts.push_back([](QDialog &D) {
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Changes"));
        auto *Table = D.findChild<QTableWidget *>(QStringLiteral("Changes"));
        QStringList Rows;
        for (int Row = 0; Row < Table->rowCount(); ++Row) {
            QStringList Cells;
            for (int Column = 0; Column < Table->columnCount(); ++Column)
                Cells << Table->item(Row, Column)->text();
            Rows << Cells.join(QLatin1Char('|'));
        }
        EXPECT_EQ(Rows,
                  (QStringList {QStringLiteral("here|Anna|Calls|0|5"),
                                QStringLiteral("other program|Boris|Calls|0|7"),
                                QStringLiteral("other program|Dmitri|(added)||")}));
        D.reject();
    });
    Action("Changes1")->trigger();
    Action("Save1")->trigger();
    EXPECT_TRUE(Script.Choices.isEmpty());
    EXPECT_EQ(ReadFileBytes(BasePath()),
              ImageOf({MakeUser("Anna", "", 5), MakeUser("Boris", "", 7), MakeUser("Clara"),
                       MakeUser("Dmitri")}));
}

// A write by the other program while "Save without a backup?" waits is merged, not lost.
TEST_F(OutsideChangeTest, AWriteDuringTheSavesQuestionIsMerged)
{
    WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
    std::filesystem::create_directory(BackupFileName(BasePath()));
    TMainForm &Main = Start();
    Edit(Main, 5); // Anna
    Script.Answers.push_back(TPrompts::TAnswer::Yes);
    Script.WhileAsking = [&] {
        Script.WhileAsking = nullptr;
        WriteUsers({MakeUser("Anna"), MakeUser("Boris", "", 7), MakeUser("Clara")});
    };
    Action("Save1")->trigger();
    ASSERT_EQ(Script.Questions.size(), 1);
    EXPECT_TRUE(Script.Choices.isEmpty());
    EXPECT_EQ(ReadFileBytes(BasePath()),
              ImageOf({MakeUser("Anna", "", 5), MakeUser("Boris", "", 7), MakeUser("Clara")}));
    EXPECT_FALSE(Main.Modified());
}

// A write by the other program after the save's checks, while the new file is flushed just
// before its rename, is merged and written again: both sides end in the file. The same after
// "Save without a backup?" waited.
TEST_F(OutsideChangeTest, AWriteJustBeforeTheRenameIsMergedNotLost)
{
    for (const bool BackupAsked : {false, true}) {
        SCOPED_TRACE(BackupAsked ? "after the backup's question" : "plain save");
        std::filesystem::remove_all(BackupFileName(BasePath()));
        if (BackupAsked)
            std::filesystem::create_directory(BackupFileName(BasePath()));
        WriteUsers({MakeUser("Anna"), MakeUser("Boris")});
        TMainForm &Main = Start();
        Edit(Main, 5); // Anna
        if (BackupAsked)
            Script.Answers.push_back(TPrompts::TAnswer::Yes);
        static std::string Theirs;
        static std::string Base;
        static int Writes;
        Base = BasePath();
        Theirs = ImageOf({MakeUser("Anna"), MakeUser("Boris", "", 7), MakeUser("Clara")});
        Writes = 0;
        SafeFileCalls().Fsync = [](int Fd) {
            // At the first flush of the base's new file (not the backup's), once.
            std::array<char, 4096> Path {};
            const std::string Link = "/proc/self/fd/" + std::to_string(Fd);
            if (readlink(Link.c_str(), Path.data(), Path.size() - 1) > 0
                && std::string_view(Path.data()).find("/users.brv.nurvel-") != std::string::npos
                && Writes++ == 0)
                WriteFileBytes(Base, Theirs);
            return fsync(Fd);
        };
        Action("Save1")->trigger();
        SafeFileCalls() = SystemSafeFileCalls();
        EXPECT_EQ(Writes, 2); // the write tried again after the merge
        EXPECT_EQ(Script.Questions.size(), BackupAsked ? 1 : 0);
        EXPECT_TRUE(Script.Choices.isEmpty());
        EXPECT_TRUE(Script.Messages.isEmpty());
        EXPECT_EQ(ReadFileBytes(BasePath()),
                  ImageOf({MakeUser("Anna", "", 5), MakeUser("Boris", "", 7), MakeUser("Clara")}));
        EXPECT_FALSE(Main.Modified());
        EXPECT_EQ(Main.Users.Count(), 3);
        EXPECT_EQ(Main.findChild<QLabel *>(QStringLiteral("NoteLine"))->text(),
                  QStringLiteral("Merged: 1 user changed here, 2 changed by the other program. "
                                 "The undo history was cleared."));
        // The merged file is the new base: the next save asks nothing and writes memory.
        Edit(Main, 6);
        Action("Save1")->trigger();
        EXPECT_TRUE(Script.Choices.isEmpty());
        EXPECT_EQ(ReadFileBytes(BasePath()),
                  ImageOf({MakeUser("Anna", "", 6), MakeUser("Boris", "", 7), MakeUser("Clara")}));
        Script.Questions.clear();
        Form.reset();
    }
}

} // namespace
