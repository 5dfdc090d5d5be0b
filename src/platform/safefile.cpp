// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/safefile.h"

#include "platform/errors.h"

#include <cerrno>
#include <climits>
#include <cstring>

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
            Next = DirectoryOf(Path) + "/" + Next;
        Path = std::move(Next);
    }
    ThrowErrno(ELOOP);
}

mode_t CurrentUmask()
{
    const mode_t Mask = umask(0);
    umask(Mask);
    return Mask;
}

void WriteAll(int Fd, std::string_view Data)
{
    const char *P = Data.data();
    std::size_t Left = Data.size();
    while (Left > 0) {
        const ssize_t Written = write(Fd, P, Left);
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        P += Written;
        Left -= static_cast<std::size_t>(Written);
    }
}

void SyncDirectory(const std::string &Dir)
{
    const int Fd = open(Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd >= 0) {
        fsync(Fd);
        close(Fd);
    }
}

} // namespace

void ReplaceFileContents(const std::string &Path, std::string_view Data)
{
    const std::string Target = ResolveLinks(Path);
    const std::string Dir = DirectoryOf(Target);

    mode_t Mode;
    struct stat Old;
    if (stat(Target.c_str(), &Old) == 0)
        Mode = Old.st_mode & 07777;
    else if (errno == ENOENT)
        Mode = 0666 & ~CurrentUmask();
    else
        ThrowErrno(errno);

    std::string TempName = Target + ".XXXXXX";
    const int Fd = mkostemp(TempName.data(), O_CLOEXEC);
    if (Fd < 0)
        ThrowErrno(errno);
    try {
        WriteAll(Fd, Data);
        if (fsync(Fd) != 0 || fchmod(Fd, Mode) != 0)
            ThrowErrno(errno);
    } catch (...) {
        close(Fd);
        unlink(TempName.c_str());
        throw;
    }
    // A failing close can be the first report of a failed write (NFS, quotas).
    if (close(Fd) != 0 || rename(TempName.c_str(), Target.c_str()) != 0) {
        const int Error = errno;
        unlink(TempName.c_str());
        ThrowErrno(Error);
    }
    SyncDirectory(Dir);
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
