// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <sys/types.h>

// The system calls through which ReplaceFileContents changes the disk. The program uses the
// system's own; the fault injection tests put wrappers here that fail one call after another.
struct TSafeFileCalls
{
    int (*Open)(const char *Path, int Flags, mode_t Mode); // the new file and the directory
    ssize_t (*Write)(int Fd, const void *Data, size_t Size);
    int (*Fchown)(int Fd, uid_t Owner, gid_t Group);
    int (*Fchmod)(int Fd, mode_t Mode);
    int (*Fsync)(int Fd);
    int (*Close)(int Fd);
    int (*Rename)(const char *From, const char *To);
};

// The table in use; tests change it and put the system's back (SystemSafeFileCalls).
TSafeFileCalls &SafeFileCalls();
TSafeFileCalls SystemSafeFileCalls();
