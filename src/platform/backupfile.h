// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>

// The backup of Path beside it: its name with ".bak" added ("users.brv.bak").
std::string BackupFileName(const std::string &Path);

// Copies the file Path, as it is now, to BackupPath with Path's permission bits (and, where
// the system allows, its owner), replacing an older backup in one step: a failed copy leaves
// the older backup as it was. EInOutError with the system's message on failure.
void WriteBackupCopy(const std::string &Path, const std::string &BackupPath);
