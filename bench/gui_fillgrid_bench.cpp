// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The grid fill of the largest user base against its sort alone and against computing every
// cell text into a plain vector, the painting of one screenful of rows with 16,368 users
// against 100 users, and one keystroke in the filter over 16,368 users against a fill of only
// the users it shows. Then what the sysop feels on 16,368 users, through real key and mouse
// events and the repaint that follows: a letter typed into the filter and one taken back, a
// click on the Name header, Remove (Del, answered Yes) and its Undo (Ctrl+Z), each against the
// sort it has to make. The view is a real one on Qt's offscreen platform. Prints the ratios
// measured in this run.
#include "benchsupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

#include "fields/catalogue.h"
#include "fields/fieldcompare.h"
#include "fields/options.h"
#include "fields/valuetext.h"
#include "gui/ansiqt.h"
#include "gui/prompts.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/usergrid.h"
#include "platform/ansitext.h"
#include "platform/codepages.h"
#include "platform/dateformat.h"
#include "platform/messages.h"
#include "platform/programdir.h"
#include "samplebase.h"

namespace {

constexpr int LargeCount = TUsers::MostUsers;
constexpr int SmallCount = 100;

// Sorted by Name, four columns of all three kinds.
constexpr const char *OptionsText = "[Sorting]\nSorting By=1\nSort Direction=1\nCount=4\n"
                                    "Field1=Name\nField2=Location\nField3=Calls\n"
                                    "Field4=Last date\n[startup]\nFormWidth=640\n"
                                    "FormHeight=480\n";

// Writes the records back to back as raw bytes, after converting each to the OEM code page. The
// fixed seed gives the same users in every run.
void WriteBase(const std::string &Path, int Count)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    for (auto &Record : MakeSampleUsers(Count, 1997)) {
        AnsiToOemRecord(*Record);
        Out.write(reinterpret_cast<const char *>(Record.get()), sizeof(TUserRecord));
    }
}

// Every question answered Yes, every notice printed: Remove asks before it removes.
class TYesPrompts final : public TPrompts
{
public:
    void Message(QWidget *, const QString &Text) override
    {
        std::fprintf(stderr, "%s\n", Text.toUtf8().constData());
    }
    TAnswer Ask(QWidget *, const QString &, bool) override { return TAnswer::Yes; }
    int Choose(QWidget *, const QString &, const QStringList &, int, int Escape) override
    {
        return Escape;
    }
    std::optional<QString> OpenFile(QWidget *, const TFileRequest &) override { return {}; }
    std::optional<QString> SaveFile(QWidget *, const TFileRequest &) override { return {}; }
    std::optional<QFont> ChooseFont(QWidget *, const QFont &) override { return {}; }
};

struct TFixture
{
    TYesPrompts Yes;
    std::string Dir;
    std::unique_ptr<TMainForm> Main;

    TFixture()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "nurvel-bench-XXXXXX");
        Dir = mkdtemp(Pattern.data());
        SetProgramDirForTesting(Dir, "nurvel");
        SelectCodePages({437, 1252});
        SetShortDateFormat("m/d/yy");
        SetMessageHook([](const std::string &Text) { std::fprintf(stderr, "%s\n", Text.c_str()); });
        std::ofstream(Dir + "/nurvel.ini") << OptionsText;
        WriteBase(Dir + "/users.brv", LargeCount);
        WriteBase(Dir + "/small.brv", SmallCount);
        SetPrompts(&Yes);
        Main = std::make_unique<TMainForm>();
        Main->show();
        QApplication::processEvents();
    }

    ~TFixture()
    {
        Main.reset();
        SetPrompts(nullptr);
        std::filesystem::remove_all(Dir);
    }

    // Looks the edit up by its object name, which must stay the same as in the form: findChild
    // gives null when no child has that name, and the callers use the result directly.
    QLineEdit *Filter() const { return Main->findChild<QLineEdit *>(QStringLiteral("FilterEdit")); }

    void Load(const char *Name)
    {
        Filter()->clear();
        TDocumentState Named;
        Named.HasFileName = true;
        Main->Users.LoadFromFile(Dir + "/" + std::string(Name), Named);
        Main->FillGrid();
        Main->SelectRow(1);
        QApplication::processEvents();
    }
};

// Made at the first benchmark, gone before the application object.
std::unique_ptr<TFixture> TheFixture;

// Made on demand because widgets need a QApplication. The first call comes from FilterCases(),
// which main() calls once the application object exists.
TFixture &Fixture()
{
    if (!TheFixture)
        TheFixture = std::make_unique<TFixture>();
    return *TheFixture;
}

// Events as the sysop makes them, then the repaint they cause.
void Settle()
{
    QApplication::processEvents();
}

void BM_FillGrid(benchmark::State &State)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    for (auto _ : State)
        F.Main->FillGrid();
    State.counters["rows"] = F.Main->RowCount();
}

// The data work of a fill sorted by Name: the row order and the sort, with the keys of the
// last sort kept (as a fill after a header click or a Remove finds them) or all made anew (as
// the first fill after a load).
void SortByName(benchmark::State &State, bool NewKeys)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    TUsers &Users = F.Main->Users;
    const TFieldEntry &Sort = FieldCatalogue.Entry(fiName);
    for (auto _ : State) {
        if (NewKeys)
            Users.SortMemo.reset();
        Users.RowOrder.resize(static_cast<std::size_t>(Users.Count()));
        std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t(0));
        Users.SortByField(Sort.Offset, FieldCompareFor(Sort), true);
        benchmark::DoNotOptimize(Users.RowOrder.data());
        Users.RowOrder.clear();
    }
}

void BM_SortByName(benchmark::State &State)
{
    SortByName(State, false);
}

void BM_SortByNameNewKeys(benchmark::State &State)
{
    SortByName(State, true);
}

// The same work without a view: the row order, the sort and every cell text.
void BM_CellTextsIntoVector(benchmark::State &State)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    TUsers &Users = F.Main->Users;
    const TFieldEntry &Sort = FieldCatalogue.Entry(fiName);
    std::vector<std::string> Cells;
    for (auto _ : State) {
        // Each iteration starts again from the list order 0, 1, 2 and so on, so the sort never
        // gets rows that are already sorted. The indices are 16-bit, which holds 16,368 users.
        Users.RowOrder.resize(static_cast<std::size_t>(Users.Count()));
        std::iota(Users.RowOrder.begin(), Users.RowOrder.end(), std::int16_t(0));
        Users.SortByField(Sort.Offset, FieldCompareFor(Sort), true);
        Cells.clear();
        // With the four fields of OptionsText this is 16,368 * 4 = 65,472 strings. clear() keeps
        // the capacity, so only the first iteration allocates the vector itself.
        Cells.reserve(Users.RowOrder.size() * Options.DisplayFields.size());
        for (std::int16_t Index : Users.RowOrder) {
            const TUserRecord &Record = *Users.Get(Index);
            for (const TDisplayField &Field : Options.DisplayFields) {
                std::string Text = FieldValueText(Record, *Field.Entry);
                Cells.push_back(Text.empty() && Options.ExchangeEmptyWithNone ? "(none)"
                                                                              : std::move(Text));
            }
        }
        benchmark::DoNotOptimize(Cells.data());
        Users.RowOrder.clear();
    }
}

// Renders the viewport, not the whole grid, into an image of the same size. If painting touches
// only the visible rows, the time should hardly depend on the size of the base.
void Paint(benchmark::State &State, const char *Base)
{
    TFixture &F = Fixture();
    F.Load(Base);
    QWidget *Viewport = F.Main->Grid()->viewport();
    // Allocated once outside the loop, so that only the painting is timed.
    QImage Image(Viewport->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        Viewport->render(&Image);
        benchmark::DoNotOptimize(Image.constBits());
    }
    State.counters["rows"] = F.Main->RowCount();
}

void BM_PaintScreenful_16368(benchmark::State &State)
{
    Paint(State, "users.brv");
}

void BM_PaintScreenful_100(benchmark::State &State)
{
    Paint(State, "small.brv");
}

// A keystroke in the filter: the text goes from Before to After.
struct TFilterCase
{
    // Ends the names of both benchmarks of the case and is part of the file name of MatchingBase,
    // so it must be unique among the cases.
    std::string Name;
    QString Before;
    QString After;
    bool AfterFill = false; // the keystroke comes first after a fill: its search lists are made
    std::string MatchingBase; // the users After shows, in list order
};

// Needle must already be in upper case, as only the fields are converted here; an empty one
// matches every user. The rule has to accept the same users as the form's filter, or
// BM_FillMatching would fill other rows than BM_Refilter shows. Their "rows" counters make such a
// difference visible.
bool Matches(const TUserRecord &User, const std::string &Needle)
{
    for (const std::string_view Field :
         {User.Name.View(), User.Alias.View(), User.Location.View(), User.Organization.View()})
        if (AnsiUpperCase(Field).find(Needle) != std::string::npos)
            return true;
    return false;
}

// Made from a user in the middle of the base: its whole name typed letter by letter (few users
// match), a letter taken back (every row may match again), and the first letter (many match),
// also as the first keystroke after a fill.
std::vector<TFilterCase> FilterCases()
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    // For 16,368 users this is the record at index 8184.
    const std::string Name(F.Main->Users.Get(F.Main->Users.Count() / 2)->Name.View());
    const std::string Last = Name.substr(0, Name.size() - 1);
    std::vector<TFilterCase> Cases {
        {"narrowing", AnsiToQString(Last), AnsiToQString(Name), false, {}},
        {"widening", AnsiToQString(Name + "q"), AnsiToQString(Name), false, {}},
        {"first_letter", QString(), AnsiToQString(Name.substr(0, 1)), false, {}},
        {"first_after_fill", QString(), AnsiToQString(Name.substr(0, 1)), true, {}},
    };
    for (TFilterCase &Case : Cases) {
        Case.MatchingBase = "match_" + Case.Name + ".brv";
        // Taken back to the ANSI encoding of the records and put in upper case, as Matches()
        // expects.
        const std::string Needle = AnsiUpperCase(QStringToAnsi(Case.After));
        std::ofstream Out(F.Dir + "/" + Case.MatchingBase, std::ios::binary | std::ios::trunc);
        for (std::int16_t I = 0; I < F.Main->Users.Count(); ++I) {
            // A copy, because the conversion below works in place and would otherwise change the
            // users loaded in the form, which the next cases search again.
            TUserRecord Record = *F.Main->Users.Get(I);
            if (!Matches(Record, Needle))
                continue;
            AnsiToOemRecord(Record);
            Out.write(reinterpret_cast<const char *>(&Record), sizeof Record);
        }
    }
    return Cases;
}

// Times only the change from Before to After. Setting a text equal to the present one changes
// nothing in a QLineEdit, so Before has to be put back in every iteration, with the clock stopped
// because that is a filter run of its own.
void BM_Refilter(benchmark::State &State, const TFilterCase &Case)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    QLineEdit *Filter = F.Filter();
    for (auto _ : State) {
        State.PauseTiming();
        Filter->setText(Case.Before);
        if (Case.AfterFill)
            F.Main->FillGrid();
        State.ResumeTiming();
        Filter->setText(Case.After);
    }
    State.counters["rows"] = F.Main->ShownUsers();
    Filter->clear();
}

// The same keystroke as a key event in the field: the letter that makes After of Before, or
// Backspace where After is the shorter; then the repaint.
void BM_KeyInFilter(benchmark::State &State, const TFilterCase &Case)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    QLineEdit *Filter = F.Filter();
    const bool Letter = Case.After.size() > Case.Before.size();
    const QChar Typed = Letter ? Case.After.back() : QChar();
    for (auto _ : State) {
        State.PauseTiming();
        Filter->setText(Case.Before); // the cursor at the end
        if (Case.AfterFill)
            F.Main->FillGrid();
        Settle();
        State.ResumeTiming();
        if (Letter)
            QTest::sendKeyEvent(QTest::Click, Filter,
                                static_cast<Qt::Key>(Typed.toUpper().unicode()), QString(Typed),
                                Qt::NoModifier);
        else
            QTest::keyClick(Filter, Qt::Key_Backspace);
        Settle();
    }
    if (Filter->text() != Case.After)
        State.SkipWithError("the key did not make the filter's text");
    State.counters["rows"] = F.Main->ShownUsers();
    Filter->clear();
}

// The counterpart of BM_Refilter: the base holds only the matching users and Load() has cleared
// the filter, so a plain fill shows the same rows without any searching.
void BM_FillMatching(benchmark::State &State, const TFilterCase &Case)
{
    TFixture &F = Fixture();
    F.Load(Case.MatchingBase.c_str());
    for (auto _ : State)
        F.Main->FillGrid();
    State.counters["rows"] = F.Main->ShownUsers();
}

void BM_ClickNameHeader(benchmark::State &State)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    QHeaderView *Header = F.Main->Grid()->horizontalHeader();
    const QPoint Middle(Header->sectionViewportPosition(0) + Header->sectionSize(0) / 2,
                        Header->height() / 2);
    // Each click turns the order over: ascending and descending by Name in turn.
    for (auto _ : State) {
        QTest::mouseClick(Header->viewport(), Qt::LeftButton, {}, Middle);
        Settle();
    }
    State.counters["rows"] = F.Main->RowCount();
}

// Remove takes the selected user out (Del, then Yes); its Undo (Ctrl+Z) puts it back. Each is
// timed with the other outside the timing, so that every round starts from the full base.
void RemoveOrUndo(benchmark::State &State, bool TimeTheUndo)
{
    TFixture &F = Fixture();
    F.Load("users.brv");
    QWidget *Grid = F.Main->Grid();
    F.Main->SelectRow(F.Main->RowCount() / 2);
    const int Full = F.Main->Users.Count();
    const auto Remove = [&] {
        QTest::keyClick(Grid, Qt::Key_Delete);
        Settle();
    };
    const auto Undo = [&] {
        QTest::keyClick(Grid, Qt::Key_Z, Qt::ControlModifier);
        Settle();
    };
    for (auto _ : State) {
        if (TimeTheUndo) {
            State.PauseTiming();
            Remove();
            State.ResumeTiming();
            Undo();
        } else {
            Remove();
            State.PauseTiming();
            Undo();
            State.ResumeTiming();
        }
    }
    if (F.Main->Users.Count() != Full)
        State.SkipWithError("Remove and Undo did not leave the base whole");
    F.Main->UndoStack()->setClean(); // no unsaved changes for the benchmarks after it
}

void BM_RemoveKey(benchmark::State &State)
{
    RemoveOrUndo(State, false);
}

void BM_UndoKey(benchmark::State &State)
{
    RemoveOrUndo(State, true);
}

BENCHMARK(BM_FillGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortByNameNewKeys)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickNameHeader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CellTextsIntoVector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintScreenful_16368)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintScreenful_100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);
    if (!InitializeRounds(argc, argv))
        return 1;
    const std::vector<TFilterCase> Cases = FilterCases();
    for (const TFilterCase &Case : Cases) {
        using TCaseBench = void (*)(benchmark::State &, const TFilterCase &);
        const std::pair<const char *, TCaseBench> Kinds[] = {{"BM_Refilter_", BM_Refilter},
                                                             {"BM_KeyInFilter_", BM_KeyInFilter},
                                                             {"BM_FillMatching_", BM_FillMatching}};
        for (const auto &[Prefix, Function] : Kinds)
            benchmark::RegisterBenchmark((Prefix + Case.Name).c_str(), Function, Case)
                ->Unit(benchmark::kMicrosecond);
    }
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    TheFixture.reset();
    std::printf("\n%d users, medians of interleaved rounds\n", LargeCount);
    Reporter.PrintRatio("FillGrid / its sort by Name", "BM_FillGrid", "BM_SortByName");
    Reporter.PrintRatio("sort by Name, keys kept / all keys made", "BM_SortByName",
                        "BM_SortByNameNewKeys", 2);
    Reporter.PrintRatio("FillGrid / cell texts into a vector", "BM_FillGrid",
                        "BM_CellTextsIntoVector", 2);
    Reporter.PrintRatio("screenful, 16,368 users / 100 users", "BM_PaintScreenful_16368",
                        "BM_PaintScreenful_100");
    for (const TFilterCase &Case : Cases) {
        Reporter.PrintRatio(("filter keystroke, " + Case.Name + " / fill of its rows").c_str(),
                            "BM_Refilter_" + Case.Name, "BM_FillMatching_" + Case.Name, 2);
        Reporter.PrintRatio(("key in the filter, " + Case.Name + " / fill of its rows").c_str(),
                            "BM_KeyInFilter_" + Case.Name, "BM_FillMatching_" + Case.Name);
    }
    Reporter.PrintRatio("header click (Name) / its sort", "BM_ClickNameHeader", "BM_SortByName");
    Reporter.PrintRatio("Remove / its sort", "BM_RemoveKey", "BM_SortByName");
    Reporter.PrintRatio("Undo of Remove / its sort", "BM_UndoKey", "BM_SortByName");
    for (const auto &[What, Name] :
         {std::pair {"full fill", "BM_FillGrid"},
          std::pair {"header click (Name)", "BM_ClickNameHeader"},
          std::pair {"Remove", "BM_RemoveKey"}, std::pair {"Undo of Remove", "BM_UndoKey"}})
        Reporter.PrintTime(What, Name, 10'000);
    for (const TFilterCase &Case : Cases)
        Reporter.PrintTime(("key in the filter, " + Case.Name).c_str(),
                           "BM_KeyInFilter_" + Case.Name, 10'000);
    benchmark::Shutdown();
    return 0;
}
