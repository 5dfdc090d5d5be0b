// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/safefile.h"

#include "platform/errors.h"
#include "platform/safefile_internal.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowErrno(int Error)
{
    throw EInOutError(std::strerror(Error));
}

std::string DirectoryOf(const std::string &Path)
{
    const std::size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    if (Slash == 0)
        return "/";
    return Path.substr(0, Slash);
}

std::string BaseNameOf(const std::string &Path)
{
    const std::size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// Follows symbolic links to the file they name, so that the replacement is written beside it
// and the link stays a link. A dangling link resolves to the path it points at.
std::string ResolveLinks(std::string Path)
{
    for (int Depth = 0; Depth < 40; ++Depth) {
        char Target[PATH_MAX];
        const ssize_t Length = readlink(Path.c_str(), Target, sizeof Target);
        if (Length < 0) {
            if (errno == EINVAL || errno == ENOENT)
                return Path; // not a link, or nothing there yet
            ThrowErrno(errno);
        }
        if (static_cast<std::size_t>(Length) >= sizeof Target)
            ThrowErrno(ENAMETOOLONG);
        std::string Next(Target, static_cast<std::size_t>(Length));
        if (Next.empty() || Next[0] != '/')
            Next = DirectoryOf(Path).append(1, '/').append(Next);
        Path = std::move(Next);
    }
    ThrowErrno(ELOOP);
}

int SystemOpen(const char *Path, int Flags, mode_t Mode)
{
    return open(Path, Flags, Mode);
}

// Constant-initialised: in place before any static constructor could save a file.
constexpr TSafeFileCalls SystemCalls {SystemOpen, write, fchown, fchmod, fsync, close, rename};
TSafeFileCalls Calls = SystemCalls;

mode_t CurrentUmask()
{
    const mode_t Mask = umask(0);
    umask(Mask);
    return Mask;
}

// The new file of a save is "<name>.nurvel-<pid>.tmp" beside the file it replaces: a sysop
// sees what it is, and a later save knows whether its writer still runs.
constexpr std::string_view TempMark = ".nurvel-";
constexpr std::string_view TempEnd = ".tmp";

std::string TempNameFor(const std::string &Target, pid_t Pid)
{
    return Target + std::string(TempMark) + std::to_string(Pid) + std::string(TempEnd);
}

// Removes the new files that saves of Base killed before their rename left behind: those
// whose process is gone. Best effort; a file that cannot be removed is simply left.
void RemoveStaleTemporaries(const std::string &Dir, const std::string &Base)
{
    DIR *Listing = opendir(Dir.c_str());
    if (!Listing)
        return;
    const std::string Prefix = Base + std::string(TempMark);
    while (const dirent *Entry = readdir(Listing)) {
        const std::string_view Name = Entry->d_name;
        if (Name.size() <= Prefix.size() + TempEnd.size() || Name.substr(0, Prefix.size()) != Prefix
            || Name.substr(Name.size() - TempEnd.size()) != TempEnd)
            continue;
        const std::string_view Digits
            = Name.substr(Prefix.size(), Name.size() - Prefix.size() - TempEnd.size());
        pid_t Pid = 0;
        const auto [End, Error]
            = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Pid);
        if (Error != std::errc() || End != Digits.data() + Digits.size() || Pid <= 0
            || Pid == getpid())
            continue;
        if (kill(Pid, 0) != 0 && errno == ESRCH)
            unlink((Dir + "/" + std::string(Name)).c_str());
    }
    closedir(Listing);
}

void WriteAll(int Fd, std::string_view Data)
{
    const char *P = Data.data();
    std::size_t Left = Data.size();
    while (Left > 0) {
        const ssize_t Written = Calls.Write(Fd, P, Left);
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        P += Written;
        Left -= static_cast<std::size_t>(Written);
    }
}

// The rename has put the new file in place; only its durability is in doubt. The save still
// counts as failed, so the base stays changed and the next save writes it again.
void SyncDirectory(const std::string &Dir)
{
    const int Fd = Calls.Open(Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    int Error = Fd < 0 ? errno : 0;
    if (Fd >= 0) {
        // Some file systems cannot sync a directory (EINVAL); there is nothing to confirm.
        if (Calls.Fsync(Fd) != 0 && errno != EINVAL)
            Error = errno;
        if (Calls.Close(Fd) != 0 && Error == 0)
            Error = errno;
    }
    if (Error != 0)
        throw EInOutError(std::string("The file was replaced, but the system could not confirm "
                                      "that the change is on disk: ")
                          + std::strerror(Error));
}

} // namespace

TSafeFileCalls SystemSafeFileCalls()
{
    return SystemCalls;
}

TSafeFileCalls &SafeFileCalls()
{
    return Calls;
}

void ReplaceFileContents(const std::string &Path, std::string_view Data)
{
    ReplaceFileContents(Path, Data, TReplaceOptions {});
}

bool ReplaceFileContents(const std::string &Path, std::string_view Data,
                         const TReplaceOptions &Options)
{
    const std::string Target = ResolveLinks(Path);
    const std::string Dir = DirectoryOf(Target);

    mode_t Mode;
    struct stat Old;
    const bool Exists = stat(Target.c_str(), &Old) == 0;
    if (Exists) {
        Mode = Old.st_mode & 07777;
        // A file that may not be written is not replaced either, whatever its directory
        // allows; without any write bit it is read-only also for root, as for the reader.
        if ((Mode & 0222) == 0)
            ThrowErrno(EACCES);
        if (faccessat(AT_FDCWD, Target.c_str(), W_OK, AT_EACCESS) != 0)
            ThrowErrno(errno);
    } else if (errno == ENOENT) {
        Mode = 0666 & ~CurrentUmask();
    } else {
        ThrowErrno(errno);
    }

    RemoveStaleTemporaries(Dir, BaseNameOf(Target));
    const std::string TempName = TempNameFor(Target, getpid());
    int Fd = Calls.Open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Fd < 0 && errno == EEXIST) {
        // Only a process of our number can have left it: an earlier one, long gone.
        unlink(TempName.c_str());
        Fd = Calls.Open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (Fd < 0)
        ThrowErrno(errno);
    try {
        WriteAll(Fd, Data);
        // The owner and group of the old file, where the system allows it (root: always; others
        // only their own groups); then its mode, which a change of owner may have cut.
        const bool GiveOwner = Exists || Options.Owner || Options.Group;
        const uid_t Owner = Options.Owner ? static_cast<uid_t>(*Options.Owner)
            : Exists                      ? Old.st_uid
                                          : static_cast<uid_t>(-1);
        const gid_t Group = Options.Group ? static_cast<gid_t>(*Options.Group)
            : Exists                      ? Old.st_gid
                                          : static_cast<gid_t>(-1);
        if (Options.Mode)
            Mode = static_cast<mode_t>(*Options.Mode & 07777);
        if (GiveOwner && Calls.Fchown(Fd, Owner, Group) != 0) {
            // Not allowed to give the file away (not root): keep at least the group, when we
            // belong to it, and go on.
            const bool NotAllowed = errno == EPERM
                && (Calls.Fchown(Fd, static_cast<uid_t>(-1), Group) == 0 || errno == EPERM);
            if (!NotAllowed)
                ThrowErrno(errno);
        }
        if (Calls.Fchmod(Fd, Mode) != 0 || Calls.Fsync(Fd) != 0)
            ThrowErrno(errno);
    } catch (...) {
        close(Fd);
        unlink(TempName.c_str());
        throw;
    }
    // A failing close can be the first report of a failed write (NFS, quotas).
    if (Calls.Close(Fd) != 0) {
        const int Error = errno;
        unlink(TempName.c_str());
        ThrowErrno(Error);
    }
    if (Options.BeforeRename) {
        bool GoOn = false;
        try {
            GoOn = Options.BeforeRename();
        } catch (...) {
            unlink(TempName.c_str());
            throw;
        }
        if (!GoOn) {
            unlink(TempName.c_str());
            return false;
        }
    }
    if (Calls.Rename(TempName.c_str(), Target.c_str()) != 0) {
        const int Error = errno;
        unlink(TempName.c_str());
        ThrowErrno(Error);
    }
    SyncDirectory(Dir);
    return true;
}

std::string ReadWholeFile(const std::string &Path)
{
    const int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Fd < 0)
        ThrowErrno(errno);
    std::string Data;
    try {
        struct stat Info;
        if (fstat(Fd, &Info) != 0)
            ThrowErrno(errno);
        if (S_ISDIR(Info.st_mode))
            ThrowErrno(EISDIR);
        if (!S_ISREG(Info.st_mode))
            throw EInOutError("Not a regular file");
        Data.reserve(static_cast<std::size_t>(Info.st_size));
        char Chunk[65536];
        for (;;) {
            const ssize_t Got = read(Fd, Chunk, sizeof Chunk);
            if (Got < 0) {
                if (errno == EINTR)
                    continue;
                ThrowErrno(errno);
            }
            if (Got == 0)
                break;
            Data.append(Chunk, static_cast<std::size_t>(Got));
        }
    } catch (...) {
        close(Fd);
        throw;
    }
    close(Fd);
    return Data;
}
