// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// export-text and import-text: the user base file to the text user file and back.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "cli/basechange.h"
#include "cli/commanderror.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/programsetup.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "platform/safefile.h"
#include "userbase/textusers.h"

namespace {

// Larger than any text user file of a full base can be: Nurvel writes 16,368 users with every
// field at its longest and every character escaped in well under half of it.
constexpr std::int64_t MostTextBytes = std::int64_t {64} << 20;

void RefuseSameFile(const std::string &Base, const std::string &TextFile)
{
    if (Base != "-" && TextFile != "-" && SameFile(Base, TextFile))
        throw ECommandError(Base + " and " + TextFile + " are the same file");
}

// A file is replaced only by a regular file in its place, as the window's save does: a FIFO
// or a device stays what it is.
void RefuseSpecialFile(const std::string &Path)
{
    struct stat Status;
    if (stat(Path.c_str(), &Status) == 0 && !S_ISREG(Status.st_mode))
        throw ECommandError(Path + " is not a regular file; nothing written");
}

// A private directory, removed with what is in it at the end of the scope.
class TScratchDir
{
public:
    TScratchDir()
    {
        const char *Tmp = std::getenv("TMPDIR");
        std::string Pattern = std::string(Tmp && *Tmp ? Tmp : "/tmp") + "/nurvel-users.XXXXXX";
        if (!mkdtemp(Pattern.data()))
            throw ECommandError("cannot make a scratch directory: "
                                + std::string(std::strerror(errno)));
        Path_ = Pattern;
    }
    ~TScratchDir()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Path_, Ignored);
    }
    TScratchDir(const TScratchDir &) = delete;
    TScratchDir &operator=(const TScratchDir &) = delete;
    std::string File(const char *Name) const { return Path_ + "/" + Name; }

private:
    std::string Path_;
};

int RunExportText(const TCommandLine &Line, TOutput &Out)
{
    const TInputFile Base(Line.Operands[0], MostBaseBytes);
    const std::string &TextFile = Line.Operands[1];
    RefuseSameFile(Line.Operands[0], TextFile);
    if (TextFile != "-")
        RefuseSpecialFile(FindFileNoCase(TextFile));
    const auto Users = LoadUserBase(Base);
    try {
        if (TextFile != "-") {
            // Sections of the file that this write does not touch stay, as in Nurvel.
            SaveUsersAsText(*Users, TextFile);
            return 0;
        }
        const TScratchDir Scratch;
        const std::string Written = Scratch.File("users.bbs");
        SaveUsersAsText(*Users, Written);
        Out << ReadWholeFile(Written);
    } catch (const std::exception &Error) {
        throw ECommandError(Error.what());
    }
    return 0;
}

// The text file's bytes are looked at before the reader parses them: a base file given in
// its place (swapped arguments, a backup) would otherwise read as an empty text file.
void RefuseNonText(const std::string &Path, const std::string &Name)
{
    struct stat Status;
    if (stat(Path.c_str(), &Status) != 0)
        throw ECommandError(
            "Error while opening the file " + Name + ": "
            + (errno == ENOENT ? std::string("no such file") : std::string(std::strerror(errno))));
    if (S_ISREG(Status.st_mode) && Status.st_size > MostTextBytes)
        throw ECommandError(Name + " is " + std::to_string(Status.st_size)
                            + " bytes, larger than any text user file of "
                            + std::to_string(TUsers::MostUsers) + " users; nothing written");
    std::string Bytes;
    try {
        Bytes = ReadWholeFile(Path);
    } catch (const EInOutError &Error) {
        throw ECommandError("Error while opening the file " + Name + ": " + Error.what());
    }
    if (Bytes.size() > static_cast<std::size_t>(MostTextBytes))
        throw ECommandError(Name + " grew past the size of any text user file; nothing written");
    if (Bytes.find('\0') != std::string::npos)
        throw ECommandError(Name
                            + " is not a text user file (it holds NUL bytes, as a user "
                              "base does); nothing written");
}

std::string DropList(const TTextReadReport &Report)
{
    std::string Text;
    for (const TTextUserDrop &Drop : Report.Dropped) {
        Text += "\n  " + Drop.Sections;
        if (!Drop.Name.empty())
            Text += " \"" + AnsiToUtf8(Drop.Name) + "\"";
        Text += ": " + Drop.Reason;
    }
    return Text;
}

int RunImportText(const TCommandLine &Line, TOutput & /*Out*/)
{
    const std::string &Base = Line.Operands[0];
    if (Base == "-")
        throw EUsageError("import-text writes BASE, which cannot be '-'");
    RefuseSameFile(Base, Line.Operands[1]);
    RefuseSpecialFile(Base);
    const bool Exists = FileExists(Base);
    if (Exists && !Line.Flag("force"))
        throw ECommandError(Base + " exists; add --force to replace it");
    // The window opens no base it may not write, so it never replaces one either.
    struct stat Status;
    if (Exists && stat(Base.c_str(), &Status) == 0 && (Status.st_mode & 0222) == 0)
        throw ECommandError(Base + " is read-only; nothing written");

    const TInputFile Input(Line.Operands[1], MostTextBytes);
    const std::string &Name = Input.Name();
    const std::string Path = Input.IsStandardInput() ? Input.Path() : FindFileNoCase(Input.Path());
    RefuseNonText(Path, Name);

    TTextUsers Text;
    TDocumentState Document;
    Document.HasFileName = true;
    TTextReadReport Report;
    {
        TMessageCapture Shown;
        Text.LoadFromFile(Path, Document, Report);
        if (!Document.HasFileName)
            throw ECommandError("Error while opening the file " + Name + ": " + Report.Failure
                                + "; nothing written");
    }
    if (!Report.HasCount)
        throw ECommandError(Name
                            + " is not a text user file (no UsersCount in an [Info] "
                              "section); nothing written");
    if (!Report.Dropped.empty()) {
        const std::string Taken
            = std::to_string(Text.Count()) + " user" + (Text.Count() == 1 ? "" : "s");
        const std::string List = Name + ": " + std::to_string(Report.Dropped.size())
            + (Report.Dropped.size() == 1 ? " entry gives" : " entries give")
            + " no user:" + DropList(Report);
        if (!Line.Flag("allow-drop"))
            throw ECommandError(List + "\nnothing written; --allow-drop writes the " + Taken
                                + " read");
        std::fprintf(stderr, "nurvel-users: %s\nwriting the %s read\n", List.c_str(),
                     Taken.c_str());
    }

    TUserBaseDocument Written(HashAll);
    Written.Users().TakeAllFrom(Text);
    ReplaceBase(Written, Base);
    return 0;
}

} // namespace

const TCommandDef ExportTextCommand = {
    "export-text",
    {"BASE", "TEXTFILE"},
    "writes the users of BASE to the text user file TEXTFILE",
    "The text user file is an INI file: [Info] UsersCount=N and one section [User0],\n"
    "[User1], ... per user with one key per record field. Sections of an existing\n"
    "TEXTFILE that the write does not touch stay. TEXTFILE '-' is standard output.\n",
    {},
    "nurvel-users export-text users.brv - | grep -c '^Name='",
    RunExportText,
};

const TCommandDef ImportTextCommand = {
    "import-text",
    {"BASE", "TEXTFILE"},
    "writes BASE from a text user file (over an existing one: --force)",
    "Refuses a TEXTFILE that is no text user file (no UsersCount in an [Info] section, or\n"
    "binary) or is larger than any file of 16,368 users can be, 64 MiB, and a BASE that\n"
    "is not a regular file. Every section that gives no user (a name repeated, letter\n"
    "case ignored; a section below UsersCount that is missing; a UsersCount that is no\n"
    "number of users) is listed, and nothing is written unless --allow-drop is given.\n"
    "\n\nAn existing BASE is first copied to BASE.bak, unless nurvel.ini says Backup=0.\n"
    "TEXTFILE '-' is standard input.\n",
    {{"force", nullptr, "replace an existing BASE"},
     {"allow-drop", nullptr, "write the users read even when some sections give none"}},
    "nurvel-users import-text --force users.brv users.bbs",
    RunImportText,
};
