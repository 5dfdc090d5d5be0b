// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "cli/programsetup.h"

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/commanderror.h"
#include "fields/options.h"
#include "platform/codepagechoice.h"
#include "platform/dateformat.h"
#include "platform/errors.h"
#include "platform/programdir.h"
#include "userbase/basecheck.h"
#include "userbase/basecodepages.h"

namespace {

// Prepares what the commands need before they work on a base: locale, code pages, options and the
// input itself. SetUpAsNurvel runs first and keeps the pair from --codepages in GivenCodePages,
// which LoadUserBase and OpenUserBaseToChange pass on when they choose the pages for a base.
// LoadUserBase reads through TReadOnlyUsers from a TInputFile, which gives standard input a path
// by copying it to a temporary file. OpenUserBaseToChange opens a document instead and joins the
// captured message with the reason from WhyRefused.
std::optional<TCodePagePair> GivenCodePages; // --codepages

// Why a base of Size bytes, or of Records records, is refused.
std::string NotWholeRecords(std::int64_t Size)
{
    return "its size, " + std::to_string(Size) + " bytes, is not a multiple of "
        + std::to_string(UserRecordSize);
}

std::string TooManyRecords(std::int64_t Records)
{
    return "it holds " + std::to_string(Records) + " records, more than the "
        + std::to_string(TUsers::MostUsers) + " users a list holds";
}

// The reader says only that it failed; the check of the same file says why.
std::string WhyRefused(const std::string &Path)
{
    // The first reason that applies is given, the size before access and the number of records;
    // "read error" is left when the check finds none of them.
    try {
        const TBaseCheck Check = CheckUserBase(Path);
        if (Check.TrailingBytes != 0)
            return NotWholeRecords(Check.Size);
        if (!Check.NotWritable.empty())
            return Check.NotWritable + " (Nurvel opens a base for reading and writing)";
        if (Check.TooManyRecords)
            return TooManyRecords(Check.Records);
    } catch (const EInOutError &Error) {
        return Error.what();
    }
    return "read error";
}

// The user base as the window's reader makes it, from a file opened for reading only.
class TReadOnlyUsers final : public TUsers
{
public:
    bool IsTextFormat() const override { return false; }
    // Does nothing, as the records come in through Read, which can return its reason.
    void LoadFromFile(const std::string & /*FileName*/, TDocumentState & /*Document*/) override { }
    void SaveToFile(const std::string & /*FileName*/) override
    {
        throw ECommandError("the base was opened for reading only");
    }

    // The reasons are the window's for refusing the file; "" on success.
    std::string Read(const std::string &Path)
    {
        // O_NONBLOCK keeps the open from waiting for a writer when Path is a FIFO; the private
        // Read then refuses it as no regular file.
        const int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (Fd < 0)
            return std::strerror(errno);
        // The reason is already text when close runs, so close cannot spoil it by changing errno.
        std::string Why = Read(Fd);
        close(Fd);
        return Why;
    }

private:
    std::string Read(int Fd)
    {
        struct stat Status;
        if (fstat(Fd, &Status) != 0)
            return std::strerror(errno);
        if (!S_ISREG(Status.st_mode))
            return "not a regular file";
        const std::int64_t Size = Status.st_size;
        if (Size % UserRecordSize != 0)
            return NotWholeRecords(Size);
        if (Size > MostBaseBytes)
            return TooManyRecords(Size / static_cast<std::int64_t>(UserRecordSize));
        const auto Count = static_cast<std::size_t>(Size / UserRecordSize);
        // An empty file is a valid base without users, not an error.
        if (Count == 0)
            return {};
        TUserRecord *Records = NewBlock(Count);
        auto *Bytes = reinterpret_cast<char *>(Records);
        std::size_t Done = 0;
        while (Done < Count * UserRecordSize) {
            // One read may bring fewer bytes than asked for, so it goes on from Done until the
            // size seen by fstat is reached. Bytes added to the file meanwhile are not read.
            const ssize_t Got = read(Fd, Bytes + Done, Count * UserRecordSize - Done);
            if (Got < 0 && errno == EINTR)
                continue;
            if (Got < 0)
                return std::strerror(errno);
            if (Got == 0)
                return "the file got shorter while it was read";
            Done += static_cast<std::size_t>(Got);
        }
        // Converted before indexing, so that the index is built from names in the ANSI code page.
        OemToAnsiRecords(Records, Count);
        TUserNameIndex Index;
        Index.Reserve(Count);
        AddIndexed(Records, Count, Index); // the first user of a name wins
        return {};
    }
};

} // namespace

std::string NurvelIniFileName()
{
    return ProgramDir() + "nurvel.ini";
}

void SetUpAsNurvel(const TCommandLine &Line)
{
    // The user's locale, as the program runs under: its code page pair when nothing else
    // decides, taken from the locale in effect.
    std::setlocale(LC_CTYPE, "");
    // Cleared first, so that without --codepages the choice for each base is told of no given
    // pair.
    GivenCodePages.reset();
    if (const std::optional<std::string> Text = Line.Value("codepages")) {
        GivenCodePages = ParseCodePages(*Text);
        if (!GivenCodePages)
            throw EUsageError("unknown code pages '" + *Text
                              + "'; Nurvel knows 437/1252, 850/1252, 852/1250 and 866/1251");
    }
    const std::string Ini = NurvelIniFileName();
    SelectStartupCodePages(Ini);
    // Comes after the startup choice so that the pair from the command line wins over it.
    if (GivenCodePages)
        SelectCodePages(*GivenCodePages);
    SetShortDateFormat(SystemShortDateFormat());
    Options.LoadFromIni(Ini, ProgramDir());
}

TInputFile::TInputFile(const std::string &Operand, std::int64_t Limit)
    : Path_(Operand)
    , Name_(Operand)
{
    if (Operand != "-")
        return;
    // Name_ is for messages, Path_ for opening; they differ only for standard input.
    Name_ = "standard input";
    const char *Tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    const std::string Dir = Tmp && *Tmp ? Tmp : "/tmp";
    // Unnamed: nothing is left behind, whatever ends the program.
    Fd_ = open(Dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (Fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a named one, its name removed at once.
        std::string Name = Dir + "/nurvel-users.XXXXXX";
        // mkostemp replaces the X's inside Name itself, so unlink gets the name of the file really
        // made.
        Fd_ = mkostemp(Name.data(), O_CLOEXEC);
        if (Fd_ >= 0)
            unlink(Name.c_str());
    }
    if (Fd_ < 0)
        throw ECommandError("cannot keep standard input in " + Dir + ": " + std::strerror(errno));
    // Opening this path on Linux gives a new descriptor with its own offset, so a reader starts at
    // byte 0 although Fd_ stands at the end. It works only while this object keeps Fd_ open.
    Path_ = "/proc/self/fd/" + std::to_string(Fd_);
    std::string Buffer(1 << 16, '\0');
    std::int64_t Total = 0;
    for (;;) {
        const ssize_t Got = read(STDIN_FILENO, Buffer.data(), Buffer.size());
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got < 0)
            throw ECommandError("cannot read standard input: " + std::string(std::strerror(errno)));
        if (Got == 0)
            break;
        Total += Got;
        // Tested before the block is written, so no more than Limit bytes ever reach the temporary
        // file; exactly Limit bytes are accepted.
        if (Total > Limit)
            throw ECommandError("standard input: more than " + std::to_string(Limit)
                                + " bytes, larger than any file this command reads");
        // A write may take only part of the block; Done marks where the next one goes on.
        for (ssize_t Done = 0; Done < Got;) {
            const ssize_t Put
                = write(Fd_, Buffer.data() + Done, static_cast<std::size_t>(Got - Done));
            if (Put < 0 && errno == EINTR)
                continue;
            if (Put <= 0)
                throw ECommandError("cannot keep standard input in " + Dir + ": "
                                    + std::strerror(Put < 0 ? errno : EIO));
            Done += Put;
        }
    }
}

// Closing the last descriptor also frees the temporary file, which has no name by now.
TInputFile::~TInputFile()
{
    if (Fd_ >= 0)
        close(Fd_);
}

std::unique_ptr<TUsers> LoadUserBase(const TInputFile &Base)
{
    // The pages have to be selected before Read, which converts the records from OEM to ANSI.
    SelectCodePages(ChooseBaseCodePages(NurvelIniFileName(), Base.Path(), GivenCodePages).Pair);
    auto Users = std::make_unique<TReadOnlyUsers>();
    const std::string Why = Users->Read(Base.Path());
    if (!Why.empty())
        throw ECommandError("Error while opening the file " + Base.Name() + ": " + Why);
    return Users;
}

void OpenUserBaseToChange(TUserBaseDocument &Document, const std::string &Path)
{
    SelectCodePages(ChooseBaseCodePages(NurvelIniFileName(), Path, GivenCodePages).Pair);
    // Must exist before Open, so that the message Open shows is caught here.
    TMessageCapture Shown;
    if (!Document.Open(Path))
        throw ECommandError(Shown.Text() + ": " + WhyRefused(Path));
}

// Puts a hook in place that keeps only the latest message. The hook holds this object's address,
// so the object must stay where it is until the destructor restores the previous hook; nested
// captures have to end in reverse order.
TMessageCapture::TMessageCapture()
    : Previous_(SetMessageHook([this](const std::string &Text) { Text_ = Text; }))
{ }

TMessageCapture::~TMessageCapture()
{
    SetMessageHook(Previous_);
}

// lstat does not follow links, so a symbolic link whose target is gone still counts as existing.
bool FileExists(const std::string &Path)
{
    struct stat Status;
    return lstat(Path.c_str(), &Status) == 0;
}

// Device and inode are compared, so two hard links, or a symbolic link and its target, are the
// same file. If either path cannot be examined, the answer is false.
bool SameFile(const std::string &A, const std::string &B)
{
    struct stat StatusA;
    struct stat StatusB;
    return stat(A.c_str(), &StatusA) == 0 && stat(B.c_str(), &StatusB) == 0
        && StatusA.st_dev == StatusB.st_dev && StatusA.st_ino == StatusB.st_ino;
}
