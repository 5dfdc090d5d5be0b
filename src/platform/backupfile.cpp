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
    // An older backup takes the base's bits first, since the replacement keeps them: the
    // copy of a private base is never readable by others, not even for a moment. It stays
    // writable until it is replaced.
    if (chmod(BackupPath.c_str(), (Info.st_mode & 07777) | S_IWUSR) != 0 && errno != ENOENT)
        throw EInOutError(std::strerror(errno));
    ReplaceFileContents(BackupPath, Bytes);
    if (chmod(BackupPath.c_str(), Info.st_mode & 07777) != 0)
        throw EInOutError(std::strerror(errno));
    // Root keeps the base's owner on its copy; anyone else cannot give a file away, and the
    // copy then stays theirs.
    if (chown(BackupPath.c_str(), Info.st_uid, Info.st_gid) != 0 && geteuid() == 0)
        throw EInOutError(std::strerror(errno));
}
