// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "platform/backupfile.h"

#include "platform/errors.h"
#include "platform/safefile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

std::string BackupFileName(const std::string &Path)
{
    return Path + ".bak";
}

void WriteBackupCopy(const std::string &Path, const std::string &BackupPath)
{
    const std::string Bytes = ReadWholeFile(Path);
    struct stat Info;
    if (stat(Path.c_str(), &Info) != 0)
        throw EInOutError(std::strerror(errno));
    // An older backup takes the base's bits first, narrowed at once, and stays writable until
    // it is replaced (a replacement refuses a file without write bits).
    if (chmod(BackupPath.c_str(), (Info.st_mode & 07777) | S_IWUSR) != 0 && errno != ENOENT)
        throw EInOutError(std::strerror(errno));
    // The copy gets the base's bits and owner before its rename: a new backup is never readable
    // by more than the base, not even for a moment. Only root can give it away; anyone else's
    // copy stays theirs, with the base's group where they belong to it.
    TReplaceOptions Options;
    Options.Mode = Info.st_mode & 07777;
    if (geteuid() == 0) {
        Options.Owner = Info.st_uid;
        Options.Group = Info.st_gid;
    } else {
        Options.Group = Info.st_gid;
    }
    ReplaceFileContents(BackupPath, Bytes, Options);
}
